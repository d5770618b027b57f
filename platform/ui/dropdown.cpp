/*
 * Keeps the chosen index within the options and, when a set index changes the stored one, runs the
 * value-changed list inside that same call.
 */
#include "platform/ui/dropdown.hpp"

#include <algorithm>

namespace orbitkit {

void Dropdown::OptionData::Describe(TypeBuilder<OptionData>& t) {
  t.Name("Dropdown.OptionData");
  t.Field("text", &OptionData::text);
}

void Dropdown::Describe(TypeBuilder<Dropdown>& t) {
  t.Name("Dropdown");
  t.Field("options", &Dropdown::options_);
  t.Field("value", &Dropdown::value_);
  t.Field("onValueChanged", &Dropdown::onValueChanged_);
}

int Dropdown::Clamped(int index) const {
  // Without options the upper bound would be -1, below the lower bound 0, which std::clamp does
  // not allow.
  if (options_.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Value(int index) {
  const int clamped = Clamped(index);
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged_.Invoke(orbitkit::Value(std::int32_t{clamped}));
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = Clamped(index);
}

}  // namespace orbitkit
