#pragma once
// Pairs of engine objects by identity, as both physics worlds keep them: the colliders that touch
// or overlap after a step, the pairs whose collisions are switched off, and how one step's pairs
// compare with the last step's (begin, stay, end).
//
// A pair's key is made of its two objects' handle identities (slot and generation), the lower
// first, so the key does not depend on the order the two are named in, stays the same after
// either side is destroyed, and is never taken over by a new object in a reused slot.
// Main-thread only, like the handles.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/scene/object.hpp"

namespace orbitkit {

// An object's handle identity as one number.
inline std::uint64_t IdentityOf(detail::ObjectKey key) {
  return (std::uint64_t{key.slot} << 32) | key.generation;
}
inline std::uint64_t IdentityOf(const Object& object) {
  return IdentityOf(object.Key());
}

// An unordered pair of objects, the lower identity as `a`. `trigger` marks a pair that overlaps
// (a trigger on either side) rather than touches: the same two colliders make another pair when
// one of them becomes a trigger.
struct PairKey {
  std::uint64_t a = 0, b = 0;
  bool trigger = false;

  static PairKey Of(std::uint64_t x, std::uint64_t y, bool trigger) {
    return x <= y ? PairKey{x, y, trigger} : PairKey{y, x, trigger};
  }
  static PairKey Of(const Object& x, const Object& y, bool trigger) {
    return Of(IdentityOf(x), IdentityOf(y), trigger);
  }
  friend auto operator<=>(const PairKey&, const PairKey&) = default;
};

struct PairKeyHash {
  std::size_t operator()(const PairKey& k) const noexcept {
    return std::hash<std::uint64_t>{}(k.a * 0x9E3779B97F4A7C15ull ^ k.b) ^ (k.trigger ? 1u : 0u);
  }
};

// The pairs whose collisions are switched off (touching pairs only: the trigger flag is false).
class IgnoredPairs {
 public:
  // Switches the pair's collisions off (`ignore`) or back on; true when that changed the set.
  bool Set(const Object& x, const Object& y, bool ignore) {
    const PairKey key = PairKey::Of(x, y, false);
    return ignore ? pairs_.insert(key).second : pairs_.erase(key) > 0;
  }
  // Whether the pair's collisions are off; a single test while no pair is (the usual case).
  bool Contains(const Object& x, const Object& y) const {
    return !pairs_.empty() && pairs_.contains(PairKey::Of(x, y, false));
  }
  // Drops every pair `object` is part of (when it leaves the world).
  void Forget(const Object& object) {
    if (pairs_.empty()) return;
    const std::uint64_t id = IdentityOf(object);
    std::erase_if(pairs_, [id](const PairKey& k) { return k.a == id || k.b == id; });
  }
  bool Empty() const { return pairs_.empty(); }

 private:
  std::unordered_set<PairKey, PairKeyHash> pairs_;
};

// A map for the look-ups of one step (of every contact point, say), in a flat table that Clear()
// empties without freeing its storage, so that a warmed-up step allocates nothing. `Hash` must
// spread keys over the low bits, which the table uses.
template <class Key, class Value, class Hash>
class StepTable {
 public:
  void Clear() {
    if (++stamp_ == 0) {  // the stamps wrapped around: none may look current
      for (Slot& slot : slots_)
        slot.stamp = 0;
      stamp_ = 1;
    }
    size_ = 0;
  }
  // The value stored for `key`, or `value`, stored for it now (then with true).
  std::pair<Value*, bool> TryEmplace(const Key& key, const Value& value) {
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    Slot& slot = Place(key);
    if (slot.stamp == stamp_) return {&slot.value, false};
    slot = Slot{key, value, stamp_};
    ++size_;
    return {&slot.value, true};
  }
  // The value stored for `key`, or nullptr.
  const Value* Find(const Key& key) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = const_cast<StepTable*>(this)->Place(key);
    return slot.stamp == stamp_ ? &slot.value : nullptr;
  }

 private:
  struct Slot {
    Key key{};
    Value value{};
    std::uint32_t stamp = 0;  // current when equal to stamp_
  };
  // The slot of `key`, or the free slot where it would go (there is one).
  Slot& Place(const Key& key) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash{}(key)&mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.stamp != stamp_ || slot.key == key) return slot;
    }
  }
  void Grow() {
    std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2));
    old.swap(slots_);
    const std::uint32_t stamp = stamp_;
    stamp_ = 1;
    size_ = 0;
    for (const Slot& slot : old)
      if (slot.stamp == stamp) TryEmplace(slot.key, slot.value);
  }
  std::vector<Slot> slots_;  // a power of two of them, at most half current
  std::uint32_t stamp_ = 1;
  std::size_t size_ = 0;
};

// Spreads a pair's identities (which keep the generation, mostly a small number, in their low
// bits) over the low bits of the result.
struct PairKeyMix {
  std::size_t operator()(const PairKey& key) const noexcept {
    std::uint64_t x = key.a * 0x9E3779B97F4A7C15ull + key.b + (key.trigger ? 1u : 0u);
    x ^= x >> 32;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 32;
    return static_cast<std::size_t>(x);
  }
};

// The place of each pair of one step in that step's list.
using PairIndex = StepTable<PairKey, std::size_t, PairKeyMix>;

// Makes room for `n` elements of `v`, its storage growing geometrically as push_back's does:
// resize and assign on an emptied vector take exactly what they need, so a list that grows by a
// few elements a step (a pile settling) would allocate every step.
template <class Vector>
void ReserveGrowing(Vector& v, std::size_t n) {
  if (v.capacity() < n) v.reserve(std::max(n, 2 * v.capacity()));
}

enum class PairPhase { Begin, Stay, End };

// The pairs of one step, in the order the world found them (which is the order their moments
// run in), each `State` with its `key` member and no key twice, and their keys sorted for
// look-ups. Cleared and refilled every step; its storage is kept, so a warmed-up step allocates
// nothing.
template <class State>
class StepPairs {
 public:
  std::vector<State>& States() { return states_; }
  const std::vector<State>& States() const { return states_; }
  void Clear() {
    states_.clear();
    keys_.clear();
  }
  // Makes Contains answer for the states now in the list: call once they are all in.
  void Seal() {
    keys_.clear();
    for (const State& s : states_)
      keys_.push_back(s.key);
    inKeyOrder_ = std::ranges::is_sorted(keys_);  // a world may list them so
    if (!inKeyOrder_) std::ranges::sort(keys_);
  }
  bool Contains(const PairKey& key) const { return std::ranges::binary_search(keys_, key); }
  // Whether the states are listed in key order (then keys()[i] is States()[i].key).
  bool InKeyOrder() const { return inKeyOrder_; }
  const std::vector<PairKey>& Keys() const { return keys_; }
  void Swap(StepPairs& other) noexcept {
    states_.swap(other.states_);
    keys_.swap(other.keys_);
    std::swap(inKeyOrder_, other.inKeyOrder_);
    matched_.swap(other.matched_);
  }
  // Scratch of ComparePairs: whether each state has its key in the other step's list.
  std::vector<std::uint8_t>& Matched() const { return matched_; }

 private:
  std::vector<State> states_;
  std::vector<PairKey> keys_;
  bool inKeyOrder_ = true;
  mutable std::vector<std::uint8_t> matched_;
};

// Compares this step's sealed pairs with the last step's: calls `emit(PairPhase, const State&)`
// for every pair new in `now` (Begin), then for every pair in both (Stay, with this step's
// state), then for every pair gone from `before` (End, with the last step's state), each phase
// in its list's order.
template <class State, class Emit>
void ComparePairs(const StepPairs<State>& now, const StepPairs<State>& before, Emit&& emit) {
  if (now.InKeyOrder() && before.InKeyOrder()) {
    // Both in key order: one walk through the two lists finds the pairs they share.
    std::vector<std::uint8_t>& inBefore = now.Matched();
    std::vector<std::uint8_t>& inNow = before.Matched();
    const std::vector<PairKey>& a = now.Keys();
    const std::vector<PairKey>& b = before.Keys();
    ReserveGrowing(inBefore, a.size());
    ReserveGrowing(inNow, b.size());
    inBefore.assign(a.size(), 0);
    inNow.assign(b.size(), 0);
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
      if (a[i] < b[j]) {
        ++i;
      } else if (b[j] < a[i]) {
        ++j;
      } else {
        inBefore[i++] = 1;
        inNow[j++] = 1;
      }
    }
    const std::vector<State>& states = now.States();
    for (std::size_t i = 0; i < states.size(); ++i)
      if (!inBefore[i]) emit(PairPhase::Begin, states[i]);
    for (std::size_t i = 0; i < states.size(); ++i)
      if (inBefore[i]) emit(PairPhase::Stay, states[i]);
    for (std::size_t j = 0; j < before.States().size(); ++j)
      if (!inNow[j]) emit(PairPhase::End, before.States()[j]);
    return;
  }
  for (const State& s : now.States())
    if (!before.Contains(s.key)) emit(PairPhase::Begin, s);
  for (const State& s : now.States())
    if (before.Contains(s.key)) emit(PairPhase::Stay, s);
  for (const State& s : before.States())
    if (!now.Contains(s.key)) emit(PairPhase::End, s);
}

// The same comparison for a world that lists its pairs in an order of its own and keeps each
// step's keys in a table as it collects them (`nowIndex` holds the keys of `now`, `beforeIndex`
// those of `before`; Find(key) is null for a key not held): one look-up per pair, where sorting
// the keys and searching them cost more than the rest of the bookkeeping. The lists need no Seal.
template <class State, class Table, class Emit>
void ComparePairs(const StepPairs<State>& now, const Table& nowIndex,
                  const StepPairs<State>& before, const Table& beforeIndex, Emit&& emit) {
  std::vector<std::uint8_t>& inBefore = now.Matched();
  const std::vector<State>& states = now.States();
  ReserveGrowing(inBefore, states.size());
  inBefore.clear();
  for (const State& s : states)
    inBefore.push_back(beforeIndex.Find(s.key) != nullptr ? 1 : 0);
  for (std::size_t i = 0; i < states.size(); ++i)
    if (!inBefore[i]) emit(PairPhase::Begin, states[i]);
  for (std::size_t i = 0; i < states.size(); ++i)
    if (inBefore[i]) emit(PairPhase::Stay, states[i]);
  for (const State& s : before.States())
    if (nowIndex.Find(s.key) == nullptr) emit(PairPhase::End, s);
}

}  // namespace orbitkit
