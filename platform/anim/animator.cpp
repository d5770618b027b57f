/*
 * Plays state machines: each layer of a bound controller has one current state and a time in it,
 * and named parameters steer the moves between states. Once per frame `AnimatorSystem` updates the
 * enabled animators; each layer in turn moves its time on, sends the events it passed to the game
 * object, then tries its transitions. Event receivers may disable or rebind the animator in
 * mid-update, so the `bindings_` counter is compared after every send. Queries bind lazily through
 * `Bound`, so they work before the first update.
 */
#include "platform/anim/animator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/scene/engine.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Turns of a looping state that one advance sends events for, at most (a huge delta on a short
// state would otherwise send them without end).
constexpr int kMaxTurnsPerAdvance = 100;

// Static, because the name getters return a reference that must outlive the call.
const std::string& NoName() {
  static const std::string none;
  return none;
}

}  // namespace

// Compares the state's own name only; a name with its layer in front, as hashed in `fullPathHash`,
// does not match.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  return Animator::StringToHash(stateName) == shortNameHash;
}

// 32-bit FNV-1a, with the multiplication wrapping in unsigned arithmetic. Going through `uint8_t`
// gives bytes above 127 the same hash whether `char` is signed or not. States are looked up by
// this value, so changing it breaks any hash stored elsewhere.
std::int32_t Animator::StringToHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<std::int32_t>(h);
}

void Animator::Describe(TypeBuilder<Animator>& t) {
  t.Name("Animator");
  t.Field("controller", &Animator::controller_);
}

// ---------------------------------------------------------------------------------------------
// Binding

const AnimatorController* Animator::Bound() const {
  EnsureBound();
  return bound_.Get();
}

// Rebuilds the run state when `controller_` differs from what was bound, or when the bound
// controller has gone while its layers are still held. With no controller and no layers there is
// nothing to do. It is const because the getters call it, and it leaves `bindings_` alone: only
// `Rebind` counts.
void Animator::EnsureBound() const {
  if (bound_ == controller_ && (bound_.Get() != nullptr || layers_.empty())) return;
  bound_ = controller_;
  layers_.clear();
  values_.clear();
  const AnimatorController* c = bound_.Get();
  if (c == nullptr) return;
  for (const AnimatorControllerLayer& layer : c->Layers()) {
    LayerRun run;
    // Finds the default state by name; with duplicate names the last one wins, and with no match
    // `run.state` keeps its initial value.
    for (std::size_t i = 0; i < layer.states.size(); ++i)
      if (layer.states[i].name == layer.defaultState) run.state = static_cast<int>(i);
    layers_.push_back(run);
  }
  for (const AnimatorControllerParameter& p : c->Parameters())
    values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

// Giving the same controller again still restarts every layer and resets every parameter.
void Animator::Controller(Ref<AnimatorController> controller) {
  controller_ = controller;
  Rebind();
}

// Clearing `bound_` first forces `EnsureBound` to rebuild even for an unchanged controller. The
// new count tells an `Update` already on the stack that its layer and state references are stale.
void Animator::Rebind() {
  bound_ = nullptr;
  layers_.clear();
  values_.clear();
  ++bindings_;
  EnsureBound();
}

void Animator::OnEnable() {
  GetScene().System<AnimatorSystem>().Add(*this);
  // The first enable keeps what was set before it, such as a parameter or a `Play`; each later
  // enable starts again from the defaults.
  if (enabledBefore_) Rebind();
  enabledBefore_ = true;
}

void Animator::OnDisable() {
  if (auto* system = GetScene().FindSystem<AnimatorSystem>()) system->Remove(*this);
}

// ---------------------------------------------------------------------------------------------
// Layers and states

int Animator::LayerCount() const {
  const AnimatorController* c = Bound();
  // The smaller of the two sizes, so that an index below it is valid both in `layers_` and in the
  // controller's list, should the controller have changed since binding.
  return c == nullptr ? 0 : static_cast<int>(std::min(layers_.size(), c->Layers().size()));
}

const std::string& Animator::GetLayerName(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return NoName();
  return Bound()->Layers()[static_cast<std::size_t>(layer)].name;
}

const std::string& Animator::CurrentStateName(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return NoName();
  const auto& states = Bound()->Layers()[static_cast<std::size_t>(layer)].states;
  const auto state = static_cast<std::size_t>(layers_[static_cast<std::size_t>(layer)].state);
  // A negative state turns into a huge unsigned value, so this one test covers both ends.
  return state < states.size() ? states[state].name : NoName();
}

// Throws for a bad layer, unlike the name getters, which return an empty name; without a
// controller every layer is bad. If the layer has no valid state, only `normalizedTime` is filled
// in.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount())
    throw std::out_of_range("animator layer " + std::to_string(layer) + " is outside 0.." +
                            std::to_string(LayerCount() - 1));
  const AnimatorControllerLayer& l = Bound()->Layers()[static_cast<std::size_t>(layer)];
  const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  AnimatorStateInfo info;
  info.normalizedTime = run.time;
  if (static_cast<std::size_t>(run.state) < l.states.size()) {
    const AnimatorState& s = l.states[static_cast<std::size_t>(run.state)];
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash(l.name + "." + s.name);
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
  }
  return info;
}

// Needs a valid layer from its caller. With equal names or hashes the first state wins.
int Animator::FindState(int layer, std::int32_t hash) const {
  const auto& states = Bound()->Layers()[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (StringToHash(states[i].name) == hash) return static_cast<int>(i);
  return -1;
}

bool Animator::HasState(int layer, std::int32_t stateNameHash) const {
  return layer >= 0 && layer < LayerCount() && FindState(layer, stateNameHash) >= 0;
}

void Animator::Play(std::int32_t stateNameHash, int layer, float normalizedTime) {
  const int count = LayerCount();
  int state = -1;
  // A negative layer means the first layer that has the state. The loop still increments after a
  // find, hence the decrement: found on layer 1, `layer` leaves the loop as 2 and goes back to 1.
  if (layer < 0) {
    for (layer = 0; layer < count && state < 0; ++layer)
      state = FindState(layer, stateNameHash);
    --layer;
  } else if (layer < count) {
    state = FindState(layer, stateNameHash);
  }
  if (state < 0) {
    Log::Warning("Animator on '{}': no state with the hash {} on layer {}", GetGameObject().Name(),
                 stateNameHash, layer);
    return;
  }
  // Takes effect at once, without a transition and without consuming triggers. `bindings_` stays
  // as it is, so a `Play` from an event receiver does not stop the running update.
  layers_[static_cast<std::size_t>(layer)] = {state, normalizedTime};
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

// ---------------------------------------------------------------------------------------------
// Parameters

int Animator::ParameterCount() const {
  const AnimatorController* c = Bound();
  return c == nullptr ? 0 : static_cast<int>(std::min(values_.size(), c->Parameters().size()));
}

const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
  static const std::vector<AnimatorControllerParameter> none;
  const AnimatorController* c = Bound();
  return c == nullptr ? none : c->Parameters();
}

// Returns -1 for a missing name or a wrong type; getters then give 0 or false and setters do
// nothing. `orTrigger` lets the bool accessors reach triggers too. The warning comes once per name
// on this animator, whatever the type asked for, so per-frame calls don't flood the log.
int Animator::Index(std::string_view name, Type type, bool orTrigger) const {
  const AnimatorController* c = Bound();
  const int i = c == nullptr ? -1 : c->FindParameter(name);
  if (i >= 0 && i < ParameterCount()) {
    const Type t = c->Parameters()[static_cast<std::size_t>(i)].type;
    if (t == type || (orTrigger && t == Type::Trigger)) return i;
  }
  if (warned_.find(name) == warned_.end()) {
    warned_.emplace(name);
    Log::Warning("Animator on '{}': no {} parameter named \"{}\"", GetGameObject().Name(),
                 EnumName(type), name);
  }
  return -1;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Index(name, Type::Float, false);
  return i < 0 ? 0.0f : values_[static_cast<std::size_t>(i)].f;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const int i = Index(name, Type::Float, false); i >= 0)
    values_[static_cast<std::size_t>(i)].f = value;
}

std::int32_t Animator::GetInteger(std::string_view name) const {
  const int i = Index(name, Type::Int, false);
  return i < 0 ? 0 : values_[static_cast<std::size_t>(i)].i;
}

void Animator::SetInteger(std::string_view name, std::int32_t value) {
  if (const int i = Index(name, Type::Int, false); i >= 0)
    values_[static_cast<std::size_t>(i)].i = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Index(name, Type::Bool, true);
  return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const int i = Index(name, Type::Bool, true); i >= 0)
    values_[static_cast<std::size_t>(i)].b = value;
}

// The trigger stays set until a transition with a condition on it is taken, or until it is reset
// by hand or by a rebind.
void Animator::SetTrigger(std::string_view name) {
  if (const int i = Index(name, Type::Trigger, false); i >= 0)
    values_[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (const int i = Index(name, Type::Trigger, false); i >= 0)
    values_[static_cast<std::size_t>(i)].b = false;
}

// ---------------------------------------------------------------------------------------------
// Advancing

void Animator::Update(float deltaTime) {
  const std::uint32_t binding = bindings_;
  const int count = LayerCount();
  for (int layer = 0; layer < count; ++layer) {
    Advance(layer, deltaTime * speed_);
    // After a rebind or a disable `count` and the remaining layers no longer belong to this
    // update.
    if (bindings_ != binding || !IsActiveAndEnabled()) return;
  }
}

void Animator::Advance(int layer, float delta) {
  const auto& states = Bound()->Layers()[static_cast<std::size_t>(layer)].states;
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  if (static_cast<std::size_t>(run.state) >= states.size()) return;
  const AnimatorState& s = states[static_cast<std::size_t>(run.state)];
  const float before = run.time;
  // Time is counted in lengths of the state and never wrapped: with length 2 and speed 1, a delta
  // of 0.5 adds 0.25, and 2.25 is a quarter into the third turn of a loop.
  run.time += delta * s.speed / s.length;
  // On false, `run` and `s` may refer to cleared data and must not be touched again.
  if (!SendEvents(layer, before, run.time)) return;
  TryTransitions(layer);
}

// Sends the events of the current state whose times lie in [before, after), turn by turn and in
// time order within a turn (ties in list order). False when the animator stopped or was rebound
// on the way.
bool Animator::SendEvents(int layer, float before, float after) {
  // A paused or backward advance sends nothing; written this way, a NaN time also ends here.
  if (!(after > before)) return true;
  const std::uint32_t binding = bindings_;
  const auto& l = Bound()->Layers()[static_cast<std::size_t>(layer)];
  const AnimatorState& s = l.states[static_cast<std::size_t>(layers_[layer].state)];
  if (s.events.empty()) return true;
  const float firstTurn = s.loop ? std::floor(before) : 0.0f;
  const float lastTurn =
      s.loop ? std::min(std::floor(after), firstTurn + kMaxTurnsPerAdvance) : 0.0f;
  for (float turn = firstTurn; turn <= lastTurn; turn += 1.0f) {
    // Shifts the window into the turn's own time. From 0.9 to 1.2 on a loop, turn 0 looks at [0.9,
    // 1.2) and turn 1 at [-0.1, 0.2), so an event at 0.95 goes out before one at 0.1.
    const float from = before - turn, to = after - turn;
    float lastTime = -std::numeric_limits<float>::infinity();
    std::size_t lastIndex = 0;
    bool any = false;
    // Each pass picks the earliest event after the last one sent, by time and then index, so the
    // list needs neither sorting nor a copy. Times 0.5, 0.2, 0.5 go out as index 1, 0, 2.
    for (;;) {
      const AnimatorEvent* next = nullptr;
      std::size_t nextIndex = 0;
      for (std::size_t i = 0; i < s.events.size(); ++i) {
        const AnimatorEvent& e = s.events[i];
        if (!(e.time >= from && e.time < to)) continue;
        const bool afterLast = !any || e.time > lastTime || (e.time == lastTime && i > lastIndex);
        if (afterLast && (next == nullptr || e.time < next->time)) {
          next = &e;
          nextIndex = i;
        }
      }
      if (next == nullptr) break;
      any = true;
      lastTime = next->time;
      lastIndex = nextIndex;
      // The receiver may change the controller: send copies.
      const std::string operation = next->operation;
      const Value argument = next->argument;
      GetGameObject().SendMessage(operation, argument);
      // Must come before the next look at `s.events`, since the receiver may have released the
      // controller that owns them.
      if (bindings_ != binding || !IsActiveAndEnabled() || Bound() == nullptr) return false;
    }
  }
  return true;
}

bool Animator::Holds(const AnimatorCondition& c) const {
  const int i = Bound()->FindParameter(c.parameter);
  // An unknown parameter fails every mode, `IfNot` included, and without a warning.
  if (i < 0 || i >= ParameterCount()) return false;
  const ParameterValue& v = values_[static_cast<std::size_t>(i)];
  const Type type = Bound()->Parameters()[static_cast<std::size_t>(i)].type;
  const float number = type == Type::Int ? static_cast<float>(v.i) : v.f;
  switch (c.mode) {
    case Mode::If:
      return v.b;
    case Mode::IfNot:
      return !v.b;
    case Mode::Greater:
      return number > c.threshold;
    case Mode::Less:
      return number < c.threshold;
    case Mode::Equals:
      return static_cast<float>(v.i) == c.threshold;
    case Mode::NotEqual:
      return static_cast<float>(v.i) != c.threshold;
  }
  return false;
}

// Takes at most one transition per advance, the first in list order that qualifies. One with no
// conditions needs only its exit time, or nothing at all if it has none.
void Animator::TryTransitions(int layer) {
  const AnimatorController& c = *Bound();
  const AnimatorControllerLayer& l = c.Layers()[static_cast<std::size_t>(layer)];
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  const std::string& current = l.states[static_cast<std::size_t>(run.state)].name;
  for (const AnimatorTransition& t : l.transitions) {
    // `run.time` does not wrap, so an exit time of 0.75 on a loop is also met at 1.1.
    if (t.from != current || (t.hasExitTime && !(run.time >= t.exitTime))) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [&](const AnimatorCondition& cond) { return Holds(cond); }))
      continue;
    int to = -1;
    for (std::size_t i = 0; i < l.states.size(); ++i)
      if (l.states[i].name == t.to) to = static_cast<int>(i);
    if (to < 0) continue;  // a controller built in code may name a missing state
    // Triggers are consumed only here, once the target is known to exist, so a refused transition
    // leaves them set. Layers share the parameters: a trigger used by layer 0 is already off for
    // layer 1 in the same update. `p` needs no check, as `Holds` has just found every one of these
    // parameters.
    for (const AnimatorCondition& cond : t.conditions) {
      const int p = c.FindParameter(cond.parameter);
      if (c.Parameters()[static_cast<std::size_t>(p)].type == Type::Trigger)
        values_[static_cast<std::size_t>(p)].b = false;
    }
    // The new state starts at 0; time run past the exit point is not carried over.
    run = {to, 0.0f};
    return;
  }
}

// ---------------------------------------------------------------------------------------------

void AnimatorSystem::Add(Animator& animator) {
  // An animator is listed once, however often it is added.
  const Ref<Animator> ref(animator);
  if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end())
    animators_.push_back(ref);
}

void AnimatorSystem::Remove(Animator& animator) {
  const auto it = std::find(animators_.begin(), animators_.end(), Ref<Animator>(animator));
  if (it != animators_.end()) animators_.erase(it);
}

void AnimatorSystem::AfterFrameMoments() {
  // Works on a copy, because event receivers can enable or disable animators and so change
  // `animators_` during the loop. One added meanwhile first runs next frame; one destroyed or
  // disabled meanwhile is skipped by the test below.
  running_.assign(animators_.begin(), animators_.end());
  const float delta = scene_.GetEngine().GetTime().DeltaTime();
  for (const Ref<Animator>& r : running_) {
    Animator* a = r.Get();
    if (a == nullptr || !a->IsActiveAndEnabled()) continue;
    RunMoment(*a, "animator update", [&] { a->Update(delta); });
  }
}

}  // namespace orbitkit
