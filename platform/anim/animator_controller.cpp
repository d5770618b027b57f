/*
 * Describes the records of an animator graph to the type system and checks a whole graph for
 * faults. Problems() goes through the parameters first, then hands each layer to a LayerCheck,
 * which appends field paths and messages to one shared list. A fault neither stops the pass nor
 * gets repaired, so a graph with several faults has them listed together. FinishLoading forwards
 * that list to the loading in progress.
 */
#include "platform/anim/animator_controller.hpp"

#include <cmath>
#include <set>

#include <fmt/format.h>

namespace orbitkit {

// The quoted field names also appear in the paths that Problems() and LayerCheck report, such as
// parameters[0].name, so a renamed field needs its report string changed too.
void AnimatorControllerParameter::Describe(TypeBuilder<AnimatorControllerParameter>& t) {
  t.Name("AnimatorControllerParameter");
  t.Field("name", &AnimatorControllerParameter::name);
  t.Field("type", &AnimatorControllerParameter::type);
  t.Field("defaultFloat", &AnimatorControllerParameter::defaultFloat);
  t.Field("defaultInt", &AnimatorControllerParameter::defaultInt);
  t.Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& t) {
  t.Name("AnimatorCondition");
  t.Field("parameter", &AnimatorCondition::parameter);
  t.Field("mode", &AnimatorCondition::mode);
  t.Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorEvent::Describe(TypeBuilder<AnimatorEvent>& t) {
  t.Name("AnimatorEvent");
  t.Field("time", &AnimatorEvent::time);
  t.Field("operation", &AnimatorEvent::operation);
  t.Field("argument", &AnimatorEvent::argument);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& t) {
  t.Name("AnimatorState");
  t.Field("name", &AnimatorState::name);
  t.Field("length", &AnimatorState::length);
  t.Field("loop", &AnimatorState::loop);
  t.Field("speed", &AnimatorState::speed);
  t.Field("events", &AnimatorState::events);
}

// Both ends are state names, not indices, so renaming a state leaves its transitions dangling
// until they are renamed too; LayerCheck reports such leftovers.
void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& t) {
  t.Name("AnimatorTransition");
  t.Field("from", &AnimatorTransition::from);
  t.Field("to", &AnimatorTransition::to);
  t.Field("conditions", &AnimatorTransition::conditions);
  t.Field("hasExitTime", &AnimatorTransition::hasExitTime);
  t.Field("exitTime", &AnimatorTransition::exitTime);
}

void AnimatorControllerLayer::Describe(TypeBuilder<AnimatorControllerLayer>& t) {
  t.Name("AnimatorControllerLayer");
  t.Field("name", &AnimatorControllerLayer::name);
  t.Field("defaultState", &AnimatorControllerLayer::defaultState);
  t.Field("states", &AnimatorControllerLayer::states);
  t.Field("transitions", &AnimatorControllerLayer::transitions);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& t) {
  t.Name("AnimatorController");
  t.Asset();
  t.Field("parameters", &AnimatorController::parameters_);
  t.Field("layers", &AnimatorController::layers_);
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

namespace {

using Problem = AssetLoading::Problem;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Float suits Greater and Less but not Equals or NotEqual, which take Int alone; a Trigger is
// tested like a Bool.
bool SuitsMode(Type type, Mode mode) {
  switch (mode) {
    case Mode::If:
    case Mode::IfNot:
      return type == Type::Bool || type == Type::Trigger;
    case Mode::Greater:
    case Mode::Less:
      return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual:
      return type == Type::Int;
  }
  // Reached only by a mode outside the six enumerators, for example one cast from an integer; it
  // suits no type and so gets reported.
  return false;
}

// The checks of one layer, its fields named below `at` ("layers[0]").
class LayerCheck {
 public:
  // Keeps references to the controller, the layer and the output list, so all three must outlive
  // the check; Problems() uses it as a temporary within one statement.
  LayerCheck(const AnimatorController& c, const AnimatorControllerLayer& layer, std::string at,
             std::vector<Problem>& out)
      : controller_(c), layer_(layer), at_(std::move(at)), out_(out) {}

  // The states go first because State() fills names_, in which the default state and the
  // transitions are then looked up; checked earlier, their names would count as unknown.
  void Run() {
    if (layer_.states.empty()) Report("states", "a layer needs at least one state");
    for (std::size_t i = 0; i < layer_.states.size(); ++i)
      State(layer_.states[i], fmt::format("states[{}]", i));
    if (!layer_.defaultState.empty() && !names_.contains(layer_.defaultState))
      Report("defaultState", fmt::format("no state named \"{}\"", layer_.defaultState));
    for (std::size_t i = 0; i < layer_.transitions.size(); ++i)
      Transition(layer_.transitions[i], fmt::format("transitions[{}]", i));
  }

 private:
  void Report(const std::string& field, std::string message) {
    out_.push_back({at_ + "." + field, std::move(message)});
  }

  void State(const AnimatorState& s, const std::string& at) {
    if (s.name.empty()) Report(at + ".name", "a state needs a name");
    // insert() gives false for a name already present, so the second of two equal names is the one
    // reported, and three equal names give two reports.
    if (!s.name.empty() && !names_.insert(s.name).second)
      Report(at + ".name", fmt::format("two states are named \"{}\"", s.name));
    // The negated comparison makes NaN fail too; infinity passes the first test and is caught by
    // the second.
    if (!(s.length > 0.0f) || !std::isfinite(s.length))
      Report(at + ".length",
             fmt::format("{} s; a state's length is a number of seconds above 0", s.length));
    if (!std::isfinite(s.speed)) Report(at + ".speed", "the speed must be a finite number");
    for (std::size_t i = 0; i < s.events.size(); ++i) {
      const AnimatorEvent& e = s.events[i];
      const std::string ea = fmt::format("{}.events[{}]", at, i);
      if (!(e.time >= 0.0f && e.time <= 1.0f))
        Report(ea + ".time", fmt::format("{} is outside 0..1 (normalised time)", e.time));
      if (e.operation.empty()) Report(ea + ".operation", "an event needs an operation name");
    }
  }

  void Transition(const AnimatorTransition& t, const std::string& at) {
    for (const auto& [field, name] : {std::pair{".from", &t.from}, std::pair{".to", &t.to}})
      if (!names_.contains(*name))
        Report(at + field, fmt::format("no state named \"{}\" in this layer", *name));
    if (t.conditions.empty() && !t.hasExitTime)
      Report(at, "a transition needs a condition or an exit time");
    // The exit time is checked only when it is in use, and has no upper limit: 2.5 means halfway
    // through the third turn of a looping state.
    if (t.hasExitTime && !(t.exitTime >= 0.0f && std::isfinite(t.exitTime)))
      Report(at + ".exitTime", fmt::format("{} is not a normalised time of 0 or more", t.exitTime));
    for (std::size_t i = 0; i < t.conditions.size(); ++i) {
      const AnimatorCondition& c = t.conditions[i];
      const std::string ca = fmt::format("{}.conditions[{}]", at, i);
      const int p = controller_.FindParameter(c.parameter);
      // A parameter that isn't found has no type to test the mode against, so a condition gets one
      // report at most.
      if (p < 0) {
        Report(ca + ".parameter", fmt::format("no parameter named \"{}\"", c.parameter));
      } else {
        const Type type = controller_.Parameters()[static_cast<std::size_t>(p)].type;
        if (!SuitsMode(type, c.mode))
          Report(ca + ".mode", fmt::format("{} can't test the {} parameter \"{}\"",
                                           EnumName(c.mode), EnumName(type), c.parameter));
      }
    }
  }

  const AnimatorController& controller_;
  const AnimatorControllerLayer& layer_;
  std::string at_;
  std::vector<Problem>& out_;
  std::set<std::string> names_;
};

}  // namespace

std::vector<AssetLoading::Problem> AnimatorController::Problems() const {
  std::vector<Problem> out;
  std::set<std::string> names;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    const std::string& n = parameters_[i].name;
    const std::string at = fmt::format("parameters[{}].name", i);
    // An unnamed parameter stays out of the set, so two unnamed ones aren't also reported as
    // duplicates.
    if (n.empty())
      out.push_back({at, "a parameter needs a name"});
    else if (!names.insert(n).second)
      out.push_back({at, fmt::format("two parameters are named \"{}\"", n)});
  }
  for (std::size_t i = 0; i < layers_.size(); ++i)
    LayerCheck(*this, layers_[i], fmt::format("layers[{}]", i), out).Run();
  return out;
}

// Problems() returns a list of its own, so its strings can be moved out without touching the
// controller.
void AnimatorController::FinishLoading(AssetLoading& loading) {
  for (Problem& p : Problems())
    loading.Report(std::move(p.field), std::move(p.message));
}

}  // namespace orbitkit
