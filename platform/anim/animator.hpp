#pragma once
// The animator: runs an animator controller (animator_controller.hpp) on its object.
//
// Run time, per layer: the current state and its normalised time (0 at the state's start, 1 at
// its end; it keeps growing past 1, a looping state starting over at each whole number). Every
// frame, after the frame moments and the state machines' tick and before the late-frame
// moments, each enabled animator on an active object advances, in the order the animators were
// enabled: per layer, the normalised time grows by frame delta (game time) · Speed() · the
// state's speed / the state's length; the state's timed events passed on the way are sent, in
// time order (a looping state's in every turn, a non-looping state's once; none while time runs
// backwards); then the first of the current state's transitions (in the controller's order)
// whose conditions hold is taken: the new state starts at time 0, and is first advanced in the
// next frame. An event that disables the animator ends its advance there.
//
// Parameters are read and set by name. A Trigger is a Bool that transitions consume; GetBool
// reads a trigger's value. A name the controller doesn't have, or a parameter of another type,
// is ignored with one warning per name; its reads give 0 or false.
//
// Enable and disable: the state survives a disable, and the first enable keeps what was set
// before it; every later enable starts over from the controller's defaults (Rebind: each
// layer's default state at time 0, every parameter at its default), as if the animator were new.
// Speed() is kept.
//
// Names are identified by a stable 32-bit hash (StringToHash: FNV-1a of the UTF-8 bytes). Without
// a controller an animator has no layers and no parameters. Headless runs animate the same way;
// the player draws nothing for an animator.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_system.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

struct AnimatorStateInfo {
  std::int32_t shortNameHash = 0;  // StringToHash(state name)
  std::int32_t fullPathHash = 0;   // StringToHash(layer name + "." + state name)
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds
  float speed = 1.0f;   // the state's own
  bool loop = false;

  bool IsName(std::string_view stateName) const;
};

class Animator : public Component {
 public:
  static std::int32_t StringToHash(std::string_view name);

  // The controller (none by default); setting one starts it from its defaults.
  Ref<AnimatorController> Controller() const { return controller_; }
  void Controller(Ref<AnimatorController> controller);
  // Playback speed of every layer (1 by default); run-time state, not stored.
  float Speed() const { return speed_; }
  void Speed(float speed) { speed_ = speed; }

  int LayerCount() const;
  const std::string& GetLayerName(int layer) const;
  // Throws std::out_of_range for a layer outside 0..LayerCount()-1.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  const std::string& CurrentStateName(int layer) const;

  int ParameterCount() const;
  // The controller's parameters in order (empty without a controller).
  const std::vector<AnimatorControllerParameter>& Parameters() const;
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  std::int32_t GetInteger(std::string_view name) const;
  void SetInteger(std::string_view name, std::int32_t value);
  bool GetBool(std::string_view name) const;  // Bool or Trigger
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Makes the state with that name hash current on `layer` (-1: the first layer that has it) at
  // `normalizedTime`, at once; no events of the skipped time are sent. A hash that no state of
  // the layer has changes nothing, with a warning in the log.
  void Play(std::int32_t stateNameHash, int layer = -1, float normalizedTime = 0.0f);
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
  bool HasState(int layer, std::int32_t stateNameHash) const;

  // Back to the controller's defaults (see above).
  void Rebind();
  // One advance by `deltaTime` seconds of game time (the engine calls it every frame).
  void Update(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Animator>& t);

 private:
  struct LayerRun {
    int state = 0;
    float time = 0.0f;
  };
  struct ParameterValue {
    float f = 0.0f;
    std::int32_t i = 0;
    bool b = false;
  };
  const AnimatorController* Bound() const;
  void EnsureBound() const;
  int Index(std::string_view name, AnimatorControllerParameterType type, bool orTrigger) const;
  int FindState(int layer, std::int32_t hash) const;
  void Advance(int layer, float delta);
  bool SendEvents(int layer, float before, float after);
  bool Holds(const AnimatorCondition& c) const;
  void TryTransitions(int layer);

  Ref<AnimatorController> controller_;
  float speed_ = 1.0f;
  bool enabledBefore_ = false;
  // Run time, made from the controller when first needed.
  mutable Ref<AnimatorController> bound_;
  mutable std::vector<LayerRun> layers_;
  mutable std::vector<ParameterValue> values_;
  mutable std::set<std::string, std::less<>> warned_;
  std::uint32_t bindings_ = 0;  // grows with every rebinding (an event may cause one)
};

// Advances the scene's enabled animators after the frame moments (Scene::System).
class AnimatorSystem final : public SceneSystem {
 public:
  // After the state machines, so that a parameter they set shows in the same frame.
  static constexpr int kOrder = 500;
  explicit AnimatorSystem(Scene& scene) : scene_(scene) {}
  int Order() const override { return kOrder; }
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void AfterFrameMoments() override;

 private:
  Scene& scene_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animator>> running_;  // the list as one pass began; storage kept
};

}  // namespace orbitkit
