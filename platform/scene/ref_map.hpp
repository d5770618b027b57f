#pragma once
// RefMap<T, V>: a hash map keyed by engine-object identity (Ref<T>), for per-object records that
// systems read and write in hot loops (a field's marks of the bodies it has judged).
//
// It behaves as std::unordered_map<Ref<T>, V> for what it offers (find, at, try_emplace,
// operator[], contains, iteration, empty, size; find_value is find without the iterator), but keeps
// its entries in one flat array with open addressing, so that a lookup is a multiply and, most of
// the time, one load. Entries are added and updated, never removed (there is no erase): an entry
// whose object was destroyed stays, and stays reachable through its (dead) handle, since a Ref
// keeps its identity. Adding an entry may move the others (pointers and iterators to entries are
// then invalid); looking up or updating never allocates. Iteration order is unspecified.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/scene/object.hpp"

namespace orbitkit {

template <class T, class V>
class RefMap {
 public:
  struct Entry {
    Ref<T> first;
    V second;
  };

  template <class E>
  class Iterator {
   public:
    Iterator() = default;
    E& operator*() const { return *at_; }
    E* operator->() const { return at_; }
    Iterator& operator++() {
      ++at_;
      SkipVacant();
      return *this;
    }
    bool operator==(const Iterator& o) const { return at_ == o.at_; }

   private:
    friend class RefMap;
    // At `at`, which holds an entry or is `past`.
    Iterator(E* at, E* past) : at_(at), past_(past) {}
    void SkipVacant() {
      while (at_ != past_ && IsVacant(at_->first))
        ++at_;
    }
    E* at_ = nullptr;
    E* past_ = nullptr;
  };
  using iterator = Iterator<Entry>;
  using const_iterator = Iterator<const Entry>;

  RefMap() = default;
  RefMap(const RefMap& other) { *this = other; }
  RefMap& operator=(const RefMap& other) {
    if (this == &other) return *this;
    RefMap copy;
    if (other.capacity_ != 0) copy.Rehash(other.capacity_);
    for (const Entry& e : other)
      copy.Place(e.first, e.second);
    Swap(copy);
    return *this;
  }
  RefMap(RefMap&& other) noexcept { Swap(other); }
  RefMap& operator=(RefMap&& other) noexcept {
    RefMap moved(std::move(other));
    Swap(moved);
    return *this;
  }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  iterator begin() {
    iterator i(entries_.get(), Past());
    i.SkipVacant();
    return i;
  }
  iterator end() { return {Past(), Past()}; }
  const_iterator begin() const {
    const_iterator i(entries_.get(), Past());
    i.SkipVacant();
    return i;
  }
  const_iterator end() const { return {Past(), Past()}; }

  iterator find(const Ref<T>& key) {
    Entry* e = Lookup(key);
    return {e != nullptr ? e : Past(), Past()};
  }
  const_iterator find(const Ref<T>& key) const {
    const Entry* e = Lookup(key);
    return {e != nullptr ? e : Past(), Past()};
  }
  bool contains(const Ref<T>& key) const { return Lookup(key) != nullptr; }
  // The value of `key`'s entry, or nullptr: find without the iterator, for hot loops.
  V* find_value(const Ref<T>& key) {
    Entry* e = Lookup(key);
    return e != nullptr ? &e->second : nullptr;
  }
  const V* find_value(const Ref<T>& key) const {
    const Entry* e = Lookup(key);
    return e != nullptr ? &e->second : nullptr;
  }

  // The value of `key`; throws std::out_of_range when there is no entry.
  V& at(const Ref<T>& key) {
    Entry* e = Lookup(key);
    if (e == nullptr) throw std::out_of_range("RefMap::at: no entry for this object");
    return e->second;
  }
  const V& at(const Ref<T>& key) const { return const_cast<RefMap*>(this)->at(key); }

  // Adds `key` with `value` unless it has an entry; the entry and whether it was added.
  std::pair<iterator, bool> try_emplace(const Ref<T>& key, V value = V()) {
    if (Entry* e = Lookup(key)) return {iterator(e, Past()), false};
    Entry* e = Add(key, std::move(value));
    return {iterator(e, Past()), true};
  }
  V& operator[](const Ref<T>& key) { return try_emplace(key).first->second; }

  // Makes room for `count` entries in all without further allocation.
  void reserve(std::size_t count) {
    if (count * 2 > capacity_) Rehash(CapacityFor(count));
  }

  // Moves on whenever the entries may have moved (an added entry made room, the map was
  // assigned or swapped), and differs from that of every other map: a pointer to a value found
  // under one generation stays good while the generation stays.
  std::uint64_t Generation() const { return generation_; }

 private:
  // A vacant place holds this key: slot 0 is never an object's, and the null handle's
  // generation is 0, so no handle has it.
  static constexpr detail::ObjectKey kVacant{0, ~std::uint32_t{0}};
  static constexpr std::size_t kMinCapacity = 16;

  static std::uint64_t Bits(detail::ObjectKey k) {
    return (std::uint64_t{k.generation} << 32) | k.slot;
  }
  static constexpr std::uint64_t kVacantBits = std::uint64_t{kVacant.generation} << 32;
  static bool IsVacant(const Ref<T>& r) { return Bits(r.Key()) == kVacantBits; }

  Entry* Past() const { return entries_.get() + capacity_; }

  // The place of `key`'s entry, or the vacant place where it would go (there is room).
  Entry* Probe(const Ref<T>& key) const {
    const std::uint64_t want = Bits(key.Key());
    // Fibonacci hashing: the top bits of the product spread consecutive slots apart.
    std::size_t i = static_cast<std::size_t>((want * 0x9E3779B97F4A7C15ull) >> shift_);
    for (;;) {
      const std::uint64_t have = Bits(entries_[i].first.Key());
      if (have == want || have == kVacantBits) return &entries_[i];
      i = (i + 1) & mask_;
    }
  }
  Entry* Lookup(const Ref<T>& key) const {
    if (size_ == 0) return nullptr;
    Entry* e = Probe(key);
    return IsVacant(e->first) ? nullptr : e;
  }
  // Adds an entry known to be missing.
  [[gnu::noinline]] Entry* Add(const Ref<T>& key, V value) {
    if ((size_ + 1) * 2 > capacity_) Rehash(capacity_ == 0 ? kMinCapacity : capacity_ * 2);
    return Place(key, std::move(value));
  }
  Entry* Place(const Ref<T>& key, V value) {
    Entry* e = Probe(key);
    e->first = key;
    e->second = std::move(value);
    ++size_;
    return e;
  }
  static std::size_t CapacityFor(std::size_t count) {
    std::size_t capacity = kMinCapacity;
    while (capacity < count * 2)
      capacity *= 2;
    return capacity;
  }
  void Rehash(std::size_t capacity) {
    generation_ = NextGeneration();
    std::unique_ptr<Entry[]> old = std::move(entries_);
    const std::size_t oldCapacity = capacity_;
    entries_ = std::make_unique<Entry[]>(capacity);
    for (std::size_t i = 0; i < capacity; ++i)
      entries_[i].first = Ref<T>::FromKey(kVacant);
    capacity_ = capacity;
    mask_ = capacity - 1;
    shift_ = 64;
    for (std::size_t c = capacity; c > 1; c /= 2)
      --shift_;
    size_ = 0;
    for (std::size_t i = 0; i < oldCapacity; ++i)
      if (!IsVacant(old[i].first)) Place(old[i].first, std::move(old[i].second));
  }
  void Swap(RefMap& o) noexcept {
    std::swap(entries_, o.entries_);
    std::swap(capacity_, o.capacity_);
    std::swap(mask_, o.mask_);
    std::swap(shift_, o.shift_);
    std::swap(size_, o.size_);
    generation_ = NextGeneration();
    o.generation_ = NextGeneration();
  }
  static std::uint64_t NextGeneration() {
    static std::uint64_t last = 0;
    return ++last;
  }

  std::unique_ptr<Entry[]> entries_;  // capacity_ places, a power of two, at most half full
  std::size_t capacity_ = 0;
  std::size_t mask_ = 0;
  int shift_ = 64;  // 64 - log2(capacity_)
  std::size_t size_ = 0;
  std::uint64_t generation_ = NextGeneration();
};

}  // namespace orbitkit
