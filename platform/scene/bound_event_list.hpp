#pragma once
// An ordered list of calls stored with a component in the scene: each entry names a target (a
// scene object or a component), an operation registered on the target's type, and optionally a
// constant argument. Invoking the list calls each entry in order. An entry marked dynamic takes
// the argument that the invoker passes (a drop-down list passes its index, a slider its value).
// An entry whose target is gone or whose operation is unknown is skipped (scene loading reports
// such entries).

#include <string>
#include <vector>

#include "platform/scene/type_info.hpp"
#include "platform/scene/value.hpp"

namespace orbitkit {

struct BoundEvent {
  Ref<Object> target;
  std::string operation;
  Value argument;        // constant argument; none calls the operation without one
  bool dynamic = false;  // pass the invoker's value instead of `argument`

  static void Describe(TypeBuilder<BoundEvent>& t);
};

class BoundEventList {
 public:
  void Add(Ref<Object> target, std::string operation, Value argument = {});
  void Invoke() const;
  void Invoke(const Value& dynamicArgument) const;
  bool Empty() const { return entries_.empty(); }
  std::vector<BoundEvent>& Entries() { return entries_; }
  const std::vector<BoundEvent>& Entries() const { return entries_; }

  // The operation an entry names, or nullptr when its target is gone or has no such operation.
  static const OperationInfo* Resolve(const BoundEvent& entry, void** self);

  static void Describe(TypeBuilder<BoundEventList>& t);

 private:
  std::vector<BoundEvent> entries_;
};

}  // namespace orbitkit
