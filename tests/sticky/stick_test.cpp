// Sticking, in both dimensions: a thrown ball sticks and stays, the validation chain, the
// anchors, the offset, the announcements in each dimension's order, the overlap forms and the
// debug read-outs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sticky/sticky_scene.hpp"

namespace Quibbledorn::testing {
namespace {

using orbitkit::LogCapture;
using orbitkit::LogLevel;
using orbitkit::testing::ExpectNear;

// Runs each test body once per dimension, against the 3D and the 2D sticky component, with the
// matching types taken from the fixture. Some tests throw a ball and step the physics; most hand a
// contact or overlap straight to the component through Hit and Overlap, which fixes the speed and
// the contact point. Results are read from the component's list of connected objects and from the
// joints in it. Where the dimensions differ in handler names, vector types or order, the body
// branches on k3D at compile time.
template <class D>
class StickTest : public StickyTest<D> {};
TYPED_TEST_SUITE(StickTest, Dims, DimName);

TYPED_TEST(StickTest, AThrownBallSticksOnTheStepAfterContactAndStaysWithinACentimetre) {
  auto& dart = this->StickyBall("Dart", Vec3f(0, 0, 0));
  auto& wall = this->Wall("Wall", Vec3f(3, 0, 0));
  this->Throw(*dart.mainRigidbody, 10.0f);
  int steps = 0;
  // The cap of 40 steps turns a ball that does not stick into a failed check instead of an endless
  // loop.
  while (dart.ConnectedObjectDataLists().empty() && steps < 40) {
    this->Step();
    ++steps;
  }
  ASSERT_EQ(dart.ConnectedObjectDataLists().size(), 1u) << "no stick after " << steps;
  EXPECT_GE(steps, 9);  // the gap of 2 m at 10 m/s: the contact comes after ten steps or so
  const auto& record = dart.ConnectedObjectDataLists()[0];
  EXPECT_EQ(record._gameObject(), &wall.GetGameObject());
  ASSERT_NE(record._fixedJoint(), nullptr);
  EXPECT_EQ(record._fixedJoint()->ConnectedBody(), wall.AttachedRigidbody());

  // The joint holds the dart where it stood, against gravity too.
  orbitkit::Physics::Gravity(Vec3f(0, -9.81f, 0));
  // Gravity is set in both physics worlds, so the test needs no branch for the dimension it runs
  // in.
  orbitkit::Physics2D::Gravity(Vec2f(0, -9.81f));
  const Vec3f stuckAt = dart.GetTransform().Position();
  // ASSERT ends the run at the first step with too much drift, so the message names the step where
  // the joint began to give.
  for (int i = 0; i < 50; ++i) {
    this->Step();
    ASSERT_LT(glm::distance(dart.GetTransform().Position(), stuckAt), 0.01f) << "step " << i;
  }
  EXPECT_EQ(dart.ConnectedObjectDataLists().size(), 1u);
}

TYPED_TEST(StickTest, ABallSlowerThanTheThresholdDoesNotStick) {
  auto& dart = this->StickyBall("Dart", Vec3f(0, 0, 0));
  this->Wall("Wall", Vec3f(2, 0, 0));
  dart.StickImpactVelocity(8.0f);
  this->Throw(*dart.mainRigidbody, 5.0f);
  // The gap is 1 m, half that of the first test, and the ball has half the speed, so contact comes
  // after about as many steps. Forty leave ample time for a late stick to show.
  this->Step(40);
  EXPECT_TRUE(dart.ConnectedObjectDataLists().empty());
  // Ball and wall each reach 0.5 from their centres, so the ball's centre comes to rest at x = 1.0
  // at most. The extra 0.1 allows for slight penetration.
  EXPECT_LT(dart.GetTransform().Position().x, 1.1f);  // stopped by the wall, not joined to it
}

// Each test of the chain refuses the hit it names; its counterpart lets the hit through.
TYPED_TEST(StickTest, TheValidationChainRefusesWhatEachTestNames) {
  using Q = typename TestFixture::Q;
  using Coll = typename TestFixture::Coll;
  // One row of the table: setup changes the ball or the target before the hit, and sticks is the
  // expected outcome. targetHasBody comes last with a default so that most rows can leave it out.
  struct Case {
    const char* name;
    std::function<void(TestFixture&, Q&, Coll&)> setup;
    bool sticks;
    bool targetHasBody = true;
  };
  // The plain hit is the baseline, and each refusing row departs from it in one respect, so a
  // refusal can be put down to that. The threshold rows show that the limit is inclusive: the hit
  // arrives at 5, which passes a threshold of 5.0 and fails one of 5.01. In the row with a full
  // list, the hit on "Other" uses up the one place a ball has by default.
  const std::vector<Case> cases = {
      {"a plain hit", [](auto&, Q&, Coll&) {}, true},
      {"a trigger", [](auto&, Q&, Coll& t) { t.IsTrigger(true); }, false},
      {"no body", [](auto&, Q&, Coll&) {}, false, false},
      {"no body, allowed", [](auto&, Q& q, Coll&) { q.StickToNonRigidbody(true); }, true, false},
      {"maxEffectedItems 0", [](auto&, Q& q, Coll&) { q.MaxEffectedItems(0); }, false},
      {"a full list",
       [](auto& f, Q& q, Coll&) { f.Hit(q, f.Wall("Other", q.GetTransform().Position())); }, false},
      {"a sticky target", [](auto&, Q&, Coll& t) { t.GetGameObject().template AddComponent<Q>(); },
       false},
      {"a sticky target, allowed",
       [](auto&, Q& q, Coll& t) {
         // The target becomes sticky itself, but the permission is set on the ball, since it is
         // the component that receives the hit that decides.
         t.GetGameObject().template AddComponent<Q>();
         q.StickOnSticky(true);
       },
       true},
      {"outside a trigger area", [](auto&, Q& q, Coll&) { q.StickInTriggerArea(true); }, false},
      {"inside a trigger area",
       [](auto& f, Q& q, Coll& t) {
         // With stickToTrigger left off, this overlap only marks the area and makes no stick, so
         // the stick that is counted comes from the hit that follows.
         q.StickInTriggerArea(true);
         f.Overlap(q, t);
       },
       true},
      {"below the threshold", [](auto&, Q& q, Coll&) { q.StickImpactVelocity(5.01f); }, false},
      {"at the threshold", [](auto&, Q& q, Coll&) { q.StickImpactVelocity(5.0f); }, true},
      {"the filter's mask", [](auto&, Q& q, Coll&) { q._filterProperties()->_layerMaskFilter(0); },
       false},
      {"a tag entry over the mask",
       [](auto&, Q& q, Coll& t) {
         // The mask of 0 would refuse the target, as the row above shows, and the matching tag
         // entry overrules it. The entry is filled in before push_back, because the list stores a
         // copy and later changes to the local one would not reach it.
         auto& f = *q._filterProperties();
         f._layerMaskFilter(0);
         typename Q::FilterProperties::TagFilter entry;
         entry.Tag("Target");
         f._tagFilter().push_back(entry);
         t.GetGameObject().Tag("Target");
       },
       true},
      {"paused", [](auto&, Q& q, Coll&) { q.Paused(true); }, false},
      {"switched off", [](auto&, Q& q, Coll&) { q.Enable(false); }, false},
  };
  float y = 0;
  for (const Case& c : cases) {
    // Objects of earlier cases stay in the scene, so each case gets its own height, 10 m above the
    // last, out of reach of the others.
    y += 10;
    Q& q = this->StickyBall(std::string("Dart ") + c.name, Vec3f(0, y, 0));
    Coll& target = this->Wall(std::string("Target ") + c.name, Vec3f(1, y, 0), c.targetHasBody);
    c.setup(*this, q, target);
    // Counted after setup, because the row with a full list already makes one stick there, which
    // must not pass for a stick to the target.
    const std::size_t before = q.ConnectedObjectDataLists().size();
    this->Hit(q, target);
    // The size test comes first for a reason: it proves the list is not empty before back() is
    // called.
    const bool stuck = q.ConnectedObjectDataLists().size() > before &&
                       q.ConnectedObjectDataLists().back()._gameObject() == &target.GetGameObject();
    EXPECT_EQ(stuck, c.sticks) << c.name;
  }
}

TYPED_TEST(StickTest, OwnColliderObjectAlreadyStuckAndEmptyReportsAreRefused) {
  auto& q = this->StickyBall("Dart", Vec3f(0, 0, 0));
  auto& own = *q.template GetComponent<typename TestFixture::Coll>();
  auto& wall = this->Wall("Wall", Vec3f(1, 0, 0));
  // Room for five, so the refusals below cannot come from a full list.
  q.MaxEffectedItems(5);
  this->Hit(q, own);
  EXPECT_TRUE(q.ConnectedObjectDataLists().empty());
  auto report = this->ReportOf(wall, Vec3f(0.5f, 0, 0), Vec3f(-1, 0, 0), 5.0f);
  report.contacts.clear();
  EXPECT_FALSE(q.CollisionValidation(&report));
  // The cast gives the null pointer a type, so the call plainly means the form that takes a
  // contact report.
  EXPECT_FALSE(q.CollisionValidation(static_cast<const typename TestFixture::Report*>(nullptr)));
  this->Hit(q, wall);
  this->Hit(q, wall);  // the same object again: a contact stay does not stick it twice
  EXPECT_EQ(q.ConnectedObjectDataLists().size(), 1u);
  EXPECT_TRUE(q.CheckIfJointExistsForGameObject(&wall.GetGameObject()));
}

// A contact stay is judged by the speed of the last contact begin.
TYPED_TEST(StickTest, AContactStayReusesTheLastSpeed) {
  auto& q = this->StickyBall("Dart", Vec3f(0, 0, 0));
  auto& wall = this->Wall("Wall", Vec3f(1, 0, 0));
  q.StickImpactVelocity(2.0f);
  // Just below the threshold of 2, so the hit is refused, but its speed is kept for later stays.
  this->Hit(q, wall, 1.99f);
  // At 9 this report would pass the threshold if its own speed were used. The ball stays free and
  // velocity stays 1.99, so a stay neither judges by its own speed nor stores it.
  const auto fast = this->ReportOf(wall, Vec3f(0.5f, 0, 0), Vec3f(-1, 0, 0), 9.0f);
  if constexpr (TestFixture::k3D)
    q.OnContactStay(fast);
  else
    q.OnContactStay2D(fast);
  EXPECT_TRUE(q.ConnectedObjectDataLists().empty());
  EXPECT_FLOAT_EQ(q.velocity, 1.99f);
}

TYPED_TEST(StickTest, AnchorsAreTheContactPointInEachObjectsSpaceBeforeTheOffsetMove) {
  auto& q = this->StickyBall("Dart", Vec3f(0, 0, 0));
  q.GetTransform().EulerAngles(Vec3f(0, 0, 90));  // its +x is world +y
  // One unit along the dart's own x, which the turn has made world +y, so the dart moves from the
  // origin to (0, 1, 0).
  q.StickOffset(Vec3f(1, 0, 0));
  auto& wall = this->Wall("Wall", Vec3f(3, 1, 0));
  const auto report = this->ReportOf(wall, Vec3f(0.5f, 0, 0), Vec3f(-1, 0, 0), 5.0f);
  if constexpr (TestFixture::k3D)
    q.OnContactBegin(report);
  else
    q.OnContactBegin2D(report);
  ASSERT_EQ(q.ConnectedObjectDataLists().size(), 1u);
  ExpectNear(q.GetTransform().Position(), Vec3f(0, 1, 0));  // the offset, along its own axes
  // These numbers tell the order of steps apart. Taken before the move, the contact point (0.5, 0,
  // 0) is (0, -0.5, 0) in the dart's space; taken after it, the same point would be (-1, -0.5, 0).
  const auto& joint = *q.ConnectedObjectDataLists()[0]._fixedJoint();
  if constexpr (TestFixture::k3D) {
    ExpectNear(joint.Anchor(), Vec3f(0, -0.5f, 0));  // (0.5, 0, 0) seen from the turned dart
    ExpectNear(joint.Axis(), Vec3f(1, 0, 0));        // the reversed contact normal
    EXPECT_NE(q.ConnectedObjectDataLists()[0]._collision(), nullptr);
  } else {
    ExpectNear(joint.Anchor(), Vec2f(0, -0.5f));
  }
  // Connected last: the joint holds the dart at its moved position (the anchor's world point
  // now, in the wall's space).
  const Vec3f anchorNow = q.GetTransform().TransformPoint(Vec3f(0, -0.5f, 0));
  // For the dart at (0, 1, 0) the anchor lies at (0.5, 1, 0) in the world. From a wall at (3, 1,
  // 0) that is neither turned nor scaled, this gives (-2.5, 0, 0).
  const Vec3f expected = wall.GetTransform().InverseTransformPoint(anchorNow);
  if constexpr (TestFixture::k3D)
    ExpectNear(joint.ConnectedAnchor(), expected);
  else
    ExpectNear(joint.ConnectedAnchor(), Vec2f(expected));
}

TYPED_TEST(StickTest, AStickIsAnnouncedInTheDimensionsOrder) {
  auto& q = this->StickyBall("Dart", Vec3f(0, 0, 0));
  auto& wall = this->Wall("Wall", Vec3f(1, 0, 0));
  auto& listener = wall.GetGameObject().template AddComponent<Listener>();
  this->Listen(q, listener);
  // Nine is a count that cannot occur here. In 2D the expected jointSeen is false, the same as its
  // starting value, so it is this number that proves the message arrived.
  std::size_t recordsSeen = 9;
  bool jointSeen = false;
  listener.onMessage = [&] {
    recordsSeen = q.ConnectedObjectDataLists().size();
    if constexpr (TestFixture::k3D)
      jointSeen = q.template GetComponent<orbitkit::Joint>() != nullptr;
    else
      jointSeen = q.template GetComponent<orbitkit::Joint2D>() != nullptr;
  };
  this->Hit(q, wall);
  // In 3D the record and the joint exist before the message goes out, so a listener may use them.
  // In 2D the message comes first, and a listener that looks for either finds nothing yet.
  if constexpr (TestFixture::k3D) {
    EXPECT_EQ(this->journal,
              (std::vector<std::string>{"event stick", "message stick", "list stick"}));
    EXPECT_EQ(recordsSeen, 1u);
    EXPECT_TRUE(jointSeen);
  } else {
    EXPECT_EQ(this->journal,
              (std::vector<std::string>{"list stick", "event stick", "message stick"}));
    EXPECT_EQ(recordsSeen, 0u);
    EXPECT_FALSE(jointSeen);
  }
}

TYPED_TEST(StickTest, AnOverlapSticksOnlyToSolidCollidersWithTheNearestPointAsAnchor) {
  auto& q = this->StickyBall("Hand", Vec3f(0, 0, 0));
  q.template GetComponent<typename TestFixture::Coll>()->IsTrigger(true);
  auto& solid = this->Wall("Solid", Vec3f(2, 0, 0));
  auto& trigger = this->Wall("Trigger", Vec3f(-2, 0, 0));
  trigger.IsTrigger(true);
  this->Overlap(q, solid);
  EXPECT_TRUE(q.ConnectedObjectDataLists().empty());  // stickToTrigger is off
  q.StickToTrigger(true);
  // Room for two, so the trigger is refused for being a trigger and not for want of space, and the
  // solid wall can still stick afterwards.
  q.MaxEffectedItems(2);
  this->Overlap(q, trigger);
  EXPECT_TRUE(q.ConnectedObjectDataLists().empty());
  this->Overlap(q, solid);
  ASSERT_EQ(q.ConnectedObjectDataLists().size(), 1u);
  const auto& joint = *q.ConnectedObjectDataLists()[0]._fixedJoint();
  if constexpr (TestFixture::k3D) {
    // The wall's centre is at x = 2 and its near face at 1.5. The hand stands unturned at the
    // origin, so the world point and its local anchor are the same.
    ExpectNear(joint.Anchor(), Vec3f(1.5f, 0, 0));  // the wall's face nearest the hand
    // An overlap brings no contact normal to take an axis from, so the axis stays zero, and there
    // is no collision to keep in the record.
    ExpectNear(joint.Axis(), Vec3f(0.0f));
    EXPECT_EQ(q.ConnectedObjectDataLists()[0]._collision(), nullptr);
  } else {
    ExpectNear(joint.Anchor(), Vec2f(1.5f, 0));
  }
}

TYPED_TEST(StickTest, TheTriggerAreaFlagFollowsOverlapsAndStopsOverlapSticks) {
  auto& q = this->StickyBall("Hand", Vec3f(0, 0, 0));
  auto& area = this->Wall("Area", Vec3f(0, 0, 0));
  area.IsTrigger(true);
  auto& wall = this->Wall("Wall", Vec3f(1, 0, 0));
  q.StickInTriggerArea(true);
  q.StickToTrigger(true);
  q.Paused(true);
  this->Overlap(q, wall);  // marks the area even while paused, and never sticks
  EXPECT_TRUE(q.inTriggerArea);
  EXPECT_TRUE(q.ConnectedObjectDataLists().empty());
  // The flag is a plain on or off, not tied to a collider: the overlap with the wall set it, and
  // the end reported for the area clears it.
  this->OverlapEnd(q, area);
  EXPECT_FALSE(q.inTriggerArea);
  q.Paused(false);
  // Sets the flag again, now unpaused and with stickToTrigger on. The final count of one belongs
  // to the hit on the wall alone, so this overlap must not stick.
  this->Overlap(q, area);
  this->Hit(q, wall);
  EXPECT_EQ(q.ConnectedObjectDataLists().size(), 1u);
}

TYPED_TEST(StickTest, DebugReadOutsUseTheDimensionsLines) {
  auto& q = this->StickyBall("Dart", Vec3f(0, 0, 0));
  auto& wall = this->Wall("Wall", Vec3f(1, 0, 0));
  q._debugProperties()->OutputHitVelocity(true);
  // Far above the 2.5 of the hit, so no stick is made and the line logged must come from the
  // read-out before the refusal.
  q.StickImpactVelocity(100.0f);
  LogCapture log;
  this->Hit(q, wall, 2.5f);  // refused, and written all the same
  EXPECT_EQ(log.Count(LogLevel::Info, "'Dart' Hit Velocity: 2.5"), 1);
  q._debugProperties()->OutputVelocity(true);
  this->Throw(*q.mainRigidbody, 2.0f);
  this->Step();
  const std::string line = TestFixture::k3D ? "'Dart' Velocity: 2" : "Dart: 2";
  int lines = 0;
  // Messages are compared whole, so a longer line that merely begins the same way, such as "Dart:
  // 2.5", does not count. One step has to write exactly one such line.
  for (const auto& entry : log.Entries())
    lines += entry.level == LogLevel::Info && entry.message == line ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

// The filter judges the object of the collider touched, which may be a child of the body.
TYPED_TEST(StickTest, TheFilterJudgesTheTouchedCollidersObject) {
  auto& q = this->StickyBall("Dart", Vec3f(0, 0, 0));
  auto& body = this->Ball("Target", Vec3f(2, 0, 0));
  GameObject& part = this->Object("Part", Vec3f(1.5f, 0, 0));
  part.GetTransform().SetParent(&body.GetTransform());
  auto& partCollider = this->Round(part, 0.25f);
  typename TestFixture::Q::FilterProperties::GameObjectFilter refuse;
  // Set before push_back, like the object on the next line, since the list takes a copy of the
  // entry.
  refuse._effectType(TestFixture::Q::FilterProperties::EffectType::DontEffect);
  refuse._gameObject(&part);
  q._filterProperties()->_gameObjectFilter().push_back(refuse);
  this->Hit(q, partCollider);
  EXPECT_TRUE(q.ConnectedObjectDataLists().empty());
  // The same body touched on its own collider: the entry names only the part, so this hit passes.
  this->Hit(q, *body.template GetComponent<typename TestFixture::Coll>());
  ASSERT_EQ(q.ConnectedObjectDataLists().size(), 1u);
  // The record holds the body's object, with the colliders of it and its active children.
  EXPECT_EQ(q.ConnectedObjectDataLists()[0]._gameObject(), &body.GetGameObject());
  // The ball's collider and the part's. The filter refuses a touch on the part, but does not keep
  // its collider out of the record once the body is stuck.
  EXPECT_EQ(q.ConnectedObjectDataLists()[0]._colliders().size(), 2u);
}

}  // namespace
}  // namespace Quibbledorn::testing
