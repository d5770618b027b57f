// The gun's modes and buttons, its icons, and the rocket's explosion rules, on hand-made scenes.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "demo/gravity/gun.hpp"
#include "demo/gravity/rocket.hpp"
#include "demo/gravity/spawn.hpp"
#include "demo/gravity/timer.hpp"
#include "demo/kit_scene.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell_size_by_raycast.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/graphics.hpp"

namespace orbitkit::testing {
namespace {

using Vrellmoor::Gun;
using Vrellmoor::Vrell;
using GunType = Gun::GunType;

// Each test builds a small scene, sets a mode or a position, presses keys, runs frames of 0.02 s
// and reads back what the gun or rocket did to its force field. The gun fixture wires an inactive
// gun to a muzzle field, an animator and two bullet pools, and Start() then switches it on, so a
// mode set before that call is in place for the first frame. The rocket fixture likewise builds
// its rocket switched off, then gives it a thrust field, a target and a blast template. Keys stay
// held until released, so the number of frames between a press and a check matters.
class GunTest : public KitTest {
 protected:
  GunTest() {
    controller = &scene.CreateAsset<AnimatorController>("gun");
    AnimatorControllerParameter shooting;
    shooting.name = "isShooting";
    shooting.type = AnimatorControllerParameterType::Bool;
    controller->Parameters().push_back(shooting);
    GameObject& holder = Object("gun");
    // Switched off while its parts are added, so that the gun doesn't start before its muzzle and
    // pools are set.
    holder.SetActive(false);
    gun = &holder.AddComponent<Gun>();
    holder.AddComponent<Animator>().Controller(*controller);
    GameObject& muzzle = Object("muzzle", Vec3f(0), &holder);
    field = &muzzle.AddComponent<Vrell>();
    muzzle.AddComponent<Vrellmoor::Vrell_SizeByRaycast>();
    gun->VrellGameObject(muzzle);
    positive = &Pool("positive", 30.0f);
    negative = &Pool("negative", 30.0f);
    gun->SpawnPosBullet(*positive);
    gun->SpawnNegBullet(*negative);
  }
  // A pool of two bullets, each with a field of `power`.
  Vrellmoor::Spawn& Pool(const std::string& name, float power) {
    // The template itself is switched off, so only the pool's copies can be in play.
    GameObject& bullet = Object(name + " bullet");
    bullet.AddComponent<Vrell>().ForcePower(power);
    bullet.SetActive(false);
    GameObject& o = Object(name);
    // The pool is off until its bullet and its limit are known; switching it on last lets it start
    // with both.
    o.SetActive(false);
    Vrellmoor::Spawn& pool = o.AddComponent<Vrellmoor::Spawn>();
    pool.SpawnObject(bullet);
    pool.MaxObjects(2);
    o.SetActive(true);
    return pool;
  }
  // Runs one frame after the switch, so the mode's settings are already on the field when this
  // returns.
  void Start() {
    gun->GetGameObject().SetActive(true);
    Frames();
  }
  bool Shooting() { return gun->GetComponent<Animator>()->GetBool("isShooting"); }
  // The pool's list also holds copies that are switched off, so its size alone wouldn't tell how
  // many bullets are flying.
  int InPlay(const Vrellmoor::Spawn& pool) {
    int n = 0;
    for (const auto& copy : pool.SpawnedObjects())
      n += copy->ActiveSelf() ? 1 : 0;
    return n;
  }

  AnimatorController* controller = nullptr;
  Gun* gun = nullptr;
  Vrell* field = nullptr;
  Vrellmoor::Spawn* positive = nullptr;
  Vrellmoor::Spawn* negative = nullptr;
};

// With a gun power of 30, LeftControl gives the field +30, LeftAlt gives -30, and no key gives 0.
TEST_F(GunTest, TheGravityGunsPowerFollowsTheButtons) {
  struct Case {
    std::vector<KeyId> held;
    float gunPower;
    float fieldPower;
  };
  const Case cases[] = {{{KeyId::LeftControl}, 30, 30},
                        {{KeyId::LeftAlt}, 30, -30},
                        {{KeyId::LeftControl, KeyId::LeftAlt}, 30, 30},  // "Fire1" wins
                        {{}, 30, 0},
                        {{KeyId::LeftControl}, 0, 0}};  // no power: never shooting
  Start();
  for (const Case& c : cases) {
    gun->VrellForcePower(c.gunPower);
    for (KeyId k : c.held)
      input.PressKey(k);
    Frames();
    EXPECT_FLOAT_EQ(field->ForcePower(), c.fieldPower);
    // Shooting follows the resulting power, not the key: the last case holds LeftControl at power
    // 0 and must read false.
    EXPECT_EQ(Shooting(), c.fieldPower != 0);
    EXPECT_EQ(field->_shape(), Vrell::Shape::Raycast);
    for (KeyId k : c.held)
      input.ReleaseKey(k);
    // A frame with the keys up, so that no case starts with keys left over from the one before.
    Frames();
  }
  gun->_gunType(GunType::GravityGunTorque);
  input.PressKey(KeyId::LeftAlt);
  // The last case left the gun's power at 0, which would hide the sign and fail the -30 below.
  gun->VrellForcePower(30);
  Frames();
  EXPECT_EQ(field->_forceType(), Vrell::ForceType::Torque);
  EXPECT_FLOAT_EQ(field->ForcePower(), -30);
}

TEST_F(GunTest, ALauncherThrowsOneBulletPerFrameAndFire1Wins) {
  gun->_gunType(GunType::LauncherForce);
  Start();
  // The force launcher sets up the field as soon as it starts, before any key: fixed size, fixed
  // power, impulse mode, and the raycast sizing off so that it can't overwrite the size.
  EXPECT_FLOAT_EQ(field->Size(), 1);
  EXPECT_FLOAT_EQ(field->ForcePower(), 25);
  EXPECT_EQ(field->_forceMode(), ForceApplyMode::Impulse);
  EXPECT_FALSE(field->GetComponent<Vrellmoor::Vrell_SizeByRaycast>()->Enabled());
  input.PressKey(KeyId::LeftControl);
  input.PressKey(KeyId::LeftAlt);
  Frames();
  EXPECT_EQ(InPlay(*positive), 1);
  EXPECT_EQ(InPlay(*negative), 0);
  EXPECT_TRUE(Shooting());
  EXPECT_FLOAT_EQ(positive->LastSpawned()->GetComponent<Vrell>()->ForcePower(), 30);
  Frames();  // still held: nothing more
  // The pool has room for two, so a count of 1 means that the held key launched nothing, not that
  // the bullets ran out.
  EXPECT_EQ(InPlay(*positive), 1);
  EXPECT_FALSE(Shooting());
  input.ReleaseKey(KeyId::LeftControl);
  input.ReleaseKey(KeyId::LeftAlt);
  // The release needs a frame of its own, or the next LeftAlt press wouldn't count as a new one.
  Frames();
  input.PressKey(KeyId::LeftAlt);
  Frames();
  EXPECT_EQ(InPlay(*negative), 1);
  // The template's field was built with +30, so the minus sign is put on in the launch.
  EXPECT_FLOAT_EQ(negative->LastSpawned()->GetComponent<Vrell>()->ForcePower(), -30);
}

TEST_F(GunTest, TheTorqueLauncherLeavesTheShapeAsItIs) {
  field->_shape(Vrell::Shape::Sphere);
  gun->_gunType(GunType::LauncherTorque);
  Start();
  EXPECT_EQ(field->_shape(), Vrell::Shape::Sphere);
  // The torque launcher sets 30 where the force launcher sets 25, which shows that the mode was
  // applied although the shape wasn't touched.
  EXPECT_FLOAT_EQ(field->ForcePower(), 30);
  gun->_gunType(GunType::GravityGunForce);
  // The gravity gun needs this frame to set its ray; switching straight on to the launcher would
  // leave the sphere.
  Frames();
  gun->_gunType(GunType::LauncherTorque);
  Frames();
  EXPECT_EQ(field->_shape(), Vrell::Shape::Raycast);  // the gravity gun's ray stays
}

TEST_F(GunTest, AnIconPicksItsModeOnlyOnTheFrameItsKeyGoesDown) {
  Start();
  auto icon = [&](const char* name, KeyId key, GunType type) -> Vrellmoor::UI_GunIcon& {
    auto& i = Add<Vrellmoor::UI_GunIcon>(name);
    i._gun(*gun);
    i.KeyCodeButton(key);
    i._gunType(type);
    i.Icon(i.GetGameObject().AddComponent<Image>());
    i.Text(Object(std::string(name) + " caption").AddComponent<Text>());
    return i;
  };
  auto& second = icon("2", KeyId::Alpha2, GunType::LauncherForce);
  icon("3", KeyId::Alpha3, GunType::GravityGunTorque);
  // Left held on purpose: if a held key also picked its mode, icon 2 would take the gun back after
  // 3 is tapped.
  input.PressKey(KeyId::Alpha2);
  Frames();
  EXPECT_EQ(gun->_gunType(), GunType::LauncherForce);
  EXPECT_EQ(second.Icon()->Color(), Vrellmoor::UI_GunIcon::selectColor);
  Tap(KeyId::Alpha3);  // 2 still held
  // One more frame lets icon 2 see the new mode and drop its colour, whichever icon runs first.
  Frames();
  EXPECT_EQ(gun->_gunType(), GunType::GravityGunTorque);
  EXPECT_EQ(second.Icon()->Color(), Vrellmoor::UI_GunIcon::defaultColor);
}

// --- Rocket -------------------------------------------------------------------------------------

class RocketTest : public KitTest {
 protected:
  RocketTest() {
    GameObject& blast = Object("blast template");
    blast.AddComponent<Vrell>();
    // 0.1 s is five frames of 0.02 s.
    blast.AddComponent<Vrellmoor::Timer>().Time(0.1f);
    blast.AddComponent<Vrellmoor::RocketExplosion>();
    blast.SetActive(false);
    target = &Object("target", Vec3f(0, 0, 10)).GetTransform();
    GameObject& o = Object("rocket");
    o.SetActive(false);
    o.AddComponent<SphereCollider>();
    o.AddComponent<Rigidbody>().UseGravity(false);
    thrust = &Object("thrust", Vec3f(0), &o).AddComponent<Vrell>();
    rocket = &o.AddComponent<Vrellmoor::Rocket>();
    rocket->VrellThrust(*thrust);
    rocket->RocketExplosion(blast);
    rocket->Target(*target);
    o.SetActive(true);
    blast.SetActive(true);  // templates may be on: the copy is the rocket's
  }
  // The rocket's own copy of the blast, not the template, which the fixture leaves switched on.
  GameObject& Blast() { return *rocket->Explosion(); }

  Transform* target = nullptr;
  Vrell* thrust = nullptr;
  Vrellmoor::Rocket* rocket = nullptr;
};

TEST_F(RocketTest, ItExplodesOnlyCloserThanTheDistance) {
  ASSERT_FALSE(Blast().ActiveSelf());
  // Kinematic, so that neither thrust nor physics moves the rocket from the exact spots set below.
  rocket->GetComponent<Rigidbody>()->IsKinematic(true);
  rocket->GetTransform().Position(Vec3f(0, 0, 8));  // exactly 2 away
  rocket->Fire();
  Frames();
  EXPECT_TRUE(rocket->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(thrust->ForcePower(), 20);
  EXPECT_EQ(rocket->Steering()->Target(), target);
  // The target is at z 10, so this is 1.99 away, just inside the limit of 2 that didn't fire
  // above.
  rocket->GetTransform().Position(Vec3f(0, 0, 8.01f));
  Frames();
  EXPECT_FALSE(rocket->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Blast().ActiveSelf());
  EXPECT_NEAR(glm::distance(Blast().GetTransform().Position(), Vec3f(0, 0, 8.01f)), 0, 1e-4);
  Frames(10);
  EXPECT_FALSE(Blast().GetComponent<Vrell>()->Enable());  // after the timer's 0.1 s
  // Back in play (a pool would do this): inert again, the blast put away.
  rocket->GetGameObject().SetActive(true);
  EXPECT_EQ(rocket->_rocketState(), Vrellmoor::Rocket::RocketState::None);
  EXPECT_FALSE(Blast().ActiveSelf());
  EXPECT_EQ(Blast().GetTransform().Position(), Vec3f(0.0f));
  EXPECT_FLOAT_EQ(thrust->ForcePower(), 0);
}

TEST_F(RocketTest, SwitchedOffFromOutsideItsBlastStaysOn) {
  rocket->GetTransform().Position(Vec3f(0, 5, 0));
  rocket->GetGameObject().SetActive(false);
  EXPECT_TRUE(Blast().ActiveSelf());
  // 0.4 s, four times the blast's timer, so a started timer would have ended by now.
  Frames(20);
  EXPECT_TRUE(Blast().GetComponent<Vrell>()->Enable());  // no timer was started
}

TEST_F(RocketTest, WithoutATargetItStillExplodesOnContact) {
  rocket->Target(nullptr);
  // A box one unit deep has its near face at z 0.7. At 5 units per second the rocket moves 0.1 a
  // frame, so it reaches the wall within the three frames below.
  Object("wall", Vec3f(0, 0, 1.2f)).AddComponent<BoxCollider>();
  rocket->GetComponent<Rigidbody>()->Velocity(Vec3f(0, 0, 5));
  Frames(3);
  ASSERT_TRUE(rocket->GetGameObject().ActiveSelf());  // inert: a touch does nothing
  // The touch has used up the first run, so position and speed are set again before firing.
  rocket->GetTransform().Position(Vec3f(0, 0, 0));
  rocket->GetComponent<Rigidbody>()->Velocity(Vec3f(0, 0, 5));
  rocket->Fire();
  Frames(20);
  EXPECT_FALSE(rocket->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(thrust->ForcePower(), 0);  // no target: no thrust
}

}  // namespace
}  // namespace orbitkit::testing
