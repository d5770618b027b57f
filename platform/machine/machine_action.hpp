#pragma once
// The base of state actions, and the registry that lets scene files name them.
//
// A state machine (state_machine.hpp) owns its actions for its whole life. It makes each one
// with its constructor and then calls ActionReset, which gives the parameters their defaults,
// before a scene file's values are applied; ActionReset is not called again at run time. While
// the machine runs:
//   ActionEnter   each time the action's state becomes active, in list order;
//   ActionTick    once per rendered frame (after every frame moment, before late frame, also at
//                 time scale 0; never per physics step) while the state stays active and the
//                 action has not finished; first on the frame after the entry;
//   ActionExit    when the state is left, for every action entered in that activation.
// ActionFinish stops the ticks until the state is entered again; it neither leaves the state nor
// cancels events sent later in the same call. Events sent during one call are collected, and
// once the call returns the first that matches a transition of the active state is taken (the
// others are dropped). Private members are working state: they persist from one entry to the
// next unless the action rebuilds them on entry.
//
// An action class describes itself once with an ActionBuilder inside its Describe: its scene
// name, editor category and tooltip, and each parameter (a stored field) with its tooltip,
// editor section and whether the machine requires it (a scene file that leaves a required
// parameter unset does not load). RegisterAction<T>() makes the name known to scene files.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/machine_params.hpp"
#include "platform/scene/object.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class StateMachine;

class MachineAction : public Object {
 public:
  ~MachineAction() override = default;

  virtual void ActionReset() {}
  virtual void ActionEnter() {}
  virtual void ActionTick() {}
  virtual void ActionExit() {}

  bool IsFinished() const { return finished_; }
  // The machine that owns the action; throws NullReferenceError outside a machine.
  StateMachine& ActionMachine() const;
  // The machine's object.
  GameObject& Owner() const;

 protected:
  MachineAction() = default;

  void ActionFinish() { finished_ = true; }
  // Collects `event` for the transition test after the current call; unset: nothing.
  void MachineSendEvent(const MachineEventRef& event);
  // Writes `text` at error level, tied to the machine, its object, state and this action.
  void ActionLogError(std::string_view text) const;
  void ActionLogWarning(std::string_view text) const;

 private:
  friend class StateMachine;
  StateMachine* machine_ = nullptr;
  int state_ = -1;
  int index_ = -1;
  bool finished_ = false;
};

struct ActionParamInfo {
  std::string name;
  bool required = false;
  std::string tooltip = {};
  std::string section = {};  // the editor's heading above the parameter; empty for none
};

struct ActionInfo {
  const TypeInfo* type = nullptr;
  std::string category;  // empty for none
  std::string tooltip;
  std::vector<ActionParamInfo> params;
  // A new action, constructed and reset.
  std::function<std::unique_ptr<MachineAction>()> create;

  const std::string& Name() const { return type->Name(); }
  const ActionParamInfo* FindParam(std::string_view name) const {
    for (const ActionParamInfo& p : params)
      if (p.name == name) return &p;
    return nullptr;
  }
};

class ActionRegistry {
 public:
  static void Add(const ActionInfo& info);
  static const ActionInfo* Find(std::string_view name);
  // The description of `action`'s dynamic type, when it was registered.
  static const ActionInfo* Of(const MachineAction& action);
};

template <class T>
ActionInfo& ActionInfoOf() {
  static ActionInfo info;
  return info;
}

// Used inside `static void Describe(TypeBuilder<T>&)` of an action class T.
template <class T>
class ActionBuilder {
 public:
  class ParamBuilder {
   public:
    ParamBuilder(ActionInfo& info, std::size_t index) : info_(info), index_(index) {}
    ParamBuilder& Required() {
      info_.params[index_].required = true;
      return *this;
    }
    ParamBuilder& Tooltip(std::string text) {
      info_.params[index_].tooltip = std::move(text);
      return *this;
    }
    ParamBuilder& Section(std::string heading) {
      info_.params[index_].section = std::move(heading);
      return *this;
    }

   private:
    ActionInfo& info_;
    std::size_t index_;
  };

  ActionBuilder(TypeBuilder<T>& type, std::string name) : type_(type), info_(ActionInfoOf<T>()) {
    type_.Name(std::move(name));
    info_.params.clear();
  }
  ActionBuilder& Category(std::string category) {
    info_.category = std::move(category);
    return *this;
  }
  ActionBuilder& Tooltip(std::string text) {
    info_.tooltip = std::move(text);
    return *this;
  }
  template <class M>
  ParamBuilder Param(std::string name, M T::*member) {
    type_.Field(name, member);
    info_.params.push_back(ActionParamInfo{std::move(name)});
    return ParamBuilder(info_, info_.params.size() - 1);
  }

 private:
  TypeBuilder<T>& type_;
  ActionInfo& info_;
};

template <class T>
void RegisterAction() {
  static_assert(std::is_base_of_v<MachineAction, T>);
  ActionInfo& info = ActionInfoOf<T>();
  info.type = &TypeOf<T>();  // runs T::Describe, which fills the rest
  info.create = [] {
    std::unique_ptr<MachineAction> a = std::make_unique<T>();
    a->ActionReset();
    return a;
  };
  ActionRegistry::Add(info);
}

}  // namespace orbitkit
