#pragma once
// Run-time description of engine types: name, stored fields, required components and the
// operations that messages by name and bound event lists can reach.
//
// A class describes itself once, in a static member `static void Describe(TypeBuilder<T>&)`:
//
//   void Rocket::Describe(TypeBuilder<Rocket>& t) {
//     t.Name("Demo.Rocket");
//     t.Requires<Rigidbody>();
//     t.Field("speed", &Rocket::speed);          // stored with the scene (a finite number)
//     t.Field("fuse", &Rocket::fuse).Numbers(NumberRule::AllowInfinity);  // "inf": never
//     t.Field("settings", &Rocket::settings);    // a nested record (a class with its own Describe)
//     t.Field("tuning", &Rocket::tuning);        // a shared record: std::shared_ptr<Tuning>
//     t.Operation("Fire", &Rocket::Fire);        // reachable by name
//     t.Setter("Speed", &Rocket::speed);         // writes the field, reachable by name
//   }
//
// A shared record is stored in scene files like a nested record; at run time several owners may
// hold the one instance (a setter that takes the pointer shares it). Instantiate gives the copy
// a record of its own, shared records nested in it included, as loading a saved scene would;
// a missing (null) record is made with its defaults when visited.
//
// That one description serves scene loading and saving, Instantiate (copy of stored fields with
// references remapped) and messages. A class without Describe gets an empty description named
// after its C++ type. Fields not described (run-time state) are never stored or copied. Scene
// files find a type by its name once it is registered (platform/io/registry.hpp).

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/asset.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/object.hpp"
#include "platform/scene/value.hpp"

namespace orbitkit {

class Component;
class GameObject;
class TypeInfo;
template <class T>
const TypeInfo& TypeOf();
template <class T>
class TypeBuilder;

// ---------------------------------------------------------------------------------------------
// Field access for archives (scene files) and for reference remapping.

// The names and values of an enumeration.
struct EnumInfo {
  std::vector<std::pair<std::int32_t, std::string>> entries;
  const std::string* NameOf(std::int32_t value) const;
  const std::int32_t* ValueOf(std::string_view name) const;
};

class EnumSlot {
 public:
  virtual ~EnumSlot() = default;
  virtual std::int32_t Get() const = 0;
  virtual void Set(std::int32_t value) = 0;
  virtual const EnumInfo& Info() const = 0;
};

class RefSlot {
 public:
  virtual ~RefSlot() = default;
  virtual Object* Get() const = 0;
  // Stores `object`; false (and nothing stored) when it is not of the target type.
  virtual bool Set(Object* object) = 0;
  virtual const TypeInfo& TargetType() const = 0;
};

class FieldVisitor;

// Base of stored values whose kind a higher layer defines (a state machine's definition and its
// parameters). Scene files read and write such a value through the codec its layer registers for
// its dynamic type (platform/io/extension_codec.hpp); every other visitor sees only the
// references it holds, which is how Instantiate remaps them and the saver names them. A field of
// this kind described with an empty name is inline: its codec reads and writes the keys of the
// record that holds it. Copying (for Instantiate) is the derived type's copy assignment.
class ExtensionValue {
 public:
  virtual ~ExtensionValue() = default;
  // Visits every reference held, as fields (VisitRef, VisitList, nested extensions).
  virtual void VisitReferences(FieldVisitor& /*visitor*/) {}

 protected:
  ExtensionValue() = default;
  ExtensionValue(const ExtensionValue&) = default;
  ExtensionValue& operator=(const ExtensionValue&) = default;
};

// A record that may be missing (std::optional of a described class).
class OptionalRecordSlot {
 public:
  virtual ~OptionalRecordSlot() = default;
  virtual void* Get() = 0;  // nullptr while missing
  // The record, made with its defaults first if it was missing.
  virtual void* Emplace() = 0;
  virtual const TypeInfo& Type() const = 0;
};

class ListSlot {
 public:
  virtual ~ListSlot() = default;
  virtual std::size_t Size() const = 0;
  virtual void Resize(std::size_t size) = 0;
  // Visits element i as a field named by its index.
  virtual void VisitElement(std::size_t i, FieldVisitor& visitor) = 0;
};

// Visits stored fields one by one. The defaults do nothing except recurse into records and lists,
// so a visitor overrides only what it needs.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(std::string_view, bool&) {}
  virtual void Visit(std::string_view, std::int32_t&) {}
  virtual void Visit(std::string_view, float&) {}
  virtual void Visit(std::string_view, std::string&) {}
  virtual void Visit(std::string_view, Vec2f&) {}
  virtual void Visit(std::string_view, Vec3f&) {}
  virtual void Visit(std::string_view, Quatf&) {}
  virtual void Visit(std::string_view, RgbaColor&) {}
  virtual void Visit(std::string_view, Value&) {}
  virtual void VisitEnum(std::string_view, EnumSlot&) {}
  virtual void VisitRef(std::string_view, RefSlot&) {}
  virtual void VisitRecord(std::string_view name, void* record, const TypeInfo& type);
  virtual void VisitList(std::string_view name, ListSlot& list);
  // Default: visits the record when it exists.
  virtual void VisitOptionalRecord(std::string_view name, OptionalRecordSlot& slot);
  // Default: visits the references the value holds.
  virtual void VisitExtension(std::string_view /*name*/, ExtensionValue& value) {
    value.VisitReferences(*this);
  }
};

// What a stored number may hold: a float field, or each component of a vector, rotation or
// colour field (and of the elements of a list of them). Scene files are checked against it as
// they load; the bounds are those of platform/scene/limits.hpp.
enum class NumberRule : std::uint8_t {
  Finite,         // any finite number (the default)
  AllowInfinity,  // finite or an infinity (a break force that never breaks); never NaN
  Mass,           // more than 0 and at most limits::kMaxMass
  Coordinate,     // within ±limits::kMaxCoordinate (positions, centres, offsets)
  Extent,         // within ±limits::kMaxExtent (sizes, radii, heights)
};

struct FieldInfo {
  std::string name;
  // Visits the field of `self` (a pointer to the described class).
  std::function<void(void* self, FieldVisitor&)> visit;
  // Copies the field's value from one instance to another.
  std::function<void(const void* from, void* to)> assign;
  NumberRule rule = NumberRule::Finite;
};

// An operation reachable by name, with at most one argument.
struct OperationInfo {
  std::string name;
  ValueKind argument = ValueKind::None;
  // For object arguments: the argument's type (a function, as a type may take itself).
  const TypeInfo& (*argumentType)() = nullptr;
  // True when `arg` suits the operation. An operation without a parameter accepts anything.
  std::function<bool(const Value& arg)> accepts;
  std::function<void(void* self, const Value& arg)> invoke;
};

// ---------------------------------------------------------------------------------------------

class TypeInfo {
 public:
  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  const TypeInfo* Base() const { return base_; }
  bool IsComponent() const { return isComponent_; }
  // True for types whose instances are shared assets (materials), stored by name: types derived
  // from Asset, and those marked with TypeBuilder::Asset.
  bool IsAsset() const { return isAsset_; }
  // A new instance with its constructor's defaults, or nullptr if the type can't be made.
  std::unique_ptr<Component> CreateComponent() const;
  bool CanCreate() const { return static_cast<bool>(create_); }
  // For asset types: a new asset with its constructor's defaults, or nullptr if it can't be made.
  std::unique_ptr<Asset> CreateAsset() const;
  bool CanCreateAsset() const { return static_cast<bool>(createAsset_); }
  // Components that must be on the same object (added first by AddComponent).
  const std::vector<const TypeInfo*>& Required() const { return required_; }
  // Stored fields, the base class's first.
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;
  // Operations by name, including the base class's (asked of every component a message reaches:
  // most types have none, which needs no call; the last name found is kept for the next ask).
  const OperationInfo* FindOperation(std::string_view name) const {
    if (operations_.empty()) return nullptr;
    if (lastValid_ && name == lastName_) return lastOperation_;
    return FindOperationByName(name);
  }
  // True when `object` is an instance of this type (or a type derived from it).
  bool IsInstance(const Object& object) const { return isInstance_(object); }
  // Pointer to the described class inside `object`; nullptr if it isn't one.
  void* Cast(Object& object) const { return cast_(object); }

  // The description of the dynamic type of `object`, if that type was ever described.
  static const TypeInfo* Of(const Object& object);

 private:
  template <class T>
  friend class TypeBuilder;
  template <class T>
  friend const TypeInfo& TypeOf();
  explicit TypeInfo(std::type_index type) : type_(type) {}
  static void RegisterDynamic(const TypeInfo& info);

  std::string name_;
  std::type_index type_;
  const TypeInfo* base_ = nullptr;
  bool isComponent_ = false;
  bool isAsset_ = false;
  std::function<std::unique_ptr<Component>()> create_;
  std::function<std::unique_ptr<Asset>()> createAsset_;
  std::function<bool(const Object&)> isInstance_ = [](const Object&) { return false; };
  std::function<void*(Object&)> cast_ = [](Object&) -> void* { return nullptr; };
  std::vector<const TypeInfo*> required_;
  std::vector<FieldInfo> fields_;
  // Looked up by name on every message: without making a string of the name.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  std::unordered_map<std::string, OperationInfo, NameHash, std::equal_to<>> operations_;
  const OperationInfo* FindOperationByName(std::string_view name) const;
  // The last name FindOperation looked up and what it found (main thread only, as messages).
  mutable std::string lastName_;
  mutable const OperationInfo* lastOperation_ = nullptr;
  mutable bool lastValid_ = false;  // cleared whenever an operation is added
};

// ---------------------------------------------------------------------------------------------
// Value traits: how a member type is visited. Specialised below for the supported kinds.

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  EnumEntries(e);
};

template <class T>
concept Describable = requires(TypeBuilder<T>& b) {
  T::Describe(b);
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class E>
const EnumInfo& EnumInfoOf() {
  static const EnumInfo info = [] {
    EnumInfo i;
    for (const auto& [value, name] : EnumEntries(E{}))
      i.entries.emplace_back(static_cast<std::int32_t>(value), std::string(name));
    return i;
  }();
  return info;
}

// The stored name of `value`, or "?" for a value its enumeration doesn't name.
template <class E>
std::string_view EnumName(E value) {
  const std::string* name = EnumInfoOf<E>().NameOf(static_cast<std::int32_t>(value));
  return name != nullptr ? std::string_view(*name) : std::string_view("?");
}

template <class M>
void VisitValue(std::string_view name, M& value, FieldVisitor& v);

namespace detail {
template <class E>
class EnumSlotOf final : public EnumSlot {
 public:
  explicit EnumSlotOf(E& e) : e_(e) {}
  std::int32_t Get() const override { return static_cast<std::int32_t>(e_); }
  void Set(std::int32_t value) override { e_ = static_cast<E>(value); }
  const EnumInfo& Info() const override { return EnumInfoOf<E>(); }

 private:
  E& e_;
};

template <class T>
class RefSlotOf final : public RefSlot {
 public:
  explicit RefSlotOf(Ref<T>& r) : r_(r) {}
  Object* Get() const override { return r_.Get(); }
  bool Set(Object* object) override {
    if (object == nullptr) {
      r_ = nullptr;
      return true;
    }
    T* t = dynamic_cast<T*>(object);
    if (t == nullptr) return false;
    r_ = t;
    return true;
  }
  const TypeInfo& TargetType() const override { return TypeOf<T>(); }

 private:
  Ref<T>& r_;
};

template <class R>
class OptionalRecordSlotOf final : public OptionalRecordSlot {
 public:
  explicit OptionalRecordSlotOf(std::optional<R>& r) : r_(r) {}
  void* Get() override { return r_ ? &*r_ : nullptr; }
  void* Emplace() override {
    if (!r_) r_.emplace();
    return &*r_;
  }
  const TypeInfo& Type() const override { return TypeOf<R>(); }

 private:
  std::optional<R>& r_;
};

template <class M>
class ListSlotOf final : public ListSlot {
 public:
  explicit ListSlotOf(std::vector<M>& list) : list_(list) {}
  std::size_t Size() const override { return list_.size(); }
  void Resize(std::size_t size) override { list_.resize(size); }
  void VisitElement(std::size_t i, FieldVisitor& v) override {
    const std::string name = std::to_string(i);
    VisitValue(name, list_[i], v);
  }

 private:
  std::vector<M>& list_;
};
}  // namespace detail

template <class M>
void VisitValue(std::string_view name, M& value, FieldVisitor& v) {
  if constexpr (NamedEnum<M>) {
    detail::EnumSlotOf<M> slot(value);
    v.VisitEnum(name, slot);
  } else if constexpr (IsRef<M>::value) {
    detail::RefSlotOf<typename M::element_type> slot(value);
    v.VisitRef(name, slot);
  } else if constexpr (IsOptional<M>::value) {
    static_assert(Describable<typename M::value_type>, "only described records may be optional");
    detail::OptionalRecordSlotOf<typename M::value_type> slot(value);
    v.VisitOptionalRecord(name, slot);
  } else if constexpr (IsShared<M>::value) {
    using R = typename M::element_type;
    static_assert(Describable<R>, "only described records may be shared");
    if (!value) value = std::make_shared<R>();
    v.VisitRecord(name, value.get(), TypeOf<R>());
  } else if constexpr (IsVector<M>::value) {
    detail::ListSlotOf<typename M::value_type> slot(value);
    v.VisitList(name, slot);
  } else if constexpr (Describable<M>) {
    v.VisitRecord(name, &value, TypeOf<M>());
  } else if constexpr (std::is_base_of_v<ExtensionValue, M>) {
    v.VisitExtension(name, value);
  } else {
    static_assert(std::is_same_v<M, bool> || std::is_same_v<M, std::int32_t> ||
                      std::is_same_v<M, float> || std::is_same_v<M, std::string> ||
                      std::is_same_v<M, Vec2f> || std::is_same_v<M, Vec3f> ||
                      std::is_same_v<M, Quatf> || std::is_same_v<M, RgbaColor> ||
                      std::is_same_v<M, Value>,
                  "this member type cannot be stored; describe it or use a supported type");
    v.Visit(name, value);
  }
}

// Copies a stored value for Instantiate: a shared record is cloned field by field (the shared
// records inside it too), everything else assigned.
template <class M>
void AssignValue(M& to, const M& from) {
  if constexpr (IsShared<M>::value) {
    using R = typename M::element_type;
    if (!from) {
      to = nullptr;
      return;
    }
    auto copy = std::make_shared<R>();
    for (const FieldInfo& f : TypeOf<R>().Fields())
      f.assign(from.get(), copy.get());
    to = std::move(copy);
  } else {
    to = from;
  }
}

// ---------------------------------------------------------------------------------------------

namespace detail {
template <class A>
struct ArgTraits;
template <>
struct ArgTraits<void> {
  static constexpr ValueKind kind = ValueKind::None;
};
template <>
struct ArgTraits<bool> {
  static constexpr ValueKind kind = ValueKind::Bool;
  static bool Get(const Value& v) { return std::get<bool>(v); }
};
template <>
struct ArgTraits<std::int32_t> {
  static constexpr ValueKind kind = ValueKind::Int;
  static std::int32_t Get(const Value& v) { return std::get<std::int32_t>(v); }
};
template <>
struct ArgTraits<float> {
  static constexpr ValueKind kind = ValueKind::Float;
  static float Get(const Value& v) { return std::get<float>(v); }
};
template <>
struct ArgTraits<std::string> {
  static constexpr ValueKind kind = ValueKind::String;
  static const std::string& Get(const Value& v) { return std::get<std::string>(v); }
};
// Object arguments: U&, U*, or Ref<U> for a U derived from Object.
template <class A>
struct ObjectArg {
  static constexpr bool value = std::is_base_of_v<Object, A>;
  using Target = A;
  static A& Pass(A* a) { return *a; }
};
template <class U>
struct ObjectArg<U*> {
  static constexpr bool value = std::is_base_of_v<Object, U>;
  using Target = U;
  static U* Pass(U* u) { return u; }
};
template <class U>
struct ObjectArg<Ref<U>> {
  static constexpr bool value = true;
  using Target = U;
  static Ref<U> Pass(U* u) { return Ref<U>(u); }
};
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  TypeBuilder& Name(std::string name) {
    info_.name_ = std::move(name);
    return *this;
  }
  TypeBuilder& Asset() {
    info_.isAsset_ = true;
    return *this;
  }
  // Takes over the fields and operations of a described base class.
  template <class B>
  requires std::is_base_of_v<B, T> TypeBuilder& Base() {
    const TypeInfo& base = TypeOf<B>();
    info_.base_ = &base;
    for (const FieldInfo& f : base.fields_) {
      info_.fields_.push_back(FieldInfo{f.name,
                                        [visit = f.visit](void* self, FieldVisitor& v) {
                                          visit(static_cast<B*>(static_cast<T*>(self)), v);
                                        },
                                        [assign = f.assign](const void* from, void* to) {
                                          assign(static_cast<const B*>(static_cast<const T*>(from)),
                                                 static_cast<B*>(static_cast<T*>(to)));
                                        },
                                        f.rule});
    }
    for (const auto& [name, op] : base.operations_) {
      OperationInfo copy = op;
      copy.invoke = [invoke = op.invoke](void* self, const Value& a) {
        invoke(static_cast<B*>(static_cast<T*>(self)), a);
      };
      info_.lastValid_ = false;
      info_.operations_[name] = std::move(copy);
      info_.lastValid_ = false;
    }
    for (const TypeInfo* r : base.required_)
      info_.required_.push_back(r);
    return *this;
  }
  template <class R>
  TypeBuilder& Requires() {
    info_.required_.push_back(&TypeOf<R>());
    return *this;
  }
  // A stored field: a member of T, or of a base of T (a class template holding what several
  // types share, for one).
  template <class M, class C>
  requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, M C::*field) {
    M T::*member = field;
    info_.fields_.push_back(FieldInfo{name,
                                      [member, name](void* self, FieldVisitor& v) {
                                        VisitValue(name, static_cast<T*>(self)->*member, v);
                                      },
                                      [member](const void* from, void* to) {
                                        AssignValue(static_cast<T*>(to)->*member,
                                                    static_cast<const T*>(from)->*member);
                                      }});
    return *this;
  }
  // The rule for the numbers of the field described last (Finite unless given).
  TypeBuilder& Numbers(NumberRule rule) {
    info_.fields_.back().rule = rule;
    return *this;
  }
  template <class R>
  TypeBuilder& Operation(std::string name, R (T::*fn)()) {
    return Operation0(std::move(name), fn);
  }
  template <class R>
  TypeBuilder& Operation(std::string name, R (T::*fn)() const) {
    return Operation0(std::move(name), fn);
  }
  template <class R, class A>
  TypeBuilder& Operation(std::string name, R (T::*fn)(A)) {
    return Operation1<A>(std::move(name), fn);
  }
  template <class R, class A>
  TypeBuilder& Operation(std::string name, R (T::*fn)(A) const) {
    return Operation1<A>(std::move(name), fn);
  }
  // An operation of one argument that writes a field: a property's setter, for bound lists that
  // name the property. The argument is of the field's kind: bool, int, float, text, an
  // enumeration by its number (an int), or an object of a reference field's target type.
  template <class M, class C>
  requires std::is_base_of_v<C, T> TypeBuilder& Setter(std::string name, M C::*field) {
    M T::*member = field;
    if constexpr (IsRef<M>::value) {
      using Target = typename M::element_type;
      AddOperation(
          name, ValueKind::Object, &TypeOf<Target>,
          [](const Value& a) {
            const auto* r = std::get_if<Ref<Object>>(&a);
            return r != nullptr && dynamic_cast<Target*>(r->Get()) != nullptr;
          },
          [member](void* self, const Value& a) {
            static_cast<T*>(self)->*member =
                Ref<Target>(dynamic_cast<Target*>(std::get<Ref<Object>>(a).Get()));
          });
    } else if constexpr (std::is_enum_v<M>) {
      AddOperation(
          name, ValueKind::Int, nullptr, [](const Value& a) { return KindOf(a) == ValueKind::Int; },
          [member](void* self, const Value& a) {
            static_cast<T*>(self)->*member = static_cast<M>(std::get<std::int32_t>(a));
          });
    } else {
      using Traits = detail::ArgTraits<M>;
      AddOperation(
          name, Traits::kind, nullptr, [](const Value& a) { return KindOf(a) == Traits::kind; },
          [member](void* self, const Value& a) {
            static_cast<T*>(self)->*member = Traits::Get(a);
          });
    }
    return *this;
  }

 private:
  void AddOperation(const std::string& name, ValueKind kind, const TypeInfo& (*type)(),
                    std::function<bool(const Value&)> accepts,
                    std::function<void(void*, const Value&)> invoke) {
    info_.lastValid_ = false;
    info_.operations_[name] =
        OperationInfo{name, kind, type, std::move(accepts), std::move(invoke)};
  }
  template <class Fn>
  TypeBuilder& Operation0(std::string name, Fn fn) {
    AddOperation(
        name, ValueKind::None, nullptr, [](const Value&) { return true; },
        [fn](void* self, const Value&) { (static_cast<T*>(self)->*fn)(); });
    return *this;
  }
  template <class A, class Fn>
  TypeBuilder& Operation1(std::string name, Fn fn) {
    using Arg = std::remove_cvref_t<A>;
    if constexpr (detail::ObjectArg<Arg>::value) {
      using Target = typename detail::ObjectArg<Arg>::Target;
      AddOperation(
          name, ValueKind::Object, &TypeOf<Target>,
          [](const Value& a) {
            const auto* r = std::get_if<Ref<Object>>(&a);
            return r != nullptr && dynamic_cast<Target*>(r->Get()) != nullptr;
          },
          [fn](void* self, const Value& a) {
            Target* target = dynamic_cast<Target*>(std::get<Ref<Object>>(a).Get());
            (static_cast<T*>(self)->*fn)(detail::ObjectArg<Arg>::Pass(target));
          });
    } else {
      using Traits = detail::ArgTraits<Arg>;
      AddOperation(
          name, Traits::kind, nullptr, [](const Value& a) { return KindOf(a) == Traits::kind; },
          [fn](void* self, const Value& a) { (static_cast<T*>(self)->*fn)(Traits::Get(a)); });
    }
    return *this;
  }
  TypeInfo& info_;
};

std::string DemangledName(const std::type_info& type);

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& info = *[] {
    auto* i = new TypeInfo(std::type_index(typeid(T)));  // lives for the whole process
    i->name_ = DemangledName(typeid(T));
    if constexpr (std::is_base_of_v<Object, T>) {
      if constexpr (std::is_same_v<T, Object>)
        i->isInstance_ = [](const Object&) { return true; };
      else
        i->isInstance_ = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
      i->cast_ = [](Object& o) -> void* { return dynamic_cast<T*>(&o); };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
      i->isComponent_ = true;
      if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        i->create_ = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
      i->isAsset_ = true;
      if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        i->createAsset_ = [] { return std::unique_ptr<Asset>(new T()); };
    }
    if constexpr (Describable<T>) {
      TypeBuilder<T> builder(*i);
      T::Describe(builder);
    }
    TypeInfo::RegisterDynamic(*i);
    return i;
  }();
  return info;
}

}  // namespace orbitkit
