#pragma once
// A small dynamically typed value: the argument of a message by name and the stored argument of
// a bound event entry.

#include <cstdint>
#include <string>
#include <variant>

#include "platform/scene/object.hpp"

namespace orbitkit {

enum class ValueKind : std::int32_t {
  None = 0,
  Bool = 1,
  Int = 2,
  Float = 3,
  String = 4,
  Object = 5
};

using Value = std::variant<std::monostate, bool, std::int32_t, float, std::string, Ref<Object>>;

inline ValueKind KindOf(const Value& v) {
  return static_cast<ValueKind>(v.index());
}

}  // namespace orbitkit
