// The sticky kit's components on small hand-made scenes: the spawn pool's ring, the launchers,
// the projectiles' flight, the hand and its hint, the inventory, the scene controller, the timer,
// the velocity read-out, and what each does without the pieces it needs.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <glm/geometric.hpp>

#include "demo/kit_scene.hpp"
#include "demo/sticky/arrow.hpp"
#include "demo/sticky/follow.hpp"
#include "demo/sticky/hand.hpp"
#include "demo/sticky/inventory.hpp"
#include "demo/sticky/pointer.hpp"
#include "demo/sticky/scene_settings.hpp"
#include "demo/sticky/spawn.hpp"
#include "demo/sticky/timer.hpp"
#include "demo/sticky/weapon.hpp"
#include "platform/character/first_person_controller.hpp"
#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/joint_kinds.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/graphics.hpp"
#include "sticky/quib.hpp"

namespace orbitkit::testing {
namespace {

using Quibbledorn::Inventory;
using WeaponTypes = Quibbledorn::Inventory::WeaponTypes;

// --- Spawn pool and launchers -----------------------------------------------------------------

class StickySpawnTest : public KitTest {
 protected:
  // A switched-off template: a ball with a 3D body, floating.
  GameObject& Ball(const std::string& name = "Ball") {
    // It is kept 50 units up, away from the pieces placed near the origin, and switched off once
    // its components are complete, so that it takes no part in the simulation.
    GameObject& t = Object(name, Vec3f(0, 50, 0));
    t.AddComponent<SphereCollider>();
    t.AddComponent<Rigidbody>().UseGravity(false);
    t.SetActive(false);
    return t;
  }
  // A pool of `count` copies of `templ` launched from the object "muzzle", woken at once.
  Quibbledorn::Spawn& Pool(GameObject& templ, int count, const Vec3f& at = Vec3f(1, 2, 3)) {
    GameObject& muzzle = Object("muzzle", at);
    // The 30 degree turn lets a test tell a rotation copied from the muzzle from one that was left
    // at identity.
    muzzle.GetTransform().Rotation(AngleAxis(30, Vec3f(0, 1, 0)));
    GameObject& o = Object("pool");
    // The component is added while its object is off, so that it wakes after the template, count
    // and location are set. Switching the object on then builds the ring at once, and callers can
    // read SpawnedObjects without running a frame.
    o.SetActive(false);
    auto& spawn = o.AddComponent<Quibbledorn::Spawn>();
    spawn.SpawnObject(templ);
    spawn.MaxObjects(count);
    spawn.SpawnLocation(muzzle.GetTransform());
    o.SetActive(true);
    return spawn;
  }
  // The zero vectors give the copy no push or spin; the 7 is read back later as the body's maximum
  // angular velocity.
  static void Shoot(Quibbledorn::Spawn& spawn) { spawn.Spawning(Vec3f(0.0f), Vec3f(0.0f), 7); }
};

// Each shot switches the copy after its slot off, then its own on, at the muzzle.
TEST_F(StickySpawnTest, AThreeCopyRingSwitchesTheNextSlotOffBeforeTheShot) {
  auto& spawn = Pool(Ball(), 3);
  const auto& copies = spawn.SpawnedObjects();
  ASSERT_EQ(copies.size(), 3u);
  ASSERT_TRUE(spawn.SpawnObjectParent());
  EXPECT_EQ(spawn.SpawnObjectParent()->Name(), "Spawn-Pool: Ball");
  for (const auto& copy : copies) {
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Parent(), &spawn.SpawnObjectParent()->GetTransform());
  }
  struct Shot {
    std::size_t slot;
    std::array<bool, 3> active;
  };
  // A shot from slot n switches slot (n + 1) % 3 off and slot n on. The third shot uses slot 2 and
  // clears slot 0, and the fourth re-uses slot 0 and clears slot 1, so two of the three copies at
  // most are on after a shot.
  const Shot shots[] = {{0, {true, false, false}},
                        {1, {true, true, false}},
                        {2, {false, true, true}},  // slot 0 off, for its re-use next
                        {0, {true, false, true}}};
  for (const Shot& s : shots) {
    // All copies are moved away before each shot, so a copy found at the muzzle was put there by
    // this shot. This matters for the fourth shot, whose copy had been at the muzzle before.
    for (const auto& copy : copies)
      copy->GetTransform().Position(Vec3f(-9, 0, 0));
    Shoot(spawn);
    EXPECT_EQ(spawn.LastSpawned(), copies[s.slot]);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(copies[i]->ActiveSelf(), s.active[i]) << "slot " << i;
    const Transform& shot = copies[s.slot]->GetTransform();
    EXPECT_NEAR(glm::distance(shot.Position(), Vec3f(1, 2, 3)), 0, 1e-5);
    EXPECT_NEAR(AngleBetween(shot.Rotation(), AngleAxis(30, Vec3f(0, 1, 0))), 0, 1e-2);
    EXPECT_FLOAT_EQ(copies[s.slot]->GetComponent<Rigidbody>()->MaxAngularVelocity(), 7);
  }
}

TEST_F(StickySpawnTest, ReusingAStuckCopyLetsGoOfWhatItHeldBeforeItMoves) {
  GameObject& templ = Ball("Dart");
  // Gravity is needed here, since the shot itself has no force: the dart drops from the muzzle
  // onto the block below and sticks there.
  templ.GetComponent<Rigidbody>()->UseGravity(true);
  templ.AddComponent<Quibbledorn::Quib>();
  GameObject& block = Object("block", Vec3f(0, -0.6f, 0));
  block.AddComponent<BoxCollider>();
  // A kinematic block stays in place under gravity and when hit, so the position where the dart
  // sticks is steady.
  block.AddComponent<Rigidbody>().IsKinematic(true);
  auto& spawn = Pool(templ, 1, Vec3f(0, 0.5f, 0));
  Shoot(spawn);
  const Ref<GameObject> dart = spawn.LastSpawned();
  Frames(30);
  // This reference stays good across the second shot, because the pool re-uses the copy and its
  // components and does not create new ones.
  const Quibbledorn::Quib& quib = *dart->GetComponent<Quibbledorn::Quib>();
  ASSERT_EQ(quib.ConnectedObjectDataLists().size(), 1u);
  const Vec3f stuckAt = dart->GetTransform().Position();
  // A far-off starting value: if the event never came, the distance to the sticking point would be
  // large and the check would fail.
  Vec3f releasedAt(100.0f);
  // The event is static and so shared by all components of this type. The handler captures a local
  // by reference, so it has to be unsubscribed before this test returns.
  Quibbledorn::Quib::OnUnStick.Subscribe(
      this, [&](Quibbledorn::Quib& q) { releasedAt = q.GetTransform().Position(); });
  // Moving the muzzle separates the two places: a release after the move would report (5, 5, 5)
  // and not the sticking point. With one copy the next slot is the same slot, so a single shot
  // covers both the release and the re-use.
  spawn.SpawnLocation(Object("far muzzle", Vec3f(5, 5, 5)).GetTransform());
  Shoot(spawn);  // one copy: off, then on again
  Quibbledorn::Quib::OnUnStick.Unsubscribe(this);
  EXPECT_TRUE(quib.ConnectedObjectDataLists().empty());
  EXPECT_NEAR(glm::distance(releasedAt, stuckAt), 0, 1e-4);  // let go where it stuck
  EXPECT_NEAR(glm::distance(dart->GetTransform().Position(), Vec3f(5, 5, 5)), 0, 1e-5);
  // The connection list must be empty right after the shot; the joint component is looked for
  // after a further frame.
  Frames();
  EXPECT_TRUE(dart->GetComponents<FixedJoint>().empty());
}

TEST_F(StickySpawnTest, AWeapon2DWithItsDefaultsLaunchesAlongItsRightAxisWithASpin) {
  GameObject& templ = Object("Disc");
  templ.AddComponent<BoxCollider2D>();
  templ.AddComponent<Rigidbody2D>().GravityScale(0);
  templ.SetActive(false);
  GameObject& launcher = Object("launcher", Vec3f(2, 1, 0));
  launcher.GetTransform().Rotation(AngleAxis(30, Vec3f(0, 0, 1)));
  // As with the pool helper, both components are configured while the object is off and wake
  // together, complete. The launcher serves as its own muzzle.
  launcher.SetActive(false);
  auto& spawn = launcher.AddComponent<Quibbledorn::Spawn>();
  spawn.SpawnObject(templ);
  spawn.MaxObjects(2);
  spawn.SpawnLocation(launcher.GetTransform());
  auto& weapon = launcher.AddComponent<Quibbledorn::Weapon2D>();
  weapon._spawn(spawn);
  launcher.SetActive(true);
  EXPECT_EQ(weapon.InputControl(), "Fire1");
  Frames();
  // The shot comes with the release, not the press. The spin is read before another frame runs,
  // because the next physics step already adds the torque.
  Tap(KeyId::Mouse0);  // "Fire1" up
  ASSERT_TRUE(spawn.LastSpawned());
  Rigidbody2D& body = *spawn.LastSpawned()->GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(body.AngularVelocity(), 15);  // the starting spin, before the torque acts
  Frames();
  // One step of the default force gives 800 x 0.02 = 16 along the right axis. At 30 degrees that
  // axis is (0.866, 0.5), so about (13.86, 8) is expected.
  const Vec2f v = body.Velocity();
  const Vec3f right = launcher.GetTransform().Right();
  EXPECT_NEAR(v.x, right.x * 800 * 0.02f, 0.05);
  EXPECT_NEAR(v.y, right.y * 800 * 0.02f, 0.05);
  EXPECT_GT(body.AngularVelocity(), 15);  // then the torque of 1600 spins it up
}

// --- Projectiles ------------------------------------------------------------------------------

// One flight per dimension: a body with an Arrow (or Arrow2D) whose nose points across its
// velocity.
template <class A>
struct Flight;
// The 3D arrow's nose is its forward axis and it flies along +z. The wall is thin along that axis
// and wide across it, so the arrow cannot miss it.
template <>
struct Flight<Quibbledorn::Arrow> {
  static constexpr Vec3f kFlight{0, 0, 10};
  static constexpr Vec3f kWallScale{10, 10, 1};
  // A quarter turn about y takes the nose from +z to +x, at a right angle to the flight.
  static Quatf NoseAlongX() { return AngleAxis(90, Vec3f(0, 1, 0)); }
  static Vec3f Nose(const Transform& t) { return t.Forward(); }
  static void Make(GameObject& o, Vec3f velocity) {
    o.AddComponent<BoxCollider>();
    auto& b = o.AddComponent<Rigidbody>();
    b.UseGravity(false);
    b.Velocity(velocity);
  }
  static void Block(GameObject& o) { o.AddComponent<BoxCollider>(); }
  // Clearing the spin left by the impact matters: any later turn can then come from the arrow
  // component alone.
  static void Stop(GameObject& o, Vec3f velocity) {
    auto b = o.GetComponent<Rigidbody>();
    b->Velocity(velocity);
    b->AngularVelocity(Vec3f(0.0f));
  }
};
// In 2D the nose is the right axis, so no rotation at all already puts it across a flight along
// +y.
template <>
struct Flight<Quibbledorn::Arrow2D> {
  static constexpr Vec3f kFlight{0, 10, 0};
  static constexpr Vec3f kWallScale{10, 1, 1};
  static Quatf NoseAlongX() { return Quatf(); }
  static Vec3f Nose(const Transform& t) { return t.Right(); }
  static void Make(GameObject& o, Vec3f velocity) {
    o.AddComponent<BoxCollider2D>();
    auto& b = o.AddComponent<Rigidbody2D>();
    b.GravityScale(0);
    b.Velocity(Vec2f(velocity));
  }
  static void Block(GameObject& o) { o.AddComponent<BoxCollider2D>(); }
  static void Stop(GameObject& o, Vec3f velocity) {
    auto b = o.GetComponent<Rigidbody2D>();
    b->Velocity(Vec2f(velocity));
    b->AngularVelocity(0);
  }
};

template <class A>
class ArrowTest : public KitTest {};
using Arrows = ::testing::Types<Quibbledorn::Arrow, Quibbledorn::Arrow2D>;
// The suite has to be bound to its type list before the first TYPED_TEST that uses it; the test
// below then runs once for each arrow kind.
TYPED_TEST_SUITE(ArrowTest, Arrows);

TYPED_TEST(ArrowTest, TurnsItsNoseTowardItsFlightUntilItTouchesThenKeepsItsTurn) {
  using F = Flight<TypeParam>;
  // Fixture members need "this->" here, because the base class depends on the type parameter and
  // plain names are not looked up in it.
  GameObject& o = this->Object("arrow");
  o.GetTransform().Rotation(F::NoseAlongX());
  F::Make(o, F::kFlight);
  auto& arrow = o.AddComponent<TypeParam>();
  const auto nose = [&] { return F::Nose(o.GetTransform()); };
  const Vec3f flight = glm::normalize(F::kFlight);
  this->Frames();
  // One frame turns it by 10/s x 0.02 s = a fifth of the right angle.
  EXPECT_NEAR(std::acos(glm::dot(nose(), flight)) * kRadToDeg, 72, 0.5);
  // A cosine above 0.99 leaves at most about 8 degrees between nose and flight.
  this->Frames(30);
  EXPECT_GT(glm::dot(nose(), flight), 0.99f);
  // The wall is placed from the arrow's present position, as it has already travelled about 31 x
  // 0.2 = 6.2 units. At 0.2 a frame the 20 frames below cover 4 units, more than the 1.5 to the
  // wall's centre.
  GameObject& wall = this->Object("wall", o.GetTransform().Position() + flight * 1.5f);
  wall.GetTransform().LocalScale(F::kWallScale);
  F::Block(wall);
  for (int i = 0; i < 20 && arrow.InAir(); ++i)
    this->Frames();
  ASSERT_FALSE(arrow.InAir());
  o.GetTransform().Position(Vec3f(0, -20, 0));  // out in the open again, flying sideways
  // The nose still points along the old flight while the velocity is now along x. An arrow that
  // still steered would visibly turn in 10 frames, so an unchanged rotation shows that the contact
  // ended the steering, even with nothing touching it now.
  F::Stop(o, Vec3f(8, 0, 0));
  const Quatf turned = o.GetTransform().Rotation();
  this->Frames(10);
  EXPECT_NEAR(AngleBetween(o.GetTransform().Rotation(), turned), 0, 0.01);
  // The end of flight is remembered until this call; with the same velocity as before, the nose
  // now swings toward x.
  arrow.ResetInAir();
  this->Frames(10);
  EXPECT_GT(glm::dot(nose(), Vec3f(1, 0, 0)), 0.8f);
}

// --- Hand, hint and inventory -------------------------------------------------------------------

class HandTest : public KitTest {
 protected:
  // The kinematic body keeps the hand from falling, so the tests can rely on where it is. The hand
  // switches the sticky component it is given here on and off.
  HandTest() {
    GameObject& o = Object("hand");
    o.AddComponent<Rigidbody>().IsKinematic(true);
    o.AddComponent<BoxCollider>();
    quib = &o.AddComponent<Quibbledorn::Quib>();
    hand = &o.AddComponent<Quibbledorn::Hand>();
    hand->Quib(*quib);
  }
  Quibbledorn::Quib* quib = nullptr;
  Quibbledorn::Hand* hand = nullptr;
};

// Held for three frames, let go on the fourth; then a break while held blocks the grab until the
// button has been let go and pressed again.
TEST_F(HandTest, TheStickyComponentIsOnWhileTheButtonIsHeldAndNotBroken) {
  // These are changes made just before a frame, not states: a button pressed in one step stays
  // down until a later step releases it.
  struct Step {
    bool down, up, breaks;
    bool enable;
  };
  // Frames 1 to 3 hold the button and frame 4 lets go. Frame 6 presses again and frame 7 breaks
  // the hold; in frame 8 the button is still down, yet the component stays off. The release in
  // frame 9 clears the block, so the press in frame 10 works.
  const Step steps[] = {{true, false, false, true},   {false, false, false, true},
                        {false, false, false, true},  {false, true, false, false},
                        {false, false, false, false}, {true, false, false, true},
                        {false, false, true, false},  {false, false, false, false},
                        {false, true, false, false},  {true, false, false, true}};
  int frame = 0;
  for (const Step& s : steps) {
    ++frame;
    if (s.down) input.PressKey(KeyId::Mouse0);
    if (s.up) input.ReleaseKey(KeyId::Mouse0);
    if (s.breaks) hand->SetBroke();
    Frames();
    EXPECT_EQ(quib->Enable(), s.enable) << "frame " << frame;
  }
}

TEST_F(HandTest, TheHintShowsABodyInReachWhileTheHandHoldsNothing) {
  const Vec3f at(0, 50, 0);  // away from the hand's own body
  GameObject& icon = Object("icon");
  GameObject& reach = Object("reach", at);
  // A trigger notices overlapping colliders without pushing them, so the box can rest inside the
  // reach undisturbed.
  reach.AddComponent<SphereCollider>().IsTrigger(true);
  reach.GetTransform().LocalScale(Vec3f(4.0f));
  auto& hint = reach.AddComponent<Quibbledorn::HandIcon>();
  hint.Icon(icon);
  hint.Quib(*quib);
  GameObject& wall = Object("wall", at + Vec3f(0.5f, 0, 0));  // no body: not graspable
  wall.AddComponent<BoxCollider>();
  // Two frames are run before each look at the icon, leaving time for the physics step to notice
  // the overlap and for the hint to act on it.
  Frames(2);
  EXPECT_FALSE(icon.ActiveSelf());
  GameObject& box = Object("box", at);
  box.AddComponent<BoxCollider>().Size(Vec3f(0.3f));
  box.AddComponent<Rigidbody>().UseGravity(false);
  struct Step {
    bool holding;
    Vec3f boxAt;
    bool shown;
  };
  const Step steps[] = {{false, at, true},
                        {true, at, false},  // "Fire1" held: no hint
                        {false, at, true},
                        {false, at + Vec3f(0, 30, 0), false}};  // out of reach
  bool held = false;
  for (const Step& s : steps) {
    // An event is posted when the wanted state differs from the last one, so consecutive steps
    // with the same state send no repeated key events.
    if (s.holding != held)
      input.Post(
          {s.holding ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, KeyId::Mouse0, {}});
    held = s.holding;
    box.GetTransform().Position(s.boxAt);
    Frames(2);
    EXPECT_EQ(icon.ActiveSelf(), s.shown) << s.holding << " " << s.boxAt.y;
  }
  // The box is brought back and the icon seen to be on first; otherwise its being off at the end
  // would prove nothing.
  box.GetTransform().Position(at);
  Frames(2);
  ASSERT_TRUE(icon.ActiveSelf());
  ASSERT_FALSE(quib->Enable());
  // No frame runs before the checks, so the hint has to hide the icon and forget the found body as
  // part of being switched off.
  reach.SetActive(false);  // the hands put away
  EXPECT_FALSE(icon.ActiveSelf());
  EXPECT_FALSE(hint.Found());
}

class InventoryTest : public KitTest {
 protected:
  // Tools authored with their own states (bow and hands on); `hands` set when asked.
  Inventory& Make(bool withHands) {
    // The counter grows with every tool made, which keeps names distinct when one test builds
    // several inventories in the same scene. The array holds the newest set; earlier tools stay in
    // the scene with their own inventories.
    for (int i = 0; i < 4; ++i) {
      tools[i] = &Object("tool " + std::to_string(i) + " of " + std::to_string(++made));
      tools[i]->SetActive(i == 0 || i == 3);
    }
    auto& inventory = Add<Inventory>("inventory " + std::to_string(made));
    inventory.Bow(*tools[0]);
    inventory.Axe(*tools[1]);
    inventory.Spear(*tools[2]);
    // Without this link the inventory does not know the fourth tool, which then keeps its authored
    // state whatever is picked.
    if (withHands) inventory.Hands(*tools[3]);
    return inventory;
  }
  std::array<GameObject*, 4> tools{};
  int made = 0;
};

TEST_F(InventoryTest, TheFirstDigitDownInKeyOrderPicksTheToolAndSwitchesTheTools) {
  struct Case {
    std::vector<KeyId> keys;  // down in one frame
    bool withHands;
    WeaponTypes picked;
    std::array<bool, 4> active;  // bow, axe, spear, hands
  };
  // In the second case 3 is pressed before 2, yet the axe wins, since key order decides and not
  // press order. In the fourth the hands are on because they were authored so. In the last neither
  // key picks a tool: the type stays at its starting value, Bow, and the hands, still on, show
  // that no switching took place.
  const Case cases[] = {
      {{KeyId::Alpha3}, true, WeaponTypes::Spear, {false, false, true, false}},
      {{KeyId::Alpha3, KeyId::Alpha2}, true, WeaponTypes::Axe, {false, true, false, false}},
      {{KeyId::Alpha4}, true, WeaponTypes::Hands, {false, false, false, true}},
      {{KeyId::Alpha4}, false, WeaponTypes::Hands, {false, false, false, true}},  // untouched
      {{KeyId::Alpha5, KeyId::Keypad1}, true, WeaponTypes::Bow, {true, false, false, true}},
  };
  for (const Case& c : cases) {
    Inventory& inventory = Make(c.withHands);
    Frames(2);  // nothing changes before the first digit
    EXPECT_TRUE(tools[0]->ActiveSelf() && tools[3]->ActiveSelf());
    for (const KeyId key : c.keys)
      input.PressKey(key);
    Frames();
    // Letting go and running a frame gives the next case a clean start, with no key still down
    // from this one.
    for (const KeyId key : c.keys)
      input.ReleaseKey(key);
    Frames();
    EXPECT_EQ(inventory._weaponTypes(), c.picked);
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(tools[i]->ActiveSelf(), c.active[i]) << "case " << made << ", tool " << i;
  }
}

// --- Scene controller -------------------------------------------------------------------------

TEST_F(KitTest, TheStickySceneControllerStopsTheLaunchersAndFreesTheCursorWhileTheMenuIsOpen) {
  auto& settings = Add<Quibbledorn::SceneSettings>("SceneSettings");
  settings.LockMouse(true);
  Text& help = Add<Text>("help");
  GameObject& panel = Object("panel");
  GameObject& canvas = Object("canvas");
  auto& controller = Add<FirstPersonController>("player");
  settings.HelpUIText(help);
  settings.Panel_MainMenu(panel);
  settings.GUICanvas(canvas);
  settings.FirstPersonController(controller);
  auto& inventory = Add<Inventory>("inventory");
  auto& bow = Add<Quibbledorn::Weapon>("bow");
  auto& axe = Add<Quibbledorn::Weapon2D>("axe");
  // One tool carries both launcher kinds, so the controller must look for each kind on a tool and
  // not stop at the first it finds.
  GameObject& spear = Object("spear");
  auto& spear3D = spear.AddComponent<Quibbledorn::Weapon>();
  auto& spear2D = spear.AddComponent<Quibbledorn::Weapon2D>();
  auto& hands = Add<Quibbledorn::Weapon>("hands");  // the hands are not the controller's
  inventory.Bow(bow.GetGameObject());
  inventory.Axe(axe.GetGameObject());
  inventory.Spear(spear);
  inventory.Hands(hands.GetGameObject());
  settings._inventory(inventory);
  // Everything the menu state governs is checked together: help text, panel, the four launchers,
  // the player controller and the cursor. The hands' launcher must stay enabled in both states.
  const auto expectPlaying = [&](bool playing) {
    EXPECT_EQ(help.GetText(),
              playing ? "Press <b>ESC</b> for menu." : "Press <b>ESC</b> to go back.");
    EXPECT_EQ(panel.ActiveSelf(), !playing);
    for (const bool enabled :
         {bow.Enabled(), axe.Enabled(), spear3D.Enabled(), spear2D.Enabled(), controller.Enabled()})
      EXPECT_EQ(enabled, playing);
    EXPECT_TRUE(hands.Enabled());
    EXPECT_EQ(input.LockState(), playing ? CursorLockMode::Locked : CursorLockMode::None);
    EXPECT_EQ(input.CursorVisible(), !playing);
  };
  // The panel was created switched on, so this first frame has to bring the scene into its playing
  // state before any key is pressed.
  Frames();
  expectPlaying(true);
  Tap(KeyId::Escape);
  expectPlaying(false);
  Tap(KeyId::Escape);
  expectPlaying(true);
  // The setting is followed while playing: the cursor is freed on the next frame without the menu
  // being opened.
  settings.LockMouse(false);
  Frames();
  EXPECT_EQ(input.LockState(), CursorLockMode::None);
  EXPECT_TRUE(input.CursorVisible());
  Tap(KeyId::Home);  // `toggleGUI` starts on: the first Home hides
  EXPECT_FALSE(canvas.ActiveSelf());
  EXPECT_EQ(Quibbledorn::SceneSettings::Instance(), &settings);
}

// --- Timer and read-out -----------------------------------------------------------------------

TEST_F(KitTest, TheTimerAlarmsForOneCallOnceItsTimeHasPassedThenCountsAgain) {
  // This timer is a plain object and not a component, so no frame advances it; the test must call
  // UpdateTimer itself after each one.
  Quibbledorn::Timer timer;
  timer.Time(2);
  Frames();
  timer.UpdateTimer();
  EXPECT_EQ(timer.Countdown(), 0.0f);  // not started
  timer.StartTimer(true);
  const float start = Time::Get().GameTime();
  std::vector<float> alarms;
  // 150 frames of 0.02 s make 3 s: enough for the alarm at 2 s, too short for a second one at 4 s.
  // That leaves about 1 s of the next round on the countdown, which therefore runs upward.
  for (int i = 0; i < 150; ++i) {
    Frames();
    timer.UpdateTimer();
    // Looking after every update is what shows the alarm lasts for one call; if it stayed on, the
    // list would hold more than one entry.
    if (timer.Alarm()) alarms.push_back(Time::Get().GameTime() - start);
  }
  ASSERT_EQ(alarms.size(), 1u);
  EXPECT_NEAR(alarms[0], 2.0f, 0.1f);
  EXPECT_TRUE(timer.StartTimer());
  EXPECT_GT(timer.Countdown(), 0.5f);  // counting the second round
}

TEST_F(KitTest, OutputVelocityLogsTheSpeedAloneAndPrefersThe3DBody) {
  GameObject& both = Object("both");
  both.AddComponent<SphereCollider>();
  auto& body = both.AddComponent<Rigidbody>();
  body.UseGravity(false);
  // The speed is the vector's length, sqrt(9 + 16) = 5. The static 2D body on the same object
  // stands still, so a read-out that preferred it would log 0.
  body.Velocity(Vec3f(3, 4, 0));
  both.AddComponent<Rigidbody2D>().BodyType(RigidbodyType2D::Static);
  both.AddComponent<Quibbledorn::OutputVelocity>();
  GameObject& flat = Object("flat", Vec3f(0, 0, 10));
  auto& body2D = flat.AddComponent<Rigidbody2D>();
  body2D.GravityScale(0);
  body2D.Velocity(Vec2f(0.25f, 0));
  flat.AddComponent<Quibbledorn::OutputVelocity>();
  // An object without a body adds no line, which is why two entries are expected from three
  // components.
  Add<Quibbledorn::OutputVelocity>("no body");
  Frames();
  // The capture begins after a first frame, so messages from the components' start are not
  // counted.
  LogCapture log;
  Frames();
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].message, "5");
  EXPECT_EQ(log.Entries()[1].message, "0.25");
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
}

// --- Follow ---------------------------------------------------------------------------------

TEST_F(KitTest, QuibbledornFollowIsTheGravityKitsFollowUnderItsOwnName) {
  // The y target of 4 is there to be ignored: with y locked the drone keeps its height of 0 while
  // x goes to 10. Without interpolation one frame is enough to arrive.
  LoadText(R"({"objects": [{"name": "drone", "components": [{"type": "Quibbledorn.Follow",
    "fields": {"targetType": "Vector", "targetVector": [10, 4, 0], "interpolation": false,
               "lockPosition": {"y": true}}}]}]})");
  Frames();
  const Ref<GameObject> drone = engine.ActiveScene().Find("drone");
  ASSERT_TRUE(drone);
  EXPECT_EQ(drone->GetTransform().Position(), Vec3f(10, 0, 0));  // there at once, y kept
  const Ref<Quibbledorn::Follow> follow = drone->GetComponent<Quibbledorn::Follow>();
  ASSERT_TRUE(follow);
  EXPECT_EQ(follow->Info()->Name(), "Quibbledorn.Follow");
  // A lookup by the shared base class finds the component too, so code written against that base
  // also works with this kit's type.
  EXPECT_TRUE(drone->GetComponent<Vrellmoor::FollowBase>());
}

// --- Missing pieces ---------------------------------------------------------------------------

constexpr const char* kBrokenScene = R"({"objects": [
  {"name": "bow", "components": [{"type": "Weapon"}]},
  {"name": "launcher", "components": [{"type": "Weapon2D"}]},
  {"name": "empty pool", "components": [{"type": "Quibbledorn.Spawn"},
    {"type": "Weapon2D", "fields": {"spawn": {"path": "empty pool", "component": "Quibbledorn.Spawn"}}}]},
  {"name": "hand", "components": [{"type": "Hand"}]},
  {"name": "hint", "components": [{"type": "HandIcon"}]},
  {"name": "inventory", "components": [{"type": "Inventory"}]},
  {"name": "icon", "components": [{"type": "UI_WeaponIcon"}]},
  {"name": "SceneSettings", "components": [{"type": "Quibbledorn.SceneSettings", "fields": {
    "inventory": {"path": "inventory", "component": "Inventory"}}}]},
  {"name": "mouse", "components": [{"type": "MoveToMouse"}]},
  {"name": "dart", "components": [{"type": "Arrow"}]}
]})";

TEST_F(KitTest, TheStickyKitsMissingPiecesAreSkippedWithOneErrorEach) {
  // The capture must exist before the scene is loaded, or errors logged while the components wake
  // would be missed.
  LogCapture log;
  LoadText(kBrokenScene);
  Frames(3);
  // The actions run twice on purpose: a component that complained at every use would log a second
  // error and break the count of one.
  for (int i = 0; i < 2; ++i) {
    Tap(KeyId::Mouse0);  // "Fire1" up: the launchers fire
    Tap(KeyId::Alpha1);
    Tap(KeyId::Home);
  }
  const char* const components[] = {"Weapon on 'bow'",
                                    "Weapon2D on 'launcher'",
                                    "Quibbledorn.Spawn on 'empty pool'",
                                    "Hand on 'hand'",
                                    "HandIcon on 'hint'",
                                    "Inventory on 'inventory'",
                                    "UI_WeaponIcon on 'icon'",
                                    "Quibbledorn.SceneSettings on 'SceneSettings'",
                                    "MoveToMouse on 'mouse'",
                                    "Arrow on 'dart'"};
  for (const char* c : components)
    EXPECT_EQ(log.Count(LogLevel::Error, c), 1) << c;
  // The total must match the list as well, so no unlisted component may report an error. The
  // launcher on 'empty pool', for one, has its pool linked and must stay silent while the pool
  // itself reports.
  EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(std::size(components)));
}

}  // namespace
}  // namespace orbitkit::testing
