// Gaze and click input, world-space buttons, key triggers and the mouse components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/gravity/fps_input.hpp"
#include "demo/gravity/input_event_trigger.hpp"
#include "demo/gravity/mouse.hpp"
#include "demo/gravity/scene_settings.hpp"
#include "demo/kit_scene.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit::testing {
namespace {

using Vrellmoor::FPSButton;
using Vrellmoor::FPSPlayerInput;

// Writes down what it is told, for bound lists.
class Journal : public Behaviour {
 public:
  // One list for all operations, so that a test can check their order as well as their number.
  std::vector<std::string> lines;
  void Enter() { lines.push_back("enter"); }
  void Exit() { lines.push_back("exit"); }
  void Down() { lines.push_back("down"); }
  void Up() { lines.push_back("up"); }
  void Press() { lines.push_back("press"); }
  void Idle() { lines.push_back("idle"); }
  // Event lists find an operation by its name, so these strings must match those passed to Add()
  // in ButtonOn() and Key().
  static void Describe(TypeBuilder<Journal>& t) {
    t.Name("Test.Journal");
    t.Operation("Enter", &Journal::Enter);
    t.Operation("Exit", &Journal::Exit);
    t.Operation("Down", &Journal::Down);
    t.Operation("Up", &Journal::Up);
    t.Operation("Press", &Journal::Press);
    t.Operation("Idle", &Journal::Idle);
  }
};

// The camera sits at the origin with box A straight ahead and box B off to the side, both within
// the gaze length of 5. `events` records the gaze's static events, while the journal records what
// a button's own lists call.
class GazeTest : public KitTest {
 protected:
  GazeTest() {
    camera = &MainCamera(Vec3f(0, 0, 0));
    gaze = &Add<FPSPlayerInput>("gaze");
    gaze->MaxGazeDistance(5);
    a = &Box("A", Vec3f(0, 0, 3));
    b = &Box("B", Vec3f(3, 0, 3));
    journal = &Add<Journal>("journal");
    // The event is static and outlives the fixture; `this` is the key by which the destructor
    // takes the handler off again.
    FPSPlayerInput::OnGazeEnter.Subscribe(
        this, [this](Transform& t) { events.push_back("enter " + t.GetGameObject().Name()); });
    FPSPlayerInput::OnGazeExit.Subscribe(
        this, [this](Transform& t) { events.push_back("exit " + t.GetGameObject().Name()); });
  }
  // Without this, a later test's gaze would call handlers that hold a destroyed fixture.
  ~GazeTest() override {
    FPSPlayerInput::OnGazeEnter.Unsubscribe(this);
    FPSPlayerInput::OnGazeExit.Unsubscribe(this);
  }
  GameObject& Box(const std::string& name, const Vec3f& at) {
    GameObject& o = Object(name, at);
    o.AddComponent<BoxCollider>();
    return o;
  }
  // The gaze is worked out during a frame, so turning the camera has no effect on the targets
  // until one has run.
  void LookAt(const Vec3f& point) {
    camera->GetTransform().LookAt(point);
    Frames();
  }
  // All five lists write to the same journal, so the order between gaze and click calls can be
  // checked too.
  FPSButton& ButtonOn(GameObject& o) {
    FPSButton& button = o.AddComponent<FPSButton>();
    button.TargetTransform(o.GetTransform());
    button.OnGazeEnterList().Add(Ref<orbitkit::Object>(*journal), "Enter");
    button.OnGazeExitList().Add(Ref<orbitkit::Object>(*journal), "Exit");
    button.OnClickDownList().Add(Ref<orbitkit::Object>(*journal), "Down");
    button.OnClickUpList().Add(Ref<orbitkit::Object>(*journal), "Up");
    button.OnClickPressList().Add(Ref<orbitkit::Object>(*journal), "Press");
    return button;
  }

  Camera* camera = nullptr;
  FPSPlayerInput* gaze = nullptr;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  Journal* journal = nullptr;
  std::vector<std::string> events;
};

TEST_F(GazeTest, LookingFromOneObjectToAnotherLeavesTheFirstBeforeEnteringTheSecond) {
  LookAt(Vec3f(0, 0, 3));
  Frames(5);  // the same object for many frames: no more events
  EXPECT_EQ(events, (std::vector<std::string>{"enter A"}));
  // A is one unit deep and centred at z 3, so the ray meets its face at 2.5.
  EXPECT_NEAR(gaze->GazePosition().z, 2.5f, 1e-3);
  LookAt(Vec3f(3, 0, 3));
  EXPECT_EQ(events, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
  // The last target is the one just left, not the one being looked at.
  EXPECT_EQ(gaze->LastGazeTarget(), &a->GetTransform());
  LookAt(Vec3f(-3, 0, 0));  // nothing: the gaze point is the end of the ray
  EXPECT_EQ(events.back(), "exit B");
  EXPECT_FALSE(gaze->GazeTarget());
  EXPECT_NEAR(glm::length(gaze->GazePosition()), 5.0f, 1e-3);
}

TEST_F(GazeTest, AHitAtTheFullLengthOrWithoutACameraChangesNothing) {
  LookAt(Vec3f(0, 0, 3));
  ASSERT_EQ(gaze->GazeTarget(), &a->GetTransform());
  const Vec3f point = gaze->GazePosition();
  // The hit is neither closer than the limit nor a miss, so there is no exit event and the old
  // gaze point stays.
  gaze->MaxGazeDistance(2.5f);  // A's face is exactly that far: the target stays
  Frames();
  EXPECT_EQ(gaze->GazeTarget(), &a->GetTransform());
  EXPECT_EQ(gaze->GazePosition(), point);
  EXPECT_EQ(events, (std::vector<std::string>{"enter A"}));
  gaze->MaxGazeDistance(5);
  // Without a camera no new ray is cast, but clicks must still be reported.
  camera->GetGameObject().SetActive(false);
  int clicks = 0;
  FPSPlayerInput::OnClickDown.Subscribe(&clicks, [&clicks] { ++clicks; });
  // B's face would be at z 1.5, in front of A's at 2.5, so a ray cast now would change the target
  // to B.
  b->GetTransform().Position(Vec3f(0, 0, 2));  // would be in the way
  Tap(KeyId::Mouse0);
  // The handler holds a reference to a local variable, so it has to go before the test returns.
  FPSPlayerInput::OnClickDown.Unsubscribe(&clicks);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(gaze->GazeTarget(), &a->GetTransform());
}

TEST_F(GazeTest, TheGazeNamesTheBodysObjectForAColliderBelowIt) {
  GameObject& parent = Object("ship", Vec3f(0, 0, 3));
  // The body is on the parent and the collider on the child, so the ray hits "hull" while the gaze
  // reports "ship". Kinematic keeps both in place.
  parent.AddComponent<Rigidbody>().IsKinematic(true);
  Object("hull", Vec3f(0, 0, 2), &parent).AddComponent<SphereCollider>();
  // A stands at the same spot as the ship and could be taken for the hit.
  a->SetActive(false);
  LookAt(Vec3f(0, 0, 2));
  ASSERT_TRUE(gaze->GazeTarget());
  EXPECT_EQ(gaze->GazeTarget()->GetGameObject().Name(), "ship");
}

TEST_F(GazeTest, AButtonPressedWhileTheGazeArrivesClicksFromTheNextFrame) {
  ButtonOn(*a);
  LookAt(Vec3f(3, 0, 3));
  // Pressed while looking at B, which has no button, so the journal never gets a "down".
  input.PressKey(KeyId::Mouse0);
  Frames();
  camera->GetTransform().LookAt(Vec3f(0, 0, 3));
  Frames();  // the click comes before the gaze: nothing pressed yet
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"enter"}));
  Frames();
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"enter", "press"}));
  LookAt(Vec3f(3, 0, 3));  // looking away unfocuses, the press stays
  input.ReleaseKey(KeyId::Mouse0);
  Frames();
  // The click is handled before the gaze in each frame: the frame that looks away still writes
  // "press" and then "exit". The release then writes "up" although the button has lost focus,
  // because it had taken the press.
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"enter", "press", "press", "exit", "up"}));
}

TEST_F(GazeTest, TheCursorsShowOnATarget) {
  GameObject& dot = Object("dot");
  GameObject& ring = Object("ring");
  gaze->CursorTransform(dot.GetTransform());
  gaze->CursorModel(ring.GetTransform());
  LookAt(Vec3f(0, 0, 3));
  EXPECT_TRUE(dot.ActiveSelf());
  EXPECT_TRUE(ring.ActiveSelf());
  EXPECT_NEAR(dot.GetTransform().Position().z, 2.5f, 1e-3);
  LookAt(Vec3f(-3, 0, 0));
  EXPECT_FALSE(dot.ActiveSelf());
  EXPECT_FALSE(ring.ActiveSelf());
  // The cursors are hidden but still moved to the end of the ray.
  EXPECT_NEAR(glm::length(ring.GetTransform().Position()), 5.0f, 1e-3);
}

// --- InputEventTrigger ------------------------------------------------------------------------

class TriggerTest : public KitTest {
 protected:
  using Group = Vrellmoor::InputEventTrigger::ControlGroup;
  TriggerTest() {
    journal = &Add<Journal>("journal");
    trigger = &Add<Vrellmoor::InputEventTrigger>("trigger");
  }
  // Each group gets its own idle call, so two idle groups write "idle" twice in a frame. The tests
  // finish filling one group before they add the next.
  Group& NewGroup() {
    Group& g = trigger->ControlGroups().emplace_back();
    g.idleEvent.Add(Ref<orbitkit::Object>(*journal), "Idle");
    return g;
  }
  // Keys are kept in the order of the calls, and that order can decide whether the group idles.
  void Key(Group& g, KeyId key, Group::PressType type, const char* op) {
    Group::InputEvent& e = g.keyboardEvents.emplace_back();
    e.keycode = key;
    e.pressType = type;
    e.keyEvent.Add(Ref<orbitkit::Object>(*journal), op);
  }
  // Clears the journal first, so the result holds the calls of this one frame only.
  std::vector<std::string> Frame() {
    journal->lines.clear();
    Frames();
    return journal->lines;
  }
  using Lines = std::vector<std::string>;
  Journal* journal = nullptr;
  Vrellmoor::InputEventTrigger* trigger = nullptr;
};

TEST_F(TriggerTest, AGroupIdlesUnlessADownOrPressKeyFires) {
  Group& g = NewGroup();
  Key(g, KeyId::Space, Group::PressType::Down, "Down");
  Key(g, KeyId::E, Group::PressType::Press, "Press");
  EXPECT_EQ(Frame(), (Lines{"idle"}));
  input.PressKey(KeyId::Space);
  EXPECT_EQ(Frame(), (Lines{"down"}));
  EXPECT_EQ(Frame(), (Lines{"idle"}));  // held: Down fired once
  input.PressKey(KeyId::E);
  EXPECT_EQ(Frame(), (Lines{"press"}));
  EXPECT_EQ(Frame(), (Lines{"press"}));
}

TEST_F(TriggerTest, AnUpKeyLeavesItsGroupIdleAndBothListsRunOnTheRelease) {
  Group& g = NewGroup();
  Key(g, KeyId::Mouse0, Group::PressType::Up, "Up");
  input.PressKey(KeyId::Mouse0);
  EXPECT_EQ(Frame(), (Lines{"idle"}));
  input.ReleaseKey(KeyId::Mouse0);
  // An Up key doesn't count as activity, so the idle list runs even on the frame of the release.
  EXPECT_EQ(Frame(), (Lines{"up", "idle"}));
  // A Down key before it in the list: the later Up key makes the group idle again.
  Group& h = NewGroup();
  Key(h, KeyId::A, Group::PressType::Down, "Down");
  Key(h, KeyId::B, Group::PressType::Up, "Up");
  input.PressKey(KeyId::B);
  // Only makes B a held key, so that its release below is seen; what this frame writes doesn't
  // matter.
  Frame();
  input.PressKey(KeyId::A);
  input.ReleaseKey(KeyId::B);
  // The first "idle" is from group g, whose key isn't touched. Group h then writes "down" for A,
  // "up" for B, and "idle" because the Up key comes last.
  EXPECT_EQ(Frame(), (Lines{"idle", "down", "up", "idle"}));
}

// --- Mouse ------------------------------------------------------------------------------------

class MouseTest : public KitTest {};

TEST_F(MouseTest, TheMouseMovesItsObjectOnlyOnTheLayersOfItsMask) {
  MainCamera(Vec3f(0, 0, -10));
  GameObject& wall = Object("wall", Vec3f(0, 0, 0));
  wall.AddComponent<BoxCollider>().Size(Vec3f(40, 40, 1));
  // Layer 3 is bit 3 of a mask, so the mask set below is 1 << 3, or 8.
  wall.Layer(3);
  auto& mover = Add<Vrellmoor::MouseTransform>("mover", Vec3f(7, 7, 7));
  input.MoveMouseTo(Vec2f(640, 360));
  Frames();
  EXPECT_EQ(mover.GetTransform().Position(), Vec3f(7, 7, 7));  // the default mask: no layer
  mover._layerMask(1 << 3);
  Frames();
  // The ray runs along the camera's axis and meets the wall, one unit deep and centred at z 0, at
  // its near face.
  EXPECT_NEAR(glm::distance(mover.GetTransform().Position(), Vec3f(0, 0, -0.5f)), 0, 1e-3);
}

// The lock is set by the first frame, and each tap of Escape flips it.
TEST_F(MouseTest, TheCursorStartsLockedAndEscapeFreesIt) {
  Add<Vrellmoor::MouseSettings>("mouse");
  Frames();
  EXPECT_EQ(input.LockState(), CursorLockMode::Locked);
  EXPECT_FALSE(input.CursorVisible());
  Tap(KeyId::Escape);
  EXPECT_EQ(input.LockState(), CursorLockMode::None);
  EXPECT_TRUE(input.CursorVisible());
  Tap(KeyId::Escape);
  EXPECT_EQ(input.LockState(), CursorLockMode::Locked);
}

TEST_F(MouseTest, BesideASceneControllerItWarnsThatTheTwoFightOverTheCursor) {
  Add<Vrellmoor::SceneSettings>("SceneSettings");
  // Starts after the scene settings are in place, and no frame is run afterwards: the warning has
  // to come from adding the mouse settings.
  LogCapture log;
  Add<Vrellmoor::MouseSettings>("mouse");
  EXPECT_EQ(log.Count(LogLevel::Warning, "also sets the cursor"), 1);
}

}  // namespace
}  // namespace orbitkit::testing
