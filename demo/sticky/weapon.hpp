#pragma once
// Weapon and Weapon2D: the sticky kit's launchers. Each fires the next projectile of its spawn
// pool (Quibbledorn.Spawn) along its own axis when the input button named `inputControl` goes up.
//
// FireArrow: the pool's Spawning with force = the launch axis x `power` (3D: the forward axis;
// 2D: the right axis), torque = 3D: the right axis x `torque`, 2D: (`torque`, 0, 0), and
// `maxAngularVelocity` (3D: the body's spin limit, rad/s; 2D: the starting spin, degrees per
// second).
//
// Weapon (3D):
//   first frame  finds the animator of its own object;
//   frame        when the button went up this frame, sets the animator trigger "Fire";
//   FireArrow    fires, then resets the trigger "Fire". Nothing calls it from the frame: a scene
//                binds it, in the kit's scenes to an InputEventTrigger on the same object (the
//                mouse button and Left Ctrl going up), which comes before the weapon on the
//                object, so that the trigger set after it starts the shot's animation.
// Weapon2D:
//   frame        when the button went up this frame, FireArrow.
// A button name the input doesn't know reads as never pressed (the input says so once). Without
// a pool (or an animator, in 3D) the step that needs it is skipped, with one error in the log.

#include <string>

#include "demo/kit_log.hpp"
#include "demo/sticky/kit_dims.hpp"
#include "demo/sticky/spawn.hpp"
#include "platform/anim/animator.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace Quibbledorn {

template <class D>
class WeaponCore : public orbitkit::Behaviour {
 public:
  const std::string& InputControl() const { return inputControl; }
  void InputControl(std::string value) { inputControl = std::move(value); }
  orbitkit::Ref<Spawn> _spawn() const { return spawn; }
  void _spawn(orbitkit::Ref<Spawn> value) { spawn = value; }
  float Power() const { return power; }
  void Power(float value) { power = value; }
  float Torque() const { return torque; }
  void Torque(float value) { torque = value; }
  float MaxAngularVelocity() const { return maxAngularVelocity; }
  void MaxAngularVelocity(float value) { maxAngularVelocity = value; }

 protected:
  template <class T>
  static void DescribeShared(orbitkit::TypeBuilder<T>& t) {
    t.Field("inputControl", &WeaponCore::inputControl);
    t.Field("spawn", &WeaponCore::spawn);
    t.Field("power", &WeaponCore::power);
    t.Field("torque", &WeaponCore::torque);
    t.Field("maxAngularVelocity", &WeaponCore::maxAngularVelocity);
    t.Setter("InputControl", &WeaponCore::inputControl);
    t.Setter("_spawn", &WeaponCore::spawn);
    t.Setter("Power", &WeaponCore::power);
    t.Setter("Torque", &WeaponCore::torque);
    t.Setter("MaxAngularVelocity", &WeaponCore::maxAngularVelocity);
    t.Operation("FireArrow", &T::FireArrow);
  }
  bool Released() const;
  void Launch();

  orbitkit::demo::MissingPieces missing;

 private:
  std::string inputControl = "Fire1";
  orbitkit::Ref<Spawn> spawn;
  float power = 800.0f;
  float torque = 1600.0f;
  float maxAngularVelocity = 15.0f;
};

class Weapon final : public WeaponCore<Kit3D> {
 public:
  static constexpr const char* kFireTrigger = "Fire";
  static void Describe(orbitkit::TypeBuilder<Weapon>& t);

  void FireArrow();

  void OnFirstFrame() override { animator = GetComponent<orbitkit::Animator>(); }
  void OnFrame() override;

 private:
  orbitkit::Ref<orbitkit::Animator> animator;  // run-time state
};

class Weapon2D final : public WeaponCore<Kit2D> {
 public:
  static void Describe(orbitkit::TypeBuilder<Weapon2D>& t);

  void FireArrow() { Launch(); }

  void OnFrame() override {
    if (Released()) FireArrow();
  }
};

extern template class WeaponCore<Kit3D>;
extern template class WeaponCore<Kit2D>;

}  // namespace Quibbledorn
