/*
 * Runs a rocket from launch to explosion and on to reuse. OnWake gathers the parts, ResetRocket
 * puts them in their starting state on each enable, and OnFrame steers and pushes after Fire.
 * Distance and contact both end in Explode, which switches the object off; OnDisable then brings
 * up the explosion object, where RocketExplosion ties the field to the Timer.
 */
#include "demo/gravity/rocket.hpp"

#include <glm/geometric.hpp>

#include "demo/gravity/scene_settings.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace Vrellmoor {

using orbitkit::Vec3f;

void Rocket::Describe(orbitkit::TypeBuilder<Rocket>& t) {
  t.Name("Rocket");
  t.Field("rocketState", &Rocket::rocketState);
  t.Field("explodeDistance", &Rocket::explodeDistance);
  t.Field("target", &Rocket::target);
  t.Field("vrellThrust", &Rocket::vrellThrust);
  t.Field("rocketExplosion", &Rocket::rocketExplosion);
  t.Setter("_rocketState", &Rocket::rocketState);
  t.Setter("ExplodeDistance", &Rocket::explodeDistance);
  t.Setter("Target", &Rocket::target);
  t.Setter("VrellThrust", &Rocket::vrellThrust);
  t.Setter("RocketExplosion", &Rocket::rocketExplosion);
  t.Operation("Fire", &Rocket::Fire);
}

void Rocket::OnWake() {
  // ResetRocket configures this component on enable, so it has to be added by then.
  lockOnTo = GetGameObject().AddComponent<LockOnTo>();
  rocketRigidbody = GetComponent<orbitkit::Rigidbody>();
  if (rocketExplosion) {
    // One copy is made at wake and reused for later flights: ResetRocket hides it and OnDisable
    // shows it again.
    explosion = GetScene().Instantiate(*rocketExplosion);
    timer = explosion->GetComponent<Timer>();
  }
}

void Rocket::ResetRocket() {
  rocketState = RocketState::None;
  if (vrellThrust) vrellThrust->ForcePower(0.0f);
  if (lockOnTo) {
    lockOnTo->_alignDirection(LockOnTo::AlignDirection::Down);
    lockOnTo->RotationRigidbody(true);
    lockOnTo->SlerpSpeed(kSteeringSlerpSpeed);
  }
  if (rocketRigidbody) {
    rocketRigidbody->Velocity(Vec3f(0.0f));
    rocketRigidbody->AngularVelocity(Vec3f(0.0f));
  }
  if (explosion) {
    explosion->GetTransform().Position(Vec3f(0.0f));
    explosion->SetActive(false);
  }
  if (timer) {
    // An alarm left from the last flight would keep RocketExplosion's field switched off the next
    // time the explosion appears.
    timer->StartTimer(false);
    timer->Alarm(false);
  }
  if (!vrellThrust || !rocketRigidbody || !explosion || !timer)
    missing.Report(*this, "needs a thrust field, a rigid body and an explosion with a timer");
}

void Rocket::OnFrame() {
  if (rocketState != RocketState::LockOn || !target) return;
  if (vrellThrust) vrellThrust->ForcePower(kThrustPower);
  if (lockOnTo) lockOnTo->Target(target);
  if (glm::distance(GetTransform().Position(), target->Position()) < explodeDistance) Explode();
}

void Rocket::OnContactBegin(const orbitkit::ContactReport3D& /*contact*/) {
  // The state test lets a rocket that has not been fired touch things without exploding.
  if (rocketState == RocketState::LockOn) Explode();
}

// Leaves rocketState at LockOn; ResetRocket returns it to None on the next enable.
void Rocket::Explode() {
  if (timer) timer->StartTimer(true);
  GetGameObject().SetActive(false);
}

void Rocket::OnDisable() {
  if (!explosion) return;
  // The move comes before the switch-on, so the explosion does not become active at the world
  // origin, where ResetRocket left it.
  explosion->GetTransform().Position(GetTransform().Position());
  explosion->SetActive(true);
}

// --- RocketExplosion ----------------------------------------------------------------------------

void RocketExplosion::OnFirstFrame() {
  vrell = GetComponent<Vrell>();
  timer = GetComponent<Timer>();
}

void RocketExplosion::OnFrame() {
  if (!vrell || !timer) {
    missing.Report(*this, "needs a Vrell and a Vrellmoor.Timer on its object");
    return;
  }
  // The alarm is read anew each frame, so clearing it turns the field back on without a call from
  // the rocket.
  vrell->Enable(!timer->Alarm());
  if (const orbitkit::Ref<SceneSettings> settings = SceneSettings::Instance())
    vrell->_drawGravityProperties().DrawGravityForce(settings->ToggleVrell());
}

}  // namespace Vrellmoor
