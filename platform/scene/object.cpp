/*
 * Hands out and recycles the slots behind object handles. Constructing an object acquires a slot;
 * destroying it releases the slot under a new generation. Freed slots are reused last in, first
 * out.
 */
#include "platform/scene/object.hpp"

namespace orbitkit {
namespace detail {

ObjectKey ObjectTable::Acquire(Object* object) {
  auto& slots = slots_;
  if (slots.empty()) slots.emplace_back();  // slot 0: the null handle
  auto& free = freeSlots_;
  std::uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  Slot& s = slots[index];
  s.object = object;
  if (s.generation == 0) s.generation = 1;  // generation 0 is reserved for empty handles
  return {index, s.generation};
}

void ObjectTable::Release(ObjectKey key) {
  auto& slots = slots_;
  if (key.slot == 0 || key.slot >= slots.size()) return;
  Slot& s = slots[key.slot];
  // A key already released no longer matches, so a second release cannot free the slot twice.
  if (s.generation != key.generation) return;
  s.object = nullptr;
  NoteStructureChange();
  ++s.generation;
  if (s.generation == 0) s.generation = 1;
  freeSlots_.push_back(key.slot);
}

std::size_t ObjectTable::LiveCount() {
  // Slot 0 holds no object, hence the minus 1.
  return slots_.empty() ? 0 : slots_.size() - 1 - freeSlots_.size();
}

}  // namespace detail

Object::Object() : key_(detail::ObjectTable::Acquire(this)) {}
Object::~Object() {
  detail::ObjectTable::Release(key_);
}

}  // namespace orbitkit
