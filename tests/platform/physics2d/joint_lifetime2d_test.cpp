// 2D joints breaking, leaving and returning with their bodies, switching collision off, and
// refusing settings the engine cannot simulate.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/scene/log.hpp"
#include "scene2d.hpp"
#include "support/expect_near.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;
using testing::Journal;

// Steps a physics world to check when a joint takes part in the simulation, when it drops out and
// what listeners hear about it. A test builds bodies with the fixture's helpers, configures joints
// before stepping, then reads IsSimulated, positions and the journal. Listeners write to that
// journal through a static pointer that the fixture sets for its own lifetime. Infinity serves
// both as a break limit no load reaches and as an invalid setting.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Notes joint breaks ("<object>:break") and contact begins ("<object>:contact").
class BreakListener2D : public Behaviour {
 public:
  static inline Journal* journal = nullptr;
  int breaks = 0;
  Ref<Joint2D> broken;
  // Starts true so that a listener that was never called cannot pass the check for false.
  bool brokenWasSimulated = true;
  void OnJointBreak2D(Joint2D& joint) override {
    ++breaks;
    broken = &joint;
    brokenWasSimulated = joint.IsSimulated();
    if (journal) journal->Add(GetGameObject().Name() + ":break");
  }
  void OnContactBegin2D(const ContactReport2D&) override {
    if (journal) journal->Add(GetGameObject().Name() + ":contact");
  }
};

// The journal is a member here while the scene is inherited, so the journal is destroyed first.
// Clearing the static pointer in the destructor keeps listeners still in the scene from writing to
// it.
class JointLifetime2DTest : public testing::Scene2DTest {
 protected:
  JointLifetime2DTest() { BreakListener2D::journal = &journal; }
  ~JointLifetime2DTest() override { BreakListener2D::journal = nullptr; }

  Rigidbody2D& Crate(const std::string& name, Vec2f at, float size = 0.5f) {
    GameObject& o = Object(name, at);
    Box(o, {size, size});
    return Body(o);
  }
  // A null `to` joins the body to the world at its present place. Callers set break limits on the
  // returned joint before the next step, so the first solve already counts against them.
  FixedJoint2D& Hang(Rigidbody2D& body, Rigidbody2D* to = nullptr) {
    FixedJoint2D& joint = body.GetGameObject().AddComponent<FixedJoint2D>();
    joint.ConnectedBody(to);
    return joint;
  }
  static Vec2f At(const Rigidbody2D& body) {
    const Vec3f p = body.GetTransform().Position();
    return {p.x, p.y};
  }
  Journal journal;
};

TEST_F(JointLifetime2DTest, AHangingBodyBreaksItsJointOnlyAboveTheLimit) {
  // A 2 kg body at rest weighs 19.62 N; with the anchor 1 m aside, 19.62 N·m about it.
  struct Case {
    const char* name;
    Vec2f anchor;
    float breakForce, breakTorque;
    bool breaks;
  };
  const Case cases[] = {
      {"force holds", {0.0f, 0.0f}, 21.0f, kInf, false},
      {"force breaks", {0.0f, 0.0f}, 18.0f, kInf, true},
      {"torque holds", {1.0f, 0.0f}, kInf, 21.0f, false},
      {"torque breaks", {1.0f, 0.0f}, kInf, 18.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody2D& body = Crate(c.name, {0.0f, 2.0f}, 2.0f);
    body.Mass(2.0f);
    BreakListener2D& listener = body.GetGameObject().AddComponent<BreakListener2D>();
    // Joint breaks skip disabled behaviours, so this second listener on the same object must stay
    // at zero.
    BreakListener2D& off = body.GetGameObject().AddComponent<BreakListener2D>();
    off.Enabled(false);
    FixedJoint2D& joint = Hang(body);
    joint.Anchor(c.anchor);
    joint.BreakForce(c.breakForce);
    joint.BreakTorque(c.breakTorque);
    // A broken joint is destroyed within the step, so the plain reference may dangle afterwards.
    // The Ref turns null instead and is what the checks below use.
    const Ref<FixedJoint2D> ref(joint);
    Steps(1);
    EXPECT_EQ(ref == nullptr, c.breaks);
    EXPECT_EQ(listener.breaks, c.breaks ? 1 : 0);
    EXPECT_EQ(off.breaks, 0);
    if (c.breaks) {
      EXPECT_FALSE(listener.brokenWasSimulated);  // out of the simulation before its moment
      EXPECT_EQ(listener.broken, nullptr);        // and destroyed after it
      Steps(5);
      // Five steps of 0.02 s in free fall give about 0.98 m/s downward, so passing -0.5 shows that
      // nothing holds the body any more.
      EXPECT_LT(body.Velocity().y, -0.5f);
    } else {
      Steps(100);
      EXPECT_TRUE(ref->IsSimulated());
      EXPECT_NEAR(glm::length(ref->ReactionForce()), 19.62f, 0.05f);
      ExpectNear(At(body), Vec2f(0.0f, 2.0f), 2e-3f);
    }
    // Each case uses the same spot, so the body has to be gone before the next one is created
    // there.
    scene.Destroy(body.GetGameObject());
    Steps(1);
  }
}

TEST_F(JointLifetime2DTest, BreaksComeInAddOrderBeforeTheStepsContacts) {
  Floor();
  Rigidbody2D& lander = FallingBox("lander", 0.0f);
  // Moved aside to x = 5, clear of the crates, and level with the floor so that its contact begins
  // in the very first step.
  lander.GetTransform().Position(Vec3f(5.0f, 0.5f, 0.0f));
  lander.GetGameObject().AddComponent<BreakListener2D>();
  Rigidbody2D& first = Crate("first", {0.0f, 3.0f});
  Rigidbody2D& second = Crate("second", {2.0f, 3.0f});
  second.GetGameObject().AddComponent<BreakListener2D>();
  first.GetGameObject().AddComponent<BreakListener2D>();
  // Joints are added in the reverse of the bodies' creation order, so the expected lines cannot
  // come from body order. Both limits are far below a crate's weight, which makes both joints
  // break in the same step.
  Hang(second).BreakForce(1.0f);
  Hang(first).BreakForce(1.0f);
  Steps(1);
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"second:break", "first:break", "lander:contact"}));
}

TEST_F(JointLifetime2DTest, AJointLeavesWithItsConnectedBodyAndComesBackWithIt) {
  Rigidbody2D& holder = Crate("holder", {0.0f, 3.0f});
  holder.BodyType(RigidbodyType2D::Kinematic);
  Rigidbody2D& hanging = Crate("hanging", {0.0f, 2.0f});
  hanging.GetGameObject().AddComponent<BreakListener2D>();
  FixedJoint2D& joint = Hang(hanging, &holder);
  // Far above the hanging crate's weight, so any break noted in the journal would come from the
  // joint leaving the simulation and not from load.
  joint.BreakForce(1000.0f);
  Steps(1);
  ASSERT_TRUE(joint.IsSimulated());

  holder.GetGameObject().SetActive(false);  // Box2D would delete the joint with the body
  EXPECT_FALSE(joint.IsSimulated());
  // No step runs between the two switches, so the hanging crate has not fallen and must be held at
  // its old height.
  holder.GetGameObject().SetActive(true);
  Steps(20);
  EXPECT_TRUE(joint.IsSimulated());
  ExpectNear(At(hanging), Vec2f(0.0f, 2.0f), 2e-3f);

  holder.GetGameObject().SetActive(false);
  Steps(10);
  // Ten steps without the joint drop the crate by about 0.2 m, from 2.0 to roughly 1.8.
  EXPECT_LT(At(hanging).y, 1.9f);
  scene.Destroy(holder.GetGameObject());
  Steps(10);
  EXPECT_FALSE(joint.IsSimulated());
  // Losing the connected body, whether deactivated or destroyed, is not a break and raises no
  // moment.
  EXPECT_TRUE(journal.lines.empty());

  // The own body leaving takes the joint out too.
  joint.ConnectedBody(nullptr);
  Steps(1);
  EXPECT_TRUE(joint.IsSimulated());
  // Disabling the body component alone is enough, and the joint is out at once, without a step.
  hanging.Enabled(false);
  EXPECT_FALSE(joint.IsSimulated());
  hanging.Enabled(true);
  Steps(1);
  EXPECT_TRUE(joint.IsSimulated());
}

TEST_F(JointLifetime2DTest, DestroyingJointsAndTheirBodiesLeavesNothingBehind) {
  Rigidbody2D& a = Crate("a", {0.0f, 2.0f});
  Rigidbody2D& b = Crate("b", {1.0f, 2.0f});
  HingeJoint2D& first = a.GetGameObject().AddComponent<HingeJoint2D>();
  first.ConnectedBody(&b);
  FixedJoint2D& second = Hang(b);
  Steps(1);
  EXPECT_TRUE(first.IsSimulated());
  EXPECT_TRUE(second.IsSimulated());
  scene.Destroy(second);
  // Asking twice before the next step must be harmless.
  scene.Destroy(second);
  Steps(1);
  scene.Destroy(b.GetGameObject());  // the connected body goes: the hinge stays, inert
  Steps(1);
  EXPECT_FALSE(first.IsSimulated());
  scene.Destroy(a.GetGameObject());
  Steps(1);
  EXPECT_EQ(World().BodyCount(), 0);
}

TEST_F(JointLifetime2DTest, AJointOnAStaticBodyHoldsWhatItConnects) {
  Rigidbody2D& post = Crate("post", {0.0f, 3.0f});
  post.BodyType(RigidbodyType2D::Static);
  Rigidbody2D& swing = Crate("swing", {1.0f, 3.0f});
  HingeJoint2D& hinge = post.GetGameObject().AddComponent<HingeJoint2D>();
  hinge.Anchor({0.75f, 0.0f});  // the swing's left edge
  hinge.ConnectedBody(&swing);
  Steps(50);
  EXPECT_TRUE(hinge.IsSimulated());
  // The swing's centre starts at x = 1, so its local x of -0.25 is the world point 0.75 where the
  // hinge sits. That point must stay put while the rest turns.
  const Vec3f pivot = swing.GetTransform().TransformPoint(Vec3f(-0.25f, 0.0f, 0.0f));
  ExpectNear(Vec2f(pivot.x, pivot.y), Vec2f(0.75f, 3.0f), 5e-3f);
  EXPECT_LT(At(swing).y, 2.9f);  // swung down about the post's anchor
}

TEST_F(JointLifetime2DTest, JoinedBodiesWithCollisionOffPassThroughEachOther) {
  for (const bool collide : {false, true}) {
    SCOPED_TRACE(collide ? "collision on" : "collision off");
    Rigidbody2D& base = Crate("base", {0.0f, 1.0f});
    base.BodyType(RigidbodyType2D::Kinematic);
    // The base's top is at 1.25 and this crate's bottom at 1.26, so it starts just above contact
    // and settles during the first steps.
    Rigidbody2D& top = Crate("top", {0.0f, 1.51f});
    Steps(20);
    ASSERT_NEAR(At(top).y, 1.51f, 0.02f);
    // A slack rope (it holds nothing here) with collision between the two off: the top falls
    // through the base.
    DistanceJoint2D& joint = top.GetGameObject().AddComponent<DistanceJoint2D>();
    joint.MaxDistanceOnly(true);
    joint.Distance(10.0f);
    joint.EnableCollision(collide);
    joint.ConnectedBody(&base);
    // Added only after the crate has landed, so the first landing is not noted. The single contact
    // counted below is therefore the one that begins after the joint is destroyed.
    top.GetGameObject().AddComponent<BreakListener2D>();
    Steps(6);
    if (collide) {
      EXPECT_NEAR(At(top).y, 1.51f, 0.02f);
    } else {
      // Six steps of free fall cover about 0.08 m, from 1.51 to 1.43.
      EXPECT_LT(At(top).y, 1.45f);  // sinking into the base
      scene.Destroy(joint);         // and they collide again: pushed back out on top
      Steps(30);
      EXPECT_EQ(journal.With("top:contact").size(), 1u);
      EXPECT_NEAR(At(top).y, 1.51f, 0.02f);
    }
    scene.Destroy(base.GetGameObject());
    scene.Destroy(top.GetGameObject());
    Steps(1);
  }
}

TEST_F(JointLifetime2DTest, InvalidSettingsKeepTheJointOutOfTheSimulation) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* setting;
    // Adds one joint whose named setting alone is made invalid. The name must also appear in the
    // logged error.
    std::function<void(GameObject&)> spoil;
  };
  const Case cases[] = {
      {"anchor",
       [](GameObject& o) {
         o.AddComponent<FixedJoint2D>().Anchor({kNaN, 0.0f});
       }},
      {"frequency", [](GameObject& o) { o.AddComponent<SpringJoint2D>().Frequency(-1.0f); }},
      {"distance", [](GameObject& o) { o.AddComponent<DistanceJoint2D>().Distance(kInf); }},
      {"maxTorque", [](GameObject& o) { o.AddComponent<FrictionJoint2D>().MaxTorque(-2.0f); }},
      {"motor.maxMotorTorque",
       [](GameObject& o) {
         o.AddComponent<HingeJoint2D>().Motor({10.0f, -1.0f});
       }},
      {"correctionScale",
       [](GameObject& o) { o.AddComponent<RelativeJoint2D>().CorrectionScale(1.5f); }},
      {"angle", [](GameObject& o) { o.AddComponent<SliderJoint2D>().Angle(kNaN); }},
      {"target",
       [](GameObject& o) {
         o.AddComponent<TargetJoint2D>().Target({0.0f, kInf});
       }},
      {"suspension.frequency",
       [](GameObject& o) {
         o.AddComponent<WheelJoint2D>().Suspension({0.7f, -2.0f, 90.0f});
       }},
      {"breakTorque", [](GameObject& o) { o.AddComponent<FixedJoint2D>().BreakTorque(kNaN); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    LogCapture log;
    Rigidbody2D& body = Crate("victim", {0.0f, 2.0f});
    // Without gravity the body stays where it is even though no joint holds it, so any movement
    // would come from the refused joint.
    body.GravityScale(0.0f);
    c.spoil(body.GetGameObject());
    Steps(3);
    // Three steps but one error: a refused joint is reported once, not on each step. The message
    // names both the object and the setting.
    EXPECT_EQ(log.Count(LogLevel::Error, "'victim'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, c.setting), 1);
    EXPECT_FALSE(body.GetGameObject().GetComponent<Joint2D>()->IsSimulated());
    ExpectNear(At(body), Vec2f(0.0f, 2.0f));
    scene.Destroy(body.GetGameObject());
    Steps(1);
  }
}

TEST_F(JointLifetime2DTest, ReversedLimitsActAsTheOrderedPair) {
  Rigidbody2D& arm = Crate("arm", {0.0f, 2.0f});
  HingeJoint2D& hinge = arm.GetGameObject().AddComponent<HingeJoint2D>();
  hinge.Anchor({0.5f, 0.0f});
  hinge.UseLimits(true);
  // Works as -10 to 30. With the pivot on its right the arm swings down counter-clockwise, toward
  // positive angles, and comes to rest at the 30 degree end.
  hinge.Limits({30.0f, -10.0f});
  Steps(60);
  EXPECT_TRUE(hinge.IsSimulated());
  EXPECT_NEAR(hinge.JointAngle(), 30.0f, 1.5f);
  EXPECT_EQ(hinge.Limits().min, 30.0f);  // kept as given
}

}  // namespace
}  // namespace orbitkit
