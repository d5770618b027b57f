#pragma once
// A drop-down list: option texts and the index of the chosen one (see selectable.hpp for when
// its value-changed list runs; it gets the index as its dynamic argument).

#include <string>
#include <vector>

#include "platform/ui/selectable.hpp"

namespace orbitkit {

class Dropdown final : public Selectable {
 public:
  const std::vector<std::string>& Options() const { return options_; }
  void Options(std::vector<std::string> options) { options_ = std::move(options); }
  std::int32_t GetValue() const { return value_; }
  // Brought into 0..options - 1 (0 without options); queues onValueChanged when it changes.
  void SetValue(std::int32_t index);
  void SetValueWithoutNotify(std::int32_t index);
  BoundEventList& OnValueChanged() { return onValueChanged_; }
  void Deliver(const Value& v) override { onValueChanged_.Invoke(v); }

  static void Describe(TypeBuilder<Dropdown>& t);

 private:
  std::int32_t Constrain(std::int32_t index) const;
  std::vector<std::string> options_;
  std::int32_t value_ = 0;
  BoundEventList onValueChanged_;
};

}  // namespace orbitkit
