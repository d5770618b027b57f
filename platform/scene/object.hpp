#pragma once
// Engine objects and the handles that refer to them.
//
// Every engine object (scene object, component, asset) has a slot in one process-wide table.
// A Ref<T> names a slot and the slot's generation; once the object is destroyed, the slot's
// generation moves on and every Ref to the object compares equal to nullptr. A Ref never
// dangles, stays hashable and keeps its identity after destruction (a valid map key).
// All of this is main-thread only.

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orbitkit {

// Thrown when a destroyed or missing object is used through a Ref.
class NullReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Object;
template <class T, class V>
class RefMap;

namespace detail {
struct ObjectKey {
  std::uint32_t slot = 0;  // 0 is never a live object
  std::uint32_t generation = 0;
  friend bool operator==(ObjectKey, ObjectKey) = default;
};

class ObjectTable {
 public:
  static ObjectKey Acquire(Object* object);
  static void Release(ObjectKey key);
  static Object* Lookup(ObjectKey key) {
    if (key.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[key.slot];
    return s.generation == key.generation ? s.object : nullptr;
  }
  static std::size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  // Inline and constant-initialised, so that a handle's lookup is a few loads with no guard to
  // test (handles are read in every hot loop). Slot 0 is added with the first object and stays
  // empty: it is the null handle.
  static inline constinit std::vector<Slot> slots_;
  static inline constinit std::vector<std::uint32_t> freeSlots_;
};
}  // namespace detail

namespace detail {
inline constinit std::uint64_t structureRevision = 1;
}
// A number that moves on with every change after which a collider may be attached to another
// body or a handle may no longer resolve: an object destroyed, a component added, enabled or
// disabled, an object moved in the hierarchy, a collider attached anew or waiting for its
// world's sync. What remembers such look-ups between steps (a field's marks) holds while it
// stays the same. Main-thread only, like the handles.
inline std::uint64_t StructureRevision() {
  return detail::structureRevision;
}
// Engine use: notes a change of that kind.
inline void NoteStructureChange() {
  ++detail::structureRevision;
}

// Base of every engine object.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique among the objects alive at the same time; reused after destruction.
  std::uint32_t InstanceId() const { return key_.slot; }
  detail::ObjectKey Key() const { return key_; }

 private:
  detail::ObjectKey key_;
};

// A handle to an engine object of type T that detects destruction.
template <class T>
class Ref {
 public:
  using element_type = T;

  constexpr Ref() noexcept = default;
  constexpr Ref(std::nullptr_t) noexcept {}
  Ref(T* object) noexcept {  // NOLINT: implicit on purpose, like a pointer
    if (object != nullptr) key_ = static_cast<const Object*>(object)->Key();
  }
  Ref(T& object) noexcept : Ref(&object) {}  // NOLINT
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
  noexcept : key_(other.key_) {}  // NOLINT

  // The object, or nullptr once destroyed.
  T* Get() const noexcept { return static_cast<T*>(detail::ObjectTable::Lookup(key_)); }

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  // Liveness needs no cast, so these work where T is only declared.
  bool Alive() const noexcept { return detail::ObjectTable::Lookup(key_) != nullptr; }
  explicit operator bool() const noexcept { return Alive(); }

  // A destroyed or empty handle compares equal to nullptr.
  friend bool operator==(const Ref& r, std::nullptr_t) noexcept { return !r.Alive(); }
  // Compares with a raw pointer by what the handle refers to now.
  friend bool operator==(const Ref& r, const T* p) noexcept { return r.Get() == p; }
  // Identity: two handles are equal when they were made from the same object.
  template <class U>
  bool operator==(const Ref<U>& other) const noexcept {
    return key_ == other.key_;
  }

  // The same object as a U, or an empty handle when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  std::size_t Hash() const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t{key_.slot} << 32) | key_.generation);
  }
  detail::ObjectKey Key() const noexcept { return key_; }

 private:
  template <class>
  friend class Ref;
  template <class, class>
  friend class RefMap;
  // A handle with a key of the map's own making (its vacant places).
  static Ref FromKey(detail::ObjectKey key) noexcept {
    Ref r;
    r.key_ = key;
    return r;
  }
  T& Checked() const {
    T* p = Get();
    if (p == nullptr) throw NullReferenceError("the object was destroyed or never set");
    return *p;
  }
  detail::ObjectKey key_;
};

}  // namespace orbitkit

template <class T>
struct std::hash<orbitkit::Ref<T>> {
  std::size_t operator()(const orbitkit::Ref<T>& r) const noexcept { return r.Hash(); }
};
