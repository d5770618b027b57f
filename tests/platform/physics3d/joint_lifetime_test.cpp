// 3D joints breaking, leaving and returning with their bodies, switching collision off, and
// refusing settings the engine cannot simulate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics3d/joint_kinds.hpp"
#include "platform/scene/log.hpp"
#include "support/physics3d_scene.hpp"
#include "support/recorder.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;
using testing::Journal;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Notes joint breaks ("<object>:break:<force>") and contact begins ("<object>:contact").
class BreakListener : public Behaviour {
 public:
  static inline Journal* journal = nullptr;
  int breaks = 0;
  float force = 0.0f;
  void OnJointBreak(float f) override {
    ++breaks;
    force = f;
    if (journal) journal->Add(GetGameObject().Name() + ":break");
  }
  void OnContactBegin(const ContactReport3D&) override {
    if (journal) journal->Add(GetGameObject().Name() + ":contact");
  }
};

class JointLifetimeTest : public testing::Physics3DTest {
 protected:
  JointLifetimeTest() { BreakListener::journal = &journal; }
  ~JointLifetimeTest() override { BreakListener::journal = nullptr; }

  Rigidbody& Box(const std::string& name, const Vec3f& position, float mass = 1.0f,
                 float size = 0.5f) {
    Rigidbody& rb = Body<BoxCollider>(name, position);
    rb.GetGameObject().GetComponent<BoxCollider>()->Size(Vec3f(size));
    rb.Mass(mass);
    return rb;
  }
  FixedJoint& Hang(Rigidbody& body, Rigidbody* to = nullptr) {
    FixedJoint& joint = body.GetGameObject().AddComponent<FixedJoint>();
    joint.ConnectedBody(to);
    return joint;
  }
  Journal journal;
};

struct BreakCase {
  const char* name;
  Vec3f anchor;  // an anchor 1 m off the centre of mass carries a torque of m·g · 1 m
  float breakForce, breakTorque;
  bool breaks;
};

TEST_F(JointLifetimeTest, AHangingBodyBreaksItsJointOnlyAboveTheLimit) {
  // A 2 kg body at rest weighs 19.62 N; with the anchor 1 m aside, 19.62 N·m about it. (The
  // body is 2 m wide: the solver needs a few steps to settle a load on an anchor far outside a
  // small body, and a break measured meanwhile would be early or late.)
  const BreakCase cases[] = {
      {"force holds", Vec3f(0.0f), 21.0f, kInf, false},
      {"force breaks", Vec3f(0.0f), 18.0f, kInf, true},
      {"torque holds", Vec3f(1, 0, 0), kInf, 21.0f, false},
      {"torque breaks", Vec3f(1, 0, 0), kInf, 18.0f, true},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody& body = Box(c.name, Vec3f(0, 2, 0), 2.0f, 2.0f);
    BreakListener& listener = body.GetGameObject().AddComponent<BreakListener>();
    BreakListener& off = body.GetGameObject().AddComponent<BreakListener>();
    off.Enabled(false);  // a disabled behaviour gets no joint-break moment
    FixedJoint& joint = Hang(body);
    joint.Anchor(c.anchor);
    joint.BreakForce(c.breakForce);
    joint.BreakTorque(c.breakTorque);
    const Ref<FixedJoint> ref(joint);
    Step();
    EXPECT_EQ(ref == nullptr, c.breaks);
    EXPECT_EQ(listener.breaks, c.breaks ? 1 : 0);
    EXPECT_EQ(off.breaks, 0);
    if (c.breaks) {
      EXPECT_NEAR(listener.force, 19.62f, 0.2f);
      Step(5);
      EXPECT_LT(body.Velocity().y, -0.5f);  // falls, held by nothing
    } else {
      Step(100);
      EXPECT_TRUE(ref->IsSimulated());
      EXPECT_EQ(listener.breaks, 0);
      ExpectNear(body.GetTransform().Position(), Vec3f(0, 2, 0), 2e-3f);
    }
    scene.Destroy(body.GetGameObject());
    Step();
  }
}

TEST_F(JointLifetimeTest, BreaksComeInAddOrderBeforeTheStepsContacts) {
  Floor();
  Rigidbody& lander = Box("lander", Vec3f(5, 0.25f, 0));  // resting on the floor: touches at once
  lander.GetGameObject().AddComponent<BreakListener>();
  Rigidbody& first = Box("first", Vec3f(0, 2, 0));
  Rigidbody& second = Box("second", Vec3f(2, 2, 0));
  second.GetGameObject().AddComponent<BreakListener>();
  first.GetGameObject().AddComponent<BreakListener>();
  Hang(second).BreakForce(1.0f);  // added first, though later in the scene
  Hang(first).BreakForce(1.0f);
  Step();
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"second:break", "first:break", "lander:contact"}));
  EXPECT_EQ(second.GetGameObject().GetComponent<FixedJoint>(), nullptr);
  EXPECT_EQ(first.GetGameObject().GetComponent<FixedJoint>(), nullptr);
}

TEST_F(JointLifetimeTest, AMomentMayDestroyTheJointsObject) {
  struct Destroyer : Behaviour {
    void OnJointBreak(float) override { GetScene().DestroyImmediate(GetGameObject()); }
  };
  Rigidbody& body = Box("doomed", Vec3f(0, 2, 0));
  body.GetGameObject().AddComponent<Destroyer>();
  Hang(body).BreakForce(0.0f);
  const Ref<GameObject> object(body.GetGameObject());
  Step(2);
  EXPECT_EQ(object, nullptr);
}

TEST_F(JointLifetimeTest, AJointLeavesWithItsConnectedBodyAndComesBackWithIt) {
  Rigidbody& holder = Box("holder", Vec3f(0, 3, 0));
  holder.IsKinematic(true);
  Rigidbody& hanging = Box("hanging", Vec3f(0, 2, 0));
  hanging.GetGameObject().AddComponent<BreakListener>();
  FixedJoint& joint = Hang(hanging, &holder);
  joint.BreakForce(1000.0f);
  Step();
  ASSERT_TRUE(joint.IsSimulated());

  // Deactivated and re-activated between two steps: the joint is back for the next one.
  holder.GetGameObject().SetActive(false);
  EXPECT_FALSE(joint.IsSimulated());
  holder.GetGameObject().SetActive(true);
  Step(20);
  EXPECT_TRUE(joint.IsSimulated());
  ExpectNear(hanging.GetTransform().Position(), Vec3f(0, 2, 0), 2e-3f);

  // Away for a while: the body falls, the joint is inert and breaks nothing.
  holder.GetGameObject().SetActive(false);
  Step(10);
  EXPECT_LT(hanging.GetTransform().Position().y, 1.9f);
  EXPECT_FALSE(joint.IsSimulated());

  // Destroyed: the joint stays inert (it does not fall back to the world) and raises nothing.
  scene.Destroy(holder.GetGameObject());
  Step(10);
  EXPECT_FALSE(joint.IsSimulated());
  EXPECT_EQ(joint.ConnectedBody(), nullptr);
  EXPECT_TRUE(journal.lines.empty());
  joint.ConnectedBody(nullptr);  // joined to the world where it stands
  Step();
  EXPECT_TRUE(joint.IsSimulated());
}

TEST_F(JointLifetimeTest, DestroyingJointsAndTheirBodiesLeavesNothingBehind) {
  Rigidbody& a = Box("a", Vec3f(0, 2, 0));
  Rigidbody& b = Box("b", Vec3f(1, 2, 0));
  FixedJoint& first = Hang(a, &b);
  FixedJoint& second = Hang(a);  // several joints on one object
  Step();
  EXPECT_TRUE(first.IsSimulated());
  EXPECT_TRUE(second.IsSimulated());
  scene.Destroy(first);
  scene.Destroy(first);  // twice: one destroy
  Step();
  EXPECT_EQ(a.GetGameObject().GetComponents<FixedJoint>().size(), 1u);
  // The object goes with its body and its remaining joint in one destroy; then the other body.
  scene.Destroy(a.GetGameObject());
  Step();
  scene.Destroy(b.GetGameObject());
  Step();
  EXPECT_EQ(scene.System<PhysicsWorld3D>().BodyCount(), 0u);
}

TEST_F(JointLifetimeTest, AJointOnAKinematicBodyHoldsWhatItConnects) {
  Rigidbody& crane = Box("crane", Vec3f(0, 3, 0));
  crane.IsKinematic(true);
  Rigidbody& load = Box("load", Vec3f(0, 2, 0));
  FixedJoint& joint = Hang(crane, &load);  // on the kinematic body
  Step(20);
  EXPECT_TRUE(joint.IsSimulated());
  ExpectNear(load.GetTransform().Position(), Vec3f(0, 2, 0), 2e-3f);
  crane.MovePosition(Vec3f(0.5f, 3, 0));  // the load follows
  Step(30);
  ExpectNear(load.GetTransform().Position(), Vec3f(0.5f, 2, 0), 5e-3f);
}

TEST_F(JointLifetimeTest, JoinedBodiesWithCollisionOffPassThroughEachOther) {
  for (const bool collide : {false, true}) {
    SCOPED_TRACE(collide ? "collision on" : "collision off");
    Rigidbody& base = Box("base", Vec3f(0, 1, 0));
    base.IsKinematic(true);
    Rigidbody& top = Box("top", Vec3f(0, 1.5f, 0));  // resting on the base
    Step(20);
    ASSERT_NEAR(top.GetTransform().Position().y, 1.5f, 0.02f);
    // A joint that holds nothing (a slack spring) with collision between the two off: the top
    // falls through the base at once, its old contacts dropped.
    SpringJoint& joint = top.GetGameObject().AddComponent<SpringJoint>();
    joint.Spring(0.0f);
    joint.Damper(0.0f);
    joint.EnableCollision(collide);
    joint.ConnectedBody(&base);
    Step(10);
    if (collide) {
      EXPECT_NEAR(top.GetTransform().Position().y, 1.5f, 0.02f);
    } else {
      EXPECT_LT(top.GetTransform().Position().y, 1.3f);
      scene.Destroy(joint);  // and they collide again: the base pushes it out
      Step(30);
      EXPECT_GT(top.GetTransform().Position().y, 1.45f);
    }
    scene.Destroy(base.GetGameObject());
    scene.Destroy(top.GetGameObject());
    Step();
  }
}

TEST_F(JointLifetimeTest, InvalidSettingsKeepTheJointOutOfTheSimulation) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* setting;
    std::function<void(GameObject&)> spoil;
  };
  const Case cases[] = {
      {"anchor", [](GameObject& o) { o.AddComponent<FixedJoint>().Anchor(Vec3f(kNaN, 0, 0)); }},
      {"axis", [](GameObject& o) { o.AddComponent<HingeJoint>().Axis(Vec3f(0, kInf, 0)); }},
      {"breakForce", [](GameObject& o) { o.AddComponent<FixedJoint>().BreakForce(-1.0f); }},
      {"spring", [](GameObject& o) { o.AddComponent<SpringJoint>().Spring(-5.0f); }},
      {"minDistance",
       [](GameObject& o) {
         auto& s = o.AddComponent<SpringJoint>();
         s.MinDistance(2.0f);
         s.MaxDistance(1.0f);
       }},
      {"limits.min",
       [](GameObject& o) {
         auto& h = o.AddComponent<HingeJoint>();
         h.UseLimits(true);
         h.Limits(JointLimits{40.0f, -40.0f});
       }},
      {"swing1Limit.limit",
       [](GameObject& o) { o.AddComponent<CharacterJoint>().Swing1Limit(SoftJointLimit{-1.0f}); }},
      {"xDrive.maximumForce",
       [](GameObject& o) {
         JointDrive d;
         d.maximumForce = kNaN;
         o.AddComponent<ConfigurableJoint>().XDrive(d);
       }},
      {"connectedBody",
       [](GameObject& o) {
         o.AddComponent<FixedJoint>().ConnectedBody(o.GetComponent<Rigidbody>());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    LogCapture log;
    Rigidbody& body = Box("victim", Vec3f(0, 2, 0));
    body.UseGravity(false);
    c.spoil(body.GetGameObject());
    Step(3);
    EXPECT_EQ(log.Count(LogLevel::Error, "'victim'"), 1);  // once, not every step
    EXPECT_EQ(log.Count(LogLevel::Error, c.setting), 1);
    const Joint& joint = *body.GetGameObject().GetComponent<Joint>();
    EXPECT_FALSE(joint.IsSimulated());
    ExpectNear(body.GetTransform().Position(), Vec3f(0, 2, 0));
    scene.Destroy(body.GetGameObject());
    Step();
  }
}

TEST_F(JointLifetimeTest, AZeroOrParallelAxisStillMakesAFrame) {
  for (const Vec3f& axis : {Vec3f(0.0f), Vec3f(0, 1, 0), Vec3f(0, -3, 0)}) {
    const Quatf q = JointFrameRotation(axis, Vec3f(0, 1, 0));
    EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) &&
                std::isfinite(q.z));
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    if (glm::length(axis) > 0.0f) ExpectNear(q * kRight, glm::normalize(axis), 1e-5f);
  }
  Rigidbody& body = Box("spinner", Vec3f(0, 2, 0));
  HingeJoint& hinge = body.GetGameObject().AddComponent<HingeJoint>();
  hinge.Axis(Vec3f(0, 1, 0));  // along the default secondary axis
  Step(10);
  EXPECT_TRUE(hinge.IsSimulated());
  ExpectNear(body.GetTransform().Position(), Vec3f(0, 2, 0), 2e-3f);
}

}  // namespace
}  // namespace orbitkit
