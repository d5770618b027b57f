// A machine's definition: deep copies, look-ups, the checks shared by scene loading and the
// runtime's start, and the action registry.
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/machine/state_machine.hpp"

namespace orbitkit {

// ---------------------------------------------------------------------------------------------
// Registry

namespace {
std::unordered_map<std::string, const ActionInfo*>& Actions() {
  static std::unordered_map<std::string, const ActionInfo*> actions;
  return actions;
}
}  // namespace

// The registry keeps the pointer, not a copy, so `info` must outlive every look-up. A second Add
// under the same name replaces the first.
void ActionRegistry::Add(const ActionInfo& info) {
  Actions()[info.Name()] = &info;
}

const ActionInfo* ActionRegistry::Find(std::string_view name) {
  auto it = Actions().find(std::string(name));
  return it == Actions().end() ? nullptr : it->second;
}

// Looks the action up by its type's name, then compares TypeInfo pointers, so a type that merely
// shares its name with a registered one yields nullptr instead of the wrong ActionInfo.
const ActionInfo* ActionRegistry::Of(const MachineAction& action) {
  const TypeInfo* type = TypeInfo::Of(action);
  if (type == nullptr) return nullptr;
  const ActionInfo* info = Find(type->Name());
  return info != nullptr && info->type == type ? info : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Copies and look-ups

namespace {
// Makes a fresh action through the registered factory and assigns its described fields one by one.
// Whatever an action holds outside its Fields() keeps the value create() gave it, so state that
// must survive a copy has to be a described field.
std::unique_ptr<MachineAction> Clone(const MachineAction& original) {
  const ActionInfo* info = ActionRegistry::Of(original);
  if (info == nullptr)
    throw std::logic_error("a state action whose type is not registered can't be copied");
  std::unique_ptr<MachineAction> copy = info->create();
  // Cast takes a mutable action, hence the const_cast; the result is held as const void* and is
  // only read from.
  const void* from = info->type->Cast(const_cast<MachineAction&>(original));
  void* to = info->type->Cast(*copy);
  for (const FieldInfo& f : info->type->Fields())
    f.assign(from, to);
  return copy;
}
}  // namespace

MachineDefinition& MachineDefinition::operator=(const MachineDefinition& other) {
  // Self-assignment would clone every action only to replace itself, and pointers to the old
  // actions would dangle.
  if (this == &other) return *this;
  name = other.name;
  startState = other.startState;
  events = other.events;
  variables = other.variables;
  // Built aside and moved in at the end, so the old states and their actions stay in place until
  // every Clone has succeeded.
  std::vector<MachineState> copies;
  copies.reserve(other.states.size());
  for (const MachineState& s : other.states) {
    MachineState& c = copies.emplace_back(s.name);
    // Transitions carry their resolved indexes along. These still fit, because states and events
    // are copied in the same order, and Start resolves them again anyway.
    c.transitions = s.transitions;
    for (const auto& a : s.actions)
      c.actions.push_back(Clone(*a));
  }
  states = std::move(copies);
  return *this;
}

// Exact match, first one wins: if two states share a name, the later one can't be reached by name.
// Returns -1 when there is none.
int MachineDefinition::FindState(std::string_view state) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

// The runtime's own FINISHED gets the index just past the declared events: with 3 events they are
// 0 to 2 and FINISHED is 3. StateMachine sizes its taken counts and raises FINISHED by this same
// rule.
int MachineDefinition::FindEvent(std::string_view event) const {
  for (std::size_t i = 0; i < events.size(); ++i)
    if (events[i] == event) return static_cast<int>(i);
  return event == kFinishedEvent ? static_cast<int>(events.size()) : -1;
}

int MachineDefinition::FindVariable(std::string_view variable) const {
  for (std::size_t i = 0; i < variables.size(); ++i)
    if (variables[i].name == variable) return static_cast<int>(i);
  return -1;
}

// Only object and object array variables can hold references, so the other kinds are skipped.
// Action fields are all offered to the visitor; a parameter then shows its own slot, while a
// variable it is bound to is covered by the first loop.
void MachineDefinition::VisitReferences(FieldVisitor& visitor) {
  for (MachineVariable& v : variables) {
    if (auto* o = std::get_if<Ref<GameObject>>(&v.value)) VisitValue("value", *o, visitor);
    if (auto* a = std::get_if<ObjectArray>(&v.value)) VisitValue("value", *a, visitor);
  }
  for (MachineState& s : states)
    for (const auto& a : s.actions)
      if (const TypeInfo* type = TypeInfo::Of(*a))
        for (const FieldInfo& f : type->Fields())
          f.visit(type->Cast(*a), visitor);
}

// ---------------------------------------------------------------------------------------------
// Checks

namespace {

// Visits one action's parameters, checking (and attaching) each.
class ParamChecker final : public FieldVisitor {
 public:
  // Keeps `problem` and `ok` by reference, so a checker must not outlive the Resolve call that
  // made it. `info` may be nullptr for an unregistered action: its parameters are still checked,
  // but none counts as required.
  ParamChecker(MachineDefinition& d, const ActionInfo* info, bool attach, GameObject* owner,
               MachineSite site, const MachineProblemSink& problem, bool& ok)
      : d_(d),
        info_(info),
        attach_(attach),
        owner_(owner),
        site_(std::move(site)),
        problem_(problem),
        ok_(ok) {}

  void VisitExtension(std::string_view name, ExtensionValue& value) override {
    const std::string param = ParamName(name);
    const bool required = Required(name);
    if (auto* p = dynamic_cast<MachineParam*>(&value)) {
      CheckParam(param, required, *p);
    } else if (auto* e = dynamic_cast<MachineEventRef*>(&value)) {
      CheckEvent(param, required, *e);
    }
  }
  // lists_ holds the full path of each open list, so the innermost entry is enough to name an
  // element: inside "values" an element "2" becomes "values[2]", and a list within it extends that
  // path.
  void VisitList(std::string_view name, ListSlot& list) override {
    lists_.push_back(ParamName(name));
    for (std::size_t i = 0; i < list.Size(); ++i)
      list.VisitElement(i, *this);
    lists_.pop_back();
  }

 private:
  std::string ParamName(std::string_view name) const {
    if (lists_.empty()) return std::string(name);
    return fmt::format("{}[{}]", lists_.back(), name);
  }
  // Only top-level parameters are marked; elements of a list are not each required.
  bool Required(std::string_view name) const {
    if (!lists_.empty() || info_ == nullptr) return false;
    const ActionParamInfo* p = info_->FindParam(name);
    return p != nullptr && p->required;
  }
  // Works on a copy of site_, so one action's problems each carry their own parameter name. ok_
  // refers to the flag that Resolve returns.
  void Report(const std::string& param, std::string message) {
    ok_ = false;
    MachineSite site = site_;
    site.part = MachineSite::Part::Param;
    site.param = param;
    problem_(site, std::move(message));
  }
  void CheckParam(const std::string& param, bool required, MachineParam& p) {
    // Detached before any check, so every early return below leaves the parameter on its own slot,
    // and a run without `attach` also removes bindings from an earlier start.
    p.Detach();
    switch (p.GetSource()) {
      case MachineParam::Source::Unset:
        if (required) Report(param, "this parameter is required");
        return;
      case MachineParam::Source::Constant:
        return;
      case MachineParam::Source::Owner:
        // The cast holds because only VarParam::Owner sets this source, and it exists for object
        // parameters alone. The owner is stored in the parameter's own slot, so reading it needs
        // no variable.
        if (attach_) static_cast<SceneObjectVar&>(p).AttachOwner(owner_);
        return;
      case MachineParam::Source::Variable:
        break;
    }
    const int v = d_.FindVariable(p.VariableName());
    if (v < 0) {
      Report(param, fmt::format("no variable \"{}\"", p.VariableName()));
      return;
    }
    const VarKind kind = d_.variables[static_cast<std::size_t>(v)].Kind();
    // This check must come before Attach: a bound parameter reads with std::get for its own kind,
    // which throws if the variable holds another, such as a bool parameter on a float variable.
    if (kind != p.Kind()) {
      Report(param, fmt::format("the variable \"{}\" holds a {}, this parameter a {}",
                                p.VariableName(), KindName(kind), KindName(p.Kind())));
      return;
    }
    // Attaches the vector and an index rather than the element's address, so the binding survives
    // a reallocation of the vector's storage but not a reordering of the variables.
    if (attach_) p.Attach(&d_.variables, static_cast<std::size_t>(v));
  }
  void CheckEvent(const std::string& param, bool required, MachineEventRef& e) {
    e.Attach(-1);
    if (e.IsUnset()) {
      if (required) Report(param, "this event is required");
      return;
    }
    const int index = d_.FindEvent(e.Name());
    // An index equal to the event count is FINISHED, which FindEvent accepts because transitions
    // may name it; an action may not send it.
    if (index < 0 || index == static_cast<int>(d_.events.size())) {
      Report(param,
             e.Name() == kFinishedEvent
                 ? std::string("\"FINISHED\" is the runtime's own event: actions can't send it")
                 : fmt::format("the machine declares no event \"{}\"", e.Name()));
      return;
    }
    if (attach_) e.Attach(index);
  }

  MachineDefinition& d_;
  const ActionInfo* info_;
  bool attach_;
  GameObject* owner_;
  MachineSite site_;
  const MachineProblemSink& problem_;
  bool& ok_;
  std::vector<std::string> lists_;
};

}  // namespace

// Checks the whole definition and reports every problem instead of stopping at the first; returns
// true if there was none. With `attach`, whatever resolves is attached even when other parts fail,
// so a machine with one bad parameter can still run. Without it, transitions and parameters end up
// unattached.
bool MachineDefinition::Resolve(bool attach, GameObject* owner, const MachineProblemSink& problem) {
  bool ok = true;
  auto report = [&](MachineSite site, std::string message) {
    ok = false;
    problem(site, std::move(message));
  };
  using Part = MachineSite::Part;
  // Holds views into the names themselves, which stay unchanged during the checks. Empty names
  // never enter the set, so two nameless events are reported as nameless, not as duplicates.
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const MachineSite site{Part::Event, static_cast<int>(i)};
    if (events[i].empty())
      report(site, "an event needs a name");
    else if (events[i] == kFinishedEvent)
      report(site, "\"FINISHED\" is the runtime's own event; don't declare it");
    else if (!seen.insert(events[i]).second)
      report(site, fmt::format("the event \"{}\" is declared twice", events[i]));
  }
  // Cleared between groups: a variable may share its name with an event or a state.
  seen.clear();
  for (std::size_t i = 0; i < variables.size(); ++i) {
    const MachineSite site{Part::Variable, static_cast<int>(i)};
    if (variables[i].name.empty())
      report(site, "a variable needs a name");
    else if (!seen.insert(variables[i].name).second)
      report(site, fmt::format("the variable \"{}\" is declared twice", variables[i].name));
  }
  seen.clear();
  for (std::size_t i = 0; i < states.size(); ++i) {
    const MachineSite site{Part::State, static_cast<int>(i)};
    if (states[i].name.empty())
      report(site, "a state needs a name");
    else if (!seen.insert(states[i].name).second)
      report(site, fmt::format("the state \"{}\" is declared twice", states[i].name));
  }
  if (FindState(startState) < 0)
    report(MachineSite{Part::StartState},
           startState.empty() ? std::string("the machine needs a start state")
                              : fmt::format("no state \"{}\" to start in", startState));

  for (std::size_t si = 0; si < states.size(); ++si) {
    MachineState& s = states[si];
    const int state = static_cast<int>(si);
    // One set per state: different states may handle the same event, but a second transition for
    // it within one state is reported. At run time the first one with a valid target wins.
    std::set<std::string_view> handled;
    for (std::size_t ti = 0; ti < s.transitions.size(); ++ti) {
      MachineTransition& t = s.transitions[ti];
      const MachineSite at{Part::TransitionEvent, state, -1, static_cast<int>(ti)};
      // Both indexes are written even when a look-up fails; -1 then marks the transition as one
      // that MatchTransition never picks.
      t.eventIndex = FindEvent(t.event);
      t.target = FindState(t.to);
      if (t.eventIndex < 0)
        report(at, fmt::format("the machine declares no event \"{}\"", t.event));
      else if (!handled.insert(t.event).second)
        report(at, fmt::format("the state has two transitions for \"{}\"", t.event));
      if (t.target < 0)
        report(MachineSite{Part::TransitionTarget, state, -1, static_cast<int>(ti)},
               fmt::format("no state \"{}\" to go to", t.to));
      // A mere check leaves no indexes behind; they were needed only for the tests above.
      if (!attach) t.eventIndex = t.target = -1;
    }
    for (std::size_t ai = 0; ai < s.actions.size(); ++ai) {
      MachineAction& a = *s.actions[ai];
      // `info` tells which parameters are required, `type` gives the fields to walk. An action
      // without type information has no fields to check and is skipped.
      const ActionInfo* info = ActionRegistry::Of(a);
      const TypeInfo* type = TypeInfo::Of(a);
      if (type == nullptr) continue;
      ParamChecker checker(*this, info, attach, owner,
                           MachineSite{Part::Action, state, static_cast<int>(ai)}, problem, ok);
      for (const FieldInfo& f : type->Fields())
        f.visit(type->Cast(a), checker);
    }
  }
  return ok;
}

}  // namespace orbitkit
