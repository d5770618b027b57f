#pragma once
// State machines: a component (StateMachine) on a scene object, its owner, holding a definition
// (declared events, typed variables, states with ordered actions and transitions, a start
// state) and running it.
//
// Running (the scene's MachineRunner calls each enabled machine on an active object once per
// frame, in scene order, after every frame moment and before late frame, also at time scale 0):
//  - The first pass after the machine is enabled starts it: it checks and attaches the
//    parameters (problems go to the log naming the machine, state, action and parameter; a wrong
//    binding reads the parameter's own slot, an unknown event or target is inert), then enters
//    the start state (a missing start state leaves the machine idle). Later passes tick the
//    active state's unfinished actions in order.
//  - A transition happens at once, inside the pass: the rest of the old state's pass is skipped,
//    ActionExit runs for every action entered in that activation (finished ones too) in order,
//    and the new state's actions are entered in order, in the same pass; they are first ticked
//    on the next frame. An event an entry sends can move on again in the same pass; past
//    kMaxTransitionsPerPass transitions in one pass the machine logs an error (once per start)
//    and takes no further transition until the next frame. A self-transition exits and enters.
//  - "FINISHED" is the runtime's own event: it is raised once per activation, after the entries
//    or a pass, when every action of the active state has finished and no action's event was
//    taken (a state without actions finishes at once). Transitions may name it; states can't
//    declare it.
//  - Disabling the machine (or deactivating its object) exits the active state; enabling it
//    again starts again from the start state at the next pass. Variables keep their values and
//    actions their private state. An instantiated copy starts from the original's variable
//    values with fresh actions.
//  - An exception thrown by an action's call ends that call only: it is logged with the
//    machine's context and the pass goes on.
//
// Every machine counts the entries of each state and the events its transitions took; the
// runner's trace hook sees every entry and every event sent (with whether it was taken).
//
// The definition is edited before the machine starts (scene loading, or code through the same
// API: AddEvent, AddVariable, AddState, MachineState::AddAction and AddTransition); edits made
// while it runs take effect at its next start.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/machine_action.hpp"
#include "platform/machine/machine_params.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_system.hpp"

namespace orbitkit {

inline constexpr std::string_view kFinishedEvent = "FINISHED";

struct MachineTransition {
  std::string event;  // a declared event or "FINISHED"
  std::string to;     // a state's name
  // The runtime's: the event's index (the declared count for "FINISHED") and the target's.
  int eventIndex = -1;
  int target = -1;
};

class MachineState {
 public:
  explicit MachineState(std::string name = {}) : name(std::move(name)) {}
  MachineState(MachineState&&) = default;
  MachineState& operator=(MachineState&&) = default;

  template <class T>
  T& AddAction() {
    RegisterAction<T>();
    return static_cast<T&>(AddAction(ActionInfoOf<T>()));
  }
  MachineAction& AddAction(const ActionInfo& info);
  MachineState& AddTransition(std::string event, std::string to) {
    transitions.push_back(MachineTransition{std::move(event), std::move(to)});
    return *this;
  }

  std::string name;
  std::vector<std::unique_ptr<MachineAction>> actions;
  std::vector<MachineTransition> transitions;
};

// Where a problem of a definition lies.
struct MachineSite {
  enum class Part {
    Machine,
    StartState,
    Event,             // index: the event
    Variable,          // index: the variable
    State,             // index: the state
    Action,            // index, action
    Param,             // index, action, param
    TransitionEvent,   // index, transition
    TransitionTarget,  // index, transition
  };
  Part part = Part::Machine;
  int index = -1;
  int action = -1;
  int transition = -1;
  std::string param = {};  // a parameter's name, with [i] for an element of a list
};
using MachineProblemSink = std::function<void(const MachineSite&, std::string message)>;

class MachineDefinition final : public ExtensionValue {
 public:
  MachineDefinition() = default;
  // Copies are deep: every action is made anew (constructed and reset) with the stored fields
  // of the original.
  MachineDefinition(const MachineDefinition& other) { *this = other; }
  MachineDefinition& operator=(const MachineDefinition& other);
  MachineDefinition(MachineDefinition&&) = default;
  MachineDefinition& operator=(MachineDefinition&&) = default;

  MachineDefinition& AddEvent(std::string event) {
    events.push_back(std::move(event));
    return *this;
  }
  MachineDefinition& AddVariable(std::string variable, VarValue value) {
    variables.push_back(MachineVariable{std::move(variable), std::move(value)});
    return *this;
  }
  MachineState& AddState(std::string state) {
    states.emplace_back(std::move(state));
    return states.back();
  }

  int FindState(std::string_view state) const;
  // A declared event's index; the declared count for "FINISHED"; -1 for any other name.
  int FindEvent(std::string_view event) const;
  int FindVariable(std::string_view variable) const;

  // Checks everything a scene file can get wrong beyond its JSON (names, bindings, kinds,
  // events, targets, required parameters) and reports each problem. With `attach`, also
  // attaches every sound binding, event and target for running, and gives "@owner" parameters
  // `owner`. True when there was no problem.
  bool Resolve(bool attach, GameObject* owner, const MachineProblemSink& problem);

  void VisitReferences(FieldVisitor& visitor) override;

  std::string name = "StateMachine";
  std::string startState;
  std::vector<std::string> events;
  std::vector<MachineVariable> variables;
  std::vector<MachineState> states;
};

struct MachineTraceEntry {
  enum class Kind { Entered, Event };
  Kind kind = Kind::Event;
  std::int64_t frame = 0;
  const StateMachine* machine = nullptr;
  std::string_view state = {};  // the state entered, or active when the event was sent
  int action = -1;              // the sending action's index in its state; -1 for the runtime
  std::string_view event = {};  // Event only
  bool taken = false;           // Event only: a transition took it
};

class MachineRunner;

class StateMachine final : public Component {
 public:
  static constexpr int kMaxTransitionsPerPass = 100;

  StateMachine();
  ~StateMachine() override;
  static void Describe(TypeBuilder<StateMachine>& t);

  MachineDefinition& Definition() { return definition_; }
  const MachineDefinition& Definition() const { return definition_; }
  const std::string& MachineName() const { return definition_.name; }

  // The active state, or nullptr before the start, while idle or disabled.
  const MachineState* ActiveState() const;
  std::string_view ActiveStateName() const;
  // A variable's current value by name, or nullptr.
  MachineVariable* Variable(std::string_view name);
  template <VarKind K>
  VarType<K>* Value(std::string_view name) {
    MachineVariable* v = Variable(name);
    return v != nullptr ? std::get_if<VarType<K>>(&v->value) : nullptr;
  }
  // Entries per state and transitions taken per event (the last entry counts "FINISHED"),
  // since the machine was made.
  const std::vector<int>& EntryCounts() const { return entries_; }
  const std::vector<int>& TakenCounts() const { return taken_; }

  // "Object/Path > machine", with " > state > action" when given: the prefix of its log lines.
  std::string LogContext(int state = -1, int action = -1) const;

  void OnEnable() override;
  void OnDisable() override;

  // The runner's: one pass of this frame.
  void RunPass(MachineRunner& runner);
  // The action's: collects an event of the current call.
  void CollectEvent(int eventIndex);

 private:
  enum class Moment { Enter, Tick, Exit };
  void Start();
  void Enter(int state);
  void ExitActive();
  // Runs one call; returns the target of the first collected event that matches a transition,
  // or -1.
  int Call(int state, int action, Moment moment);
  int MatchTransition(int eventIndex) const;
  // Counts a transition of this pass; false (logged once per start) past the guard.
  bool Admit(int target, int fromAction);
  void Move(int target);
  void AfterActions();
  void Trace(MachineTraceEntry entry) const;

  MachineDefinition definition_;
  MachineRunner* runner_ = nullptr;
  int active_ = -1;
  int entered_ = 0;  // actions of the active state entered in this activation
  bool started_ = false;
  bool finishedRaised_ = false;
  bool cascadeReported_ = false;
  int passTransitions_ = 0;
  std::uint64_t generation_ = 0;  // moves on with every entry, exit and stop
  std::vector<int> collected_;
  std::vector<int> entries_;
  std::vector<int> taken_;
};

// The scene's runner of state machines (Scene::System<MachineRunner>()).
class MachineRunner final : public SceneSystem {
 public:
  static constexpr int kOrder = 1000;
  using TraceHook = std::function<void(const MachineTraceEntry&)>;

  explicit MachineRunner(Scene& scene) : scene_(scene) {}
  int Order() const override { return kOrder; }
  void AfterFrameMoments() override;

  // Sees every state entry and every event sent (tests, the runner's summary).
  void SetTrace(TraceHook hook) { trace_ = std::move(hook); }
  const TraceHook& Trace() const { return trace_; }
  // A machine was enabled or disabled: the order is rebuilt before the next frame's passes.
  void MachinesChanged() { dirty_ = true; }

 private:
  Scene& scene_;
  std::vector<Ref<StateMachine>> order_;
  bool dirty_ = true;
  TraceHook trace_;
};

}  // namespace orbitkit
