// The state-machine runtime: starting, entering, ticking, transitions and the runner's pass.
#include "platform/machine/state_machine.hpp"

#include <exception>

#include <fmt/format.h>

#include "platform/scene/engine.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {

// ---------------------------------------------------------------------------------------------
// Actions' side

StateMachine& MachineAction::ActionMachine() const {
  // machine_ is set when the action's state is entered, so an action that was never entered throws
  // here, as do Owner and the logging calls, which come through this method.
  if (machine_ == nullptr) throw NullReferenceError("the action belongs to no running machine");
  return *machine_;
}

GameObject& MachineAction::Owner() const {
  return ActionMachine().GetGameObject();
}

// Only collects: the event is matched after the action's method returns, so code following the
// send still runs in the old state. Index -1 (unset, or not resolved) sends nothing.
void MachineAction::MachineSendEvent(const MachineEventRef& event) {
  if (event.Index() >= 0 && machine_ != nullptr) machine_->CollectEvent(event.Index());
}

void MachineAction::ActionLogError(std::string_view text) const {
  Log::Write(LogLevel::Error, std::string(text), ActionMachine().LogContext(state_, index_));
}

void MachineAction::ActionLogWarning(std::string_view text) const {
  Log::Write(LogLevel::Warning, std::string(text), ActionMachine().LogContext(state_, index_));
}

MachineAction& MachineState::AddAction(const ActionInfo& info) {
  actions.push_back(info.create());
  return *actions.back();
}

// ---------------------------------------------------------------------------------------------
// The component

StateMachine::StateMachine() {
  collected_.reserve(16);  // actions send one or two events per call
}

StateMachine::~StateMachine() = default;

void StateMachine::Describe(TypeBuilder<StateMachine>& t) {
  t.Name("StateMachine");
  t.Field("", &StateMachine::definition_);  // inline: the definition's keys are the fields
}

// Returns nullptr while the machine is idle: before its first pass, after it is disabled, or
// without a valid start state.
const MachineState* StateMachine::ActiveState() const {
  if (active_ < 0 || active_ >= static_cast<int>(definition_.states.size())) return nullptr;
  return &definition_.states[static_cast<std::size_t>(active_)];
}

std::string_view StateMachine::ActiveStateName() const {
  const MachineState* s = ActiveState();
  return s != nullptr ? std::string_view(s->name) : std::string_view();
}

MachineVariable* StateMachine::Variable(std::string_view name) {
  const int i = definition_.FindVariable(name);
  return i < 0 ? nullptr : &definition_.variables[static_cast<std::size_t>(i)];
}

// Builds the place a log line refers to, such as "Root/Door > Lock > Closed > 0 Wait": object
// path, machine, state, action index and action name. A state of -1 stops after the machine, an
// action of -1 after the state.
std::string StateMachine::LogContext(int state, int action) const {
  std::string path = GetGameObject().Name();
  for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent())
    path = t->GetGameObject().Name() + "/" + path;
  std::string text = fmt::format("{} > {}", path, definition_.name);
  const auto& states = definition_.states;
  if (state < 0 || state >= static_cast<int>(states.size())) return text;
  const MachineState& s = states[static_cast<std::size_t>(state)];
  text += " > " + s.name;
  if (action >= 0 && action < static_cast<int>(s.actions.size())) {
    const ActionInfo* info = ActionRegistry::Of(*s.actions[static_cast<std::size_t>(action)]);
    text += fmt::format(" > {} {}", action, info != nullptr ? info->Name() : "action");
  }
  return text;
}

// Only marks the machine as not started; the runner's pass starts it. Enabling it again therefore
// begins at the start state, with the variables as the last run left them.
void StateMachine::OnEnable() {
  runner_ = &GetScene().System<MachineRunner>();
  runner_->MachinesChanged();
  started_ = false;
}

// Exits the active state first, so its entered actions get their ActionExit. The new generation
// tells a RunPass or Enter still on the call stack, when an action disabled its own machine, to
// stop.
void StateMachine::OnDisable() {
  if (active_ >= 0) ExitActive();
  started_ = false;
  ++generation_;
  if (runner_ != nullptr) runner_->MachinesChanged();
}

void StateMachine::Trace(MachineTraceEntry entry) const {
  if (runner_ == nullptr || !runner_->Trace()) return;
  entry.frame = GetScene().GetEngine().GetTime().FrameCount();
  entry.machine = this;
  runner_->Trace()(entry);
}

void StateMachine::CollectEvent(int eventIndex) {
  collected_.push_back(eventIndex);
}

// ---------------------------------------------------------------------------------------------
// Running

void StateMachine::RunPass(MachineRunner& runner) {
  runner_ = &runner;
  passTransitions_ = 0;
  // The first pass only starts the machine: actions are entered now and ticked from the next pass
  // on.
  if (!started_) {
    Start();
    return;
  }
  if (active_ < 0) return;
  const std::uint64_t generation = generation_;
  const std::size_t count = definition_.states[static_cast<std::size_t>(active_)].actions.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (definition_.states[static_cast<std::size_t>(active_)].actions[i]->finished_) continue;
    const int target = Call(active_, static_cast<int>(i), Moment::Tick);
    if (generation != generation_) return;  // the call disabled the machine
    // The rest of the old state's actions are not ticked. The new state's actions are entered
    // within this pass but get their first tick in the next one.
    if (target >= 0) return Move(target);
  }
  AfterActions();
}

void StateMachine::Start() {
  started_ = true;
  cascadeReported_ = false;
  active_ = -1;
  MachineDefinition& d = definition_;
  // resize keeps existing counts, so they add up over restarts. taken_ has one slot more than
  // there are events, for FINISHED.
  entries_.resize(d.states.size());
  taken_.resize(d.events.size() + 1);
  // The result is ignored on purpose: problems are logged and the machine runs with what could be
  // attached.
  d.Resolve(true, &GetGameObject(), [&](const MachineSite& site, std::string message) {
    // For these parts site.index is not a state's index (for an event it is the event's), so it
    // must not be passed to LogContext as one.
    const int state =
        site.part == MachineSite::Part::Machine || site.part == MachineSite::Part::StartState ||
                site.part == MachineSite::Part::Event || site.part == MachineSite::Part::Variable
            ? -1
            : site.index;
    std::string where = LogContext(state, site.action);
    if (!site.param.empty()) where += fmt::format(" > parameter \"{}\"", site.param);
    if (site.transition >= 0) where += fmt::format(" > transition {}", site.transition);
    Log::Write(LogLevel::Error, std::move(message), std::move(where));
  });
  const int start = d.FindState(d.startState);
  if (start < 0) return;  // reported by Resolve: the machine stays idle
  Enter(start);
}

// Enters the actions in order. If one sends an event with a transition, the machine moves on at
// once and the later actions are never entered.
void StateMachine::Enter(int state) {
  ++generation_;
  const std::uint64_t generation = generation_;
  active_ = state;
  entered_ = 0;
  finishedRaised_ = false;
  MachineState& s = definition_.states[static_cast<std::size_t>(state)];
  ++entries_[static_cast<std::size_t>(state)];
  Trace(MachineTraceEntry{.kind = MachineTraceEntry::Kind::Entered, .state = s.name});
  for (std::size_t i = 0; i < s.actions.size(); ++i) {
    MachineAction& a = *s.actions[i];
    a.machine_ = this;
    a.state_ = state;
    a.index_ = static_cast<int>(i);
    a.finished_ = false;
    // Set before the call, so an action whose ActionEnter throws or disables the machine is still
    // exited.
    entered_ = static_cast<int>(i) + 1;
    const int target = Call(state, static_cast<int>(i), Moment::Enter);
    if (generation != generation_) return;
    if (target >= 0) return Move(target);
  }
  AfterActions();
}

// Exits just the first entered_ actions: if the second of four moved the machine on, two get
// ActionExit. active_ is cleared before the calls, so an exit that disables the machine doesn't
// run the exits twice.
void StateMachine::ExitActive() {
  const int state = active_;
  const int entered = entered_;
  active_ = -1;
  entered_ = 0;
  ++generation_;
  const int count =
      static_cast<int>(definition_.states[static_cast<std::size_t>(state)].actions.size());
  for (int i = 0; i < entered && i < count; ++i)
    Call(state, i, Moment::Exit);  // events sent on exit are not taken
}

// Needs an active state, as it indexes with active_ unchecked. Transitions whose target did not
// resolve are passed over.
int StateMachine::MatchTransition(int eventIndex) const {
  for (const MachineTransition& t :
       definition_.states[static_cast<std::size_t>(active_)].transitions)
    if (t.eventIndex == eventIndex && t.target >= 0) return t.target;
  return -1;
}

// Runs one action method and returns the state to move to, or -1. It doesn't move itself: the
// caller does, once it has checked the generation. An exception is logged and ends only that call;
// events sent before it still count.
int StateMachine::Call(int state, int action, Moment moment) {
  MachineState& s = definition_.states[static_cast<std::size_t>(state)];
  MachineAction& a = *s.actions[static_cast<std::size_t>(action)];
  // Drops whatever was sent outside an action's call, so the events below belong to this action
  // alone.
  collected_.clear();
  const std::uint64_t generation = generation_;
  static constexpr const char* kNames[] = {"ActionEnter", "ActionTick", "ActionExit"};
  try {
    switch (moment) {
      case Moment::Enter:
        a.ActionEnter();
        break;
      case Moment::Tick:
        a.ActionTick();
        break;
      case Moment::Exit:
        a.ActionExit();
        break;
    }
  } catch (const std::exception& e) {
    Log::Write(LogLevel::Error,
               fmt::format("{} failed: {}", kNames[static_cast<int>(moment)], e.what()),
               LogContext(state, action));
  }
  // Only a call that left the machine where it was may move it on.
  const bool mayMove = moment != Moment::Exit && generation == generation_;
  int target = -1;
  for (int event : collected_) {
    // The first event with an admitted transition wins. If an action sends A and then B and both
    // have transitions, A is taken and B is traced as not taken.
    int t = mayMove && target < 0 ? MatchTransition(event) : -1;
    if (t >= 0 && !Admit(t, action)) t = -1;
    if (t >= 0) {
      target = t;
      ++taken_[static_cast<std::size_t>(event)];
    }
    Trace(MachineTraceEntry{.state = s.name,
                            .action = action,
                            .event = definition_.events[static_cast<std::size_t>(event)],
                            .taken = t >= 0});
  }
  collected_.clear();
  return target;
}

// Counts the transitions of one pass across all states, which also bounds the recursion of Move,
// Enter and Move. The count rises before the test, so exactly kMaxTransitionsPerPass are admitted.
// The error is logged once per start, not on every pass.
bool StateMachine::Admit(int target, int fromAction) {
  if (++passTransitions_ <= kMaxTransitionsPerPass) return true;
  if (!cascadeReported_) {
    cascadeReported_ = true;
    Log::Write(LogLevel::Error,
               fmt::format("more than {} transitions in one frame, the last toward \"{}\": the "
                           "machine takes no further transition until the next frame",
                           kMaxTransitionsPerPass,
                           definition_.states[static_cast<std::size_t>(target)].name),
               LogContext(active_, fromAction));
  }
  return false;
}

void StateMachine::Move(int target) {
  ExitActive();
  Enter(target);
}

// Raises FINISHED once per entry, when all of the state's actions are finished. A state without
// actions counts as finished right after it is entered.
void StateMachine::AfterActions() {
  if (finishedRaised_ || active_ < 0) return;
  const MachineState& s = definition_.states[static_cast<std::size_t>(active_)];
  for (const auto& a : s.actions)
    if (!a->finished_) return;
  finishedRaised_ = true;
  const int finished = static_cast<int>(definition_.events.size());
  int target = MatchTransition(finished);
  if (target >= 0 && !Admit(target, -1)) {
    // Unlike a refused event from an action, which is lost, FINISHED is kept for later: without
    // this reset the machine would stay in the state.
    finishedRaised_ = false;  // raised again at the next frame's pass
    target = -1;
  }
  Trace(MachineTraceEntry{.state = s.name, .event = kFinishedEvent, .taken = target >= 0});
  if (target < 0) return;
  ++taken_[static_cast<std::size_t>(finished)];
  Move(target);
}

// ---------------------------------------------------------------------------------------------
// The runner

void MachineRunner::AfterFrameMoments() {
  // The order is rebuilt only here, before the loop, so order_ doesn't change while it is being
  // walked. Machines run in the scene's object order, then in component order.
  if (dirty_) {
    dirty_ = false;
    order_.clear();
    scene_.ForEachObject([&](GameObject& o) {
      if (!o.ActiveInHierarchy()) return;
      for (std::size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* m = dynamic_cast<StateMachine*>(&o.ComponentAt(i)); m && m->Enabled())
          order_.emplace_back(m);
    });
  }
  for (const Ref<StateMachine>& r : order_) {
    StateMachine* m = r.Get();
    // Checked again for each machine, because one that ran earlier in this pass may have disabled
    // or destroyed it.
    if (m != nullptr && m->IsActiveAndEnabled()) m->RunPass(*this);
  }
}

}  // namespace orbitkit
