/*
 * Stores calls as data and runs them in order. Invoke goes through a copy of the list, and for
 * each entry Resolve turns the target and the operation's name into something callable.
 */
#include "platform/scene/bound_event_list.hpp"

namespace orbitkit {

void BoundEvent::Describe(TypeBuilder<BoundEvent>& t) {
  t.Name("BoundEvent");
  t.Field("target", &BoundEvent::target);
  t.Field("operation", &BoundEvent::operation);
  t.Field("argument", &BoundEvent::argument);
  t.Field("dynamic", &BoundEvent::dynamic);
}

void BoundEventList::Describe(TypeBuilder<BoundEventList>& t) {
  t.Name("BoundEventList");
  t.Field("calls", &BoundEventList::entries_);
}

void BoundEventList::Add(Ref<Object> target, std::string operation, Value argument) {
  entries_.push_back(BoundEvent{target, std::move(operation), std::move(argument), false});
}

const OperationInfo* BoundEventList::Resolve(const BoundEvent& entry, void** self) {
  Object* target = entry.target.Get();
  if (target == nullptr) return nullptr;
  const TypeInfo* type = TypeInfo::Of(*target);
  if (type == nullptr) return nullptr;
  const OperationInfo* op = type->FindOperation(entry.operation);
  // Written only when the operation was found, so self counts only beside a non-null result.
  if (op != nullptr && self != nullptr) *self = type->Cast(*target);
  return op;
}

void BoundEventList::Invoke() const {
  // Entries marked dynamic get the empty value here.
  Invoke(Value{});
}

void BoundEventList::Invoke(const Value& dynamicArgument) const {
  // Entries may change the list (or destroy its owner) while it runs: call a copy.
  const std::vector<BoundEvent> entries = entries_;
  for (const BoundEvent& e : entries) {
    void* self = nullptr;
    // Resolved just before each call, so a later entry sees what earlier calls did to its target.
    const OperationInfo* op = Resolve(e, &self);
    if (op == nullptr) continue;
    const Value& arg = e.dynamic ? dynamicArgument : e.argument;
    // An argument the operation doesn't accept skips the call without a report.
    if (op->accepts(arg)) op->invoke(self, arg);
  }
}

}  // namespace orbitkit
