#pragma once
// A drop-down list: options, one of them selected by its index (`value`), and a list of calls
// made when the selection changes. Data only: the interface layer draws it and sets its value
// when the player picks an option.
//
// Setting Value brings the index into 0..option count - 1 (0 without options) and, when that
// changes the selection, invokes OnValueChanged with the new index as the argument of its
// dynamic entries (constant entries get their own). SetValueWithoutNotify changes the selection
// without calls. A value read from a scene file is taken as it stands.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/bound_event_list.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class Dropdown : public Component {
 public:
  struct OptionData {
    std::string text;
    static void Describe(TypeBuilder<OptionData>& t);
  };

  std::vector<OptionData>& Options() { return options_; }
  const std::vector<OptionData>& Options() const { return options_; }
  int Value() const { return value_; }
  void Value(int index);
  void SetValueWithoutNotify(int index);
  BoundEventList& OnValueChanged() { return onValueChanged_; }

  static void Describe(TypeBuilder<Dropdown>& t);

 private:
  int Clamped(int index) const;

  std::vector<OptionData> options_;
  std::int32_t value_ = 0;
  BoundEventList onValueChanged_;
};

}  // namespace orbitkit
