#pragma once
// Rockets that home in on a target with a thrust field and leave an explosion field behind.
//
// Rocket:
//   wake     adds a LockOnTo to its object (always, even if one is there) to steer with, finds
//            its rigid body, makes its explosion (a copy of `rocketExplosion`) and finds the
//            Vrellmoor.Timer on it;
//   enable   ResetRocket: inert (None), thrust power 0, steering Down through the rigid body at
//            slerp speed 10, velocity and then angular velocity 0, the explosion switched off at
//            the world origin, the timer's `startTimer` and `alarm` cleared;
//   frame    in LockOn with a target: thrust power 20 and the steering aimed at the target;
//            closer to it than `explodeDistance` (strictly): the timer starts and the rocket
//            switches its own object off;
//   contact begin  (any collision) in LockOn: the same;
//   disable  the explosion moves to the rocket's position and switches on.
// Fire() sets LockOn. Steering Down turns the rocket's up axis toward the target, and the
// thrust field (a ray along the rocket's up axis that starts inside its own collider) pushes
// the rocket along it. The explosion switches on whenever the rocket's object is switched off,
// for whatever reason; the timer runs only when the rocket exploded, so an explosion left by
// switching the rocket off from outside stays on until the rocket's next reset.
// Missing pieces (thrust field, body, explosion template, timer) skip their steps with one error.
//
// RocketExplosion, frame (from the first frame on, with the field and timer on its object):
// its field is on exactly while the timer has not alarmed, and its line display copies the
// scene settings' `toggleVrell` when there are scene settings.

#include <array>
#include <cstdint>

#include "demo/gravity/orientation.hpp"
#include "demo/gravity/timer.hpp"
#include "demo/kit_log.hpp"
#include "gravity/vrell.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

class Rocket final : public orbitkit::Behaviour {
 public:
  enum class RocketState : std::int32_t { None = 0, LockOn = 1 };
  static constexpr float kThrustPower = 20.0f;
  static constexpr float kSteeringSlerpSpeed = 10.0f;

  static void Describe(orbitkit::TypeBuilder<Rocket>& t);

  RocketState _rocketState() const { return rocketState; }
  void _rocketState(RocketState value) { rocketState = value; }
  float ExplodeDistance() const { return explodeDistance; }
  void ExplodeDistance(float value) { explodeDistance = value; }
  orbitkit::Ref<orbitkit::Transform> Target() const { return target; }
  void Target(orbitkit::Ref<orbitkit::Transform> value) { target = value; }
  orbitkit::Ref<Vrell> VrellThrust() const { return vrellThrust; }
  void VrellThrust(orbitkit::Ref<Vrell> value) { vrellThrust = value; }
  orbitkit::Ref<orbitkit::GameObject> RocketExplosion() const { return rocketExplosion; }
  void RocketExplosion(orbitkit::Ref<orbitkit::GameObject> value) { rocketExplosion = value; }
  // Run-time state, for read-outs.
  orbitkit::Ref<LockOnTo> Steering() const { return lockOnTo; }
  orbitkit::Ref<orbitkit::GameObject> Explosion() const { return explosion; }

  void Fire() { rocketState = RocketState::LockOn; }

  void OnWake() override;
  void OnEnable() override { ResetRocket(); }
  void OnFrame() override;
  void OnContactBegin(const orbitkit::ContactReport3D& contact) override;
  void OnDisable() override;

 private:
  friend constexpr auto EnumEntries(RocketState) {
    return std::array{orbitkit::EnumEntry<RocketState>{RocketState::None, "None"},
                      orbitkit::EnumEntry<RocketState>{RocketState::LockOn, "LockOn"}};
  }
  void ResetRocket();
  void Explode();

  RocketState rocketState = RocketState::None;
  float explodeDistance = 2.0f;
  orbitkit::Ref<orbitkit::Transform> target;
  orbitkit::Ref<Vrell> vrellThrust;
  orbitkit::Ref<orbitkit::GameObject> rocketExplosion;
  // Run-time state.
  orbitkit::Ref<LockOnTo> lockOnTo;
  orbitkit::Ref<orbitkit::Rigidbody> rocketRigidbody;
  orbitkit::Ref<orbitkit::GameObject> explosion;
  orbitkit::Ref<Timer> timer;
  orbitkit::demo::MissingPieces missing;
};

class RocketExplosion final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<RocketExplosion>& t) { t.Name("RocketExplosion"); }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  orbitkit::Ref<Vrell> vrell;
  orbitkit::Ref<Timer> timer;
  orbitkit::demo::MissingPieces missing;
};

}  // namespace Vrellmoor
