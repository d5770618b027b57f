#pragma once
// Animator controllers: the graphs that animators run. An asset, declared in scene files and
// shared by every animator that names it.
//
// A controller has ordered parameters (Float, Int, Bool or Trigger, each with a default) and
// layers. A layer has states and a default state (the first state when it names none). A state
// has a length in seconds of its own playback (at speed 1), loops or holds at its end, plays at
// a speed of its own (1 by default), and has timed events: at a normalised time 0..1 of the
// state, the animator sends the event's operation by name, with its argument, to the components
// of its own object (a message; no receiver is no error). A transition leads from one state to
// another when all its conditions hold and, with an exit time, once the state's normalised time
// has reached it; it needs at least one of the two. Conditions test a parameter:
//   If, IfNot          a Bool or Trigger parameter is set / not set;
//   Greater, Less      a Float or Int parameter against `threshold`;
//   Equals, NotEqual   an Int parameter against `threshold`.
// Taking a transition consumes the triggers its conditions test.
//
// Scene loading checks every name and value (FinishLoading); Problems() gives the same checks
// for controllers built in code.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/asset.hpp"
#include "platform/scene/type_info.hpp"
#include "platform/scene/value.hpp"

namespace orbitkit {

enum class AnimatorControllerParameterType : std::int32_t {
  Float = 0,
  Int = 1,
  Bool = 2,
  Trigger = 3
};

constexpr auto EnumEntries(AnimatorControllerParameterType) {
  using T = AnimatorControllerParameterType;
  return std::array{EnumEntry<T>{T::Float, "Float"}, EnumEntry<T>{T::Int, "Int"},
                    EnumEntry<T>{T::Bool, "Bool"}, EnumEntry<T>{T::Trigger, "Trigger"}};
}

enum class AnimatorConditionMode : std::int32_t {
  If = 0,
  IfNot = 1,
  Greater = 2,
  Less = 3,
  Equals = 4,
  NotEqual = 5
};

constexpr auto EnumEntries(AnimatorConditionMode) {
  using M = AnimatorConditionMode;
  return std::array{EnumEntry<M>{M::If, "If"},           EnumEntry<M>{M::IfNot, "IfNot"},
                    EnumEntry<M>{M::Greater, "Greater"}, EnumEntry<M>{M::Less, "Less"},
                    EnumEntry<M>{M::Equals, "Equals"},   EnumEntry<M>{M::NotEqual, "NotEqual"}};
}

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  std::int32_t defaultInt = 0;
  bool defaultBool = false;  // Bool and Trigger

  static void Describe(TypeBuilder<AnimatorControllerParameter>& t);
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;

  static void Describe(TypeBuilder<AnimatorCondition>& t);
};

struct AnimatorEvent {
  float time = 0.0f;  // normalised time of the state, 0..1
  std::string operation;
  Value argument;  // none: the operation is called without one

  static void Describe(TypeBuilder<AnimatorEvent>& t);
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds, > 0
  bool loop = true;
  float speed = 1.0f;
  std::vector<AnimatorEvent> events;

  static void Describe(TypeBuilder<AnimatorState>& t);
};

struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time of `from`

  static void Describe(TypeBuilder<AnimatorTransition>& t);
};

struct AnimatorControllerLayer {
  std::string name = "Base Layer";
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  static void Describe(TypeBuilder<AnimatorControllerLayer>& t);
};

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorControllerParameter>& Parameters() { return parameters_; }
  const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters_; }
  std::vector<AnimatorControllerLayer>& Layers() { return layers_; }
  const std::vector<AnimatorControllerLayer>& Layers() const { return layers_; }

  // The parameter of that name, or -1.
  int FindParameter(std::string_view name) const;
  // Every fault of the graph, each naming its field below the controller ("layers[0].states[1]
  // .length"); empty when the controller can run.
  std::vector<AssetLoading::Problem> Problems() const;

  void FinishLoading(AssetLoading& loading) override;

  static void Describe(TypeBuilder<AnimatorController>& t);

 private:
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace orbitkit
