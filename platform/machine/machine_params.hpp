#pragma once
// What state actions read and write: machine variables of six kinds, the parameters that refer
// to them, and references to a machine's events.
//
// A parameter is bound to a variable of its machine ({"var": name} in a scene file), holds a
// constant, is "@owner" (object parameters only: the machine's own object), or is unset. Every
// parameter owns a slot of its own: constant and unset parameters read and write that slot (an
// unset one starts at its kind's zero: 0, false, "", none, (0, 0, 0), an empty array), so a value
// an action writes into an unset output is there when the action reads it back. A bound
// parameter reads and writes the variable: a write replaces the value (an array's whole array at
// once) and later actions see it at once. Bindings are checked and attached when the machine
// starts (a scene file is checked when it loads): until then, and when a binding is wrong, the
// parameter reads its own slot.
//
// A MachineEventRef names one of the machine's declared events, or is unset (the empty name):
// sending an unset event sends nothing.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/scene/game_object.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

// The kinds, in the order of VarValue's alternatives; scene files name them as in kVarKindNames.
enum class VarKind : std::int32_t {
  Float = 0,
  Bool = 1,
  String = 2,
  Object = 3,
  Vector3 = 4,
  ObjectArray = 5
};
inline constexpr std::array<std::string_view, 6> kVarKindNames = {
    "float", "bool", "string", "object", "vector3", "objectArray"};
inline std::string_view KindName(VarKind kind) {
  return kVarKindNames[static_cast<std::size_t>(kind)];
}

using ObjectArray = std::vector<Ref<GameObject>>;
using VarValue = std::variant<float, bool, std::string, Ref<GameObject>, Vec3f, ObjectArray>;
template <VarKind K>
using VarType = std::variant_alternative_t<static_cast<std::size_t>(K), VarValue>;

// A named, typed variable of a machine. Its kind is that of its value.
struct MachineVariable {
  std::string name;
  VarValue value;
  VarKind Kind() const { return static_cast<VarKind>(value.index()); }
};

// The base of the six parameter kinds.
class MachineParam : public ExtensionValue {
 public:
  enum class Source : std::int32_t { Unset, Constant, Variable, Owner };

  virtual VarKind Kind() const = 0;
  Source GetSource() const { return source_; }
  bool IsUnset() const { return source_ == Source::Unset; }
  // The variable's name while bound.
  const std::string& VariableName() const { return variable_; }
  // Binds to the machine variable `name`.
  void Bind(std::string name) {
    source_ = Source::Variable;
    variable_ = std::move(name);
    Detach();
  }
  void Unset() {
    source_ = Source::Unset;
    variable_.clear();
    Detach();
    ClearOwn();
  }

  // The runtime: reads and writes go to variable `index` of `variables` (nullptr: the own slot).
  void Attach(std::vector<MachineVariable>* variables, std::size_t index) {
    variables_ = variables;
    index_ = index;
  }
  void Detach() { variables_ = nullptr; }
  bool Attached() const { return variables_ != nullptr; }

 protected:
  MachineParam() = default;
  // A copy is not attached: its machine attaches it when it starts.
  MachineParam(const MachineParam& other)
      : ExtensionValue(other), source_(other.source_), variable_(other.variable_) {}
  MachineParam& operator=(const MachineParam& other) {
    source_ = other.source_;
    variable_ = other.variable_;
    variables_ = nullptr;
    return *this;
  }
  virtual void ClearOwn() = 0;
  VarValue* Bound() const { return variables_ != nullptr ? &(*variables_)[index_].value : nullptr; }

  Source source_ = Source::Unset;
  std::string variable_;

 private:
  std::vector<MachineVariable>* variables_ = nullptr;
  std::size_t index_ = 0;
};

template <VarKind K>
class VarParam final : public MachineParam {
 public:
  using ValueType = VarType<K>;

  VarParam() = default;
  VarKind Kind() const override { return K; }

  // The current value (see the header's contract).
  const ValueType& Value() const {
    if (const VarValue* v = Bound()) return std::get<ValueType>(*v);
    return own_;
  }
  void Set(ValueType value) {
    if (VarValue* v = Bound())
      std::get<ValueType>(*v) = std::move(value);
    else
      own_ = std::move(value);
  }
  // Makes the parameter a constant.
  void Constant(ValueType value) {
    source_ = Source::Constant;
    variable_.clear();
    Detach();
    own_ = std::move(value);
  }
  // Object parameters: the machine's own object (set when the machine starts).
  void Owner() requires(K == VarKind::Object) {
    source_ = Source::Owner;
    variable_.clear();
    Detach();
  }
  void AttachOwner(GameObject* owner) requires(K == VarKind::Object) { own_ = owner; }

  // The constant's objects, for Instantiate's remapping and the saver.
  void VisitReferences(FieldVisitor& visitor) override {
    if constexpr (K == VarKind::Object || K == VarKind::ObjectArray) VisitValue("", own_, visitor);
  }

 private:
  void ClearOwn() override { own_ = ValueType{}; }
  ValueType own_{};
};

using NumberVar = VarParam<VarKind::Float>;
using FlagVar = VarParam<VarKind::Bool>;
using TextVarRef = VarParam<VarKind::String>;
using SceneObjectVar = VarParam<VarKind::Object>;
using Vec3fVar = VarParam<VarKind::Vector3>;
using ObjectArrayVar = VarParam<VarKind::ObjectArray>;

class MachineEventRef final : public ExtensionValue {
 public:
  MachineEventRef() = default;
  MachineEventRef(std::string name) : name_(std::move(name)) {}  // NOLINT: an event by its name
  MachineEventRef(const char* name) : name_(name) {}             // NOLINT
  MachineEventRef(const MachineEventRef& other) : ExtensionValue(other), name_(other.name_) {}
  MachineEventRef& operator=(const MachineEventRef& other) {
    name_ = other.name_;
    index_ = -1;
    return *this;
  }

  const std::string& Name() const { return name_; }
  bool IsUnset() const { return name_.empty(); }

  // The runtime: the event's index among the machine's, or -1 (sends nothing).
  int Index() const { return index_; }
  void Attach(int index) { index_ = index; }

 private:
  std::string name_;
  int index_ = -1;
};

}  // namespace orbitkit
