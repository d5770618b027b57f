// Transforms and the simulation kept in step both ways, and the world following the hierarchy.
#include <gtest/gtest.h>

#include "platform/io/registry.hpp"
#include "platform/scene/log.hpp"
#include "support/physics3d_scene.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

// Checks that transforms and simulated bodies agree in both directions: a moved object takes its
// body along, and a stepped body moves its object and the children below it. Tests change one side
// and read the other, at once or after Step. Overlap queries show where a collider is in the
// simulation, apart from what its transform says. Others follow which body owns a collider as the
// hierarchy changes, and what survives a trigger or kinematic switch, a copy or a new scene.
class SyncTest : public testing::Physics3DTest {
 protected:
  // The tiny radius makes the count tell a collider at the point from one merely near it; 0 at an
  // old place shows that nothing was left behind.
  size_t FoundAt(const Vec3f& p) { return Physics::OverlapSphere(p, 0.05f).size(); }
};

TEST_F(SyncTest, MovingTheObjectTeleportsItsBody) {
  Rigidbody& rb = Body<SphereCollider>("ball", Vec3f(0.0f), false);
  rb.Velocity(Vec3f(1, 0, 0));
  Step();
  rb.GetTransform().Position(Vec3f(0, 10, 0));
  // Read before any step: the body and the query must both see the new transform already.
  ExpectNear(rb.Position(), Vec3f(0, 10, 0));
  EXPECT_EQ(FoundAt(Vec3f(0, 10, 0)), 1u);
  Step();
  ExpectNear(rb.Position(), Vec3f(0.02f, 10, 0));  // on from there, velocity kept
  rb.GetTransform().Rotation(AngleAxis(90, kUp));
  EXPECT_NEAR(AngleBetween(rb.Rotation(), AngleAxis(90, kUp)), 0.0f, 1e-3f);
}

TEST_F(SyncTest, SimulatedBodyMovesItsObjectAndChildColliders) {
  GameObject& body = Object("body");
  GameObject& part = Object("part");
  part.GetTransform().SetParent(&body.GetTransform(), false);
  part.GetTransform().LocalPosition(Vec3f(0, 0, 2));
  part.AddComponent<SphereCollider>();
  Rigidbody& rb = body.AddComponent<Rigidbody>();
  rb.UseGravity(false);
  rb.Velocity(Vec3f(5, 0, 0));
  // Ten steps of 0.02 s at speed 5 cover 1 unit; the child keeps its offset of 2 along z.
  Step(10);
  ExpectNear(body.GetTransform().Position(), Vec3f(1, 0, 0));
  ExpectNear(part.GetTransform().Position(), Vec3f(1, 0, 2));
  EXPECT_EQ(FoundAt(Vec3f(1, 0, 2)), 1u);
  EXPECT_EQ(FoundAt(Vec3f(0, 0, 2)), 0u);
  // Moving the child relative to its body moves that collider only.
  part.GetTransform().LocalPosition(Vec3f(0, 0, -2));
  EXPECT_EQ(FoundAt(Vec3f(1, 0, -2)), 1u);
  ExpectNear(rb.Position(), Vec3f(1, 0, 0));
}

TEST_F(SyncTest, CollidersFollowTheBodiesOfTheHierarchy) {
  SphereCollider& s = StaticSphere("loose", Vec3f(3, 0, 0));
  EXPECT_EQ(s.AttachedRigidbody(), nullptr);
  Rigidbody& rb = Body<BoxCollider>("body", Vec3f(0.0f), false);
  // Keeps the world pose, so the sphere stays at x = 3 and rises with the body, 10 * 0.02 * 1 =
  // 0.2.
  s.GetTransform().SetParent(&rb.GetTransform(), true);
  EXPECT_EQ(s.AttachedRigidbody(), Ref<Rigidbody>(rb));
  rb.Velocity(Vec3f(0, 1, 0));
  Step(10);
  ExpectNear(s.GetTransform().Position(), Vec3f(3, 0.2f, 0));
  EXPECT_EQ(FoundAt(Vec3f(3, 0.2f, 0)), 1u);
  // From here the body climbs on to 0.4 while the released sphere must stay at 0.2.
  s.GetTransform().SetParent(nullptr, true);
  EXPECT_EQ(s.AttachedRigidbody(), nullptr);
  Step(10);
  ExpectNear(s.GetTransform().Position(), Vec3f(3, 0.2f, 0));  // static now: stays
  ExpectNear(rb.Position(), Vec3f(0, 0.4f, 0));
}

// The attached body is read without asking the world while nothing waits to be synced: every
// change of the hierarchy or of the bodies must show at once, and still after a step.
TEST_F(SyncTest, TheAttachedBodyFollowsEveryChangeAtOnceAndAfterAStep) {
  GameObject& root = Object("root");
  GameObject& mid = Object("mid");
  GameObject& leaf = Object("leaf", Vec3f(0, 0, 2));
  mid.GetTransform().SetParent(&root.GetTransform());
  leaf.GetTransform().SetParent(&mid.GetTransform());
  SphereCollider& c = leaf.AddComponent<SphereCollider>();
  Rigidbody& outer = root.AddComponent<Rigidbody>();
  Rigidbody& inner = mid.AddComponent<Rigidbody>();
  outer.UseGravity(false);
  inner.UseGravity(false);
  // Compares twice, right after the change and again after a step, which also leaves the next
  // change to start from a synced state.
  const auto expect = [&](const Ref<Rigidbody>& body, const char* when) {
    EXPECT_EQ(c.AttachedRigidbody(), body) << when << ", at once";
    Step();
    EXPECT_EQ(c.AttachedRigidbody(), body) << when << ", after a step";
  };
  expect(inner, "nearest body");
  // A disabled body is passed over, and the collider goes to the next one up the hierarchy.
  inner.Enabled(false);
  expect(outer, "nearest body disabled");
  inner.Enabled(true);
  expect(inner, "nearest body enabled again");
  leaf.GetTransform().SetParent(&root.GetTransform());
  expect(outer, "moved under the outer body");
  leaf.GetTransform().SetParent(&mid.GetTransform());
  expect(inner, "moved back");
  // The owner comes from the hierarchy, so a disabled collider still names its body.
  c.Enabled(false);
  expect(inner, "collider outside the world");
  c.Enabled(true);
  leaf.GetTransform().SetParent(nullptr);
  expect(nullptr, "moved to the root");
  leaf.GetTransform().SetParent(&mid.GetTransform());
  scene.Destroy(inner);
  // Destroy takes effect at the flush; without it the at-once check could still find the inner
  // body.
  scene.FlushDestroys();
  expect(outer, "nearest body destroyed");
  // The leaf is still under mid and root, so this shows that a body on the collider's own object
  // wins over any above it.
  leaf.AddComponent<Rigidbody>().UseGravity(false);
  expect(leaf.GetComponent<Rigidbody>(), "a body of its own");
}

TEST_F(SyncTest, AddingAndRemovingABodyTurnsCollidersDynamicAndStatic) {
  Floor();
  GameObject& o = Object("crate", Vec3f(0, 3, 0));
  BoxCollider& box = o.AddComponent<BoxCollider>();
  // With no body the collider is static, so five steps of gravity leave the crate at 3.
  Step(5);
  ExpectNear(o.GetTransform().Position(), Vec3f(0, 3, 0));
  Rigidbody& rb = o.AddComponent<Rigidbody>();
  EXPECT_EQ(box.AttachedRigidbody(), Ref<Rigidbody>(rb));
  Step(10);
  // The height after ten steps of falling, kept as the reference for where the crate must stop.
  const float y = o.GetTransform().Position().y;
  EXPECT_LT(y, 3.0f);
  scene.Destroy(rb);
  Step(10);
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);
  // Ten more steps of falling at the speed already gained would add about 0.6, far outside the 0.2
  // allowed.
  EXPECT_NEAR(o.GetTransform().Position().y, y, 0.2f);  // stopped where it was
  EXPECT_EQ(FoundAt(o.GetTransform().Position()), 1u);
}

TEST_F(SyncTest, BecomingATriggerStopsPushing) {
  Floor();
  Rigidbody& rb = Body<SphereCollider>("ball", Vec3f(0, 0.5f, 0));
  // Shows first that the solid ball rests on the floor at its radius, so the later fall can only
  // come from the trigger switch.
  Step(10);
  EXPECT_NEAR(rb.Position().y, 0.5f, 0.02f);
  rb.GetComponent<Collider>()->IsTrigger(true);
  // Twenty steps of free fall cover about 0.82, enough to take the centre from 0.5 to below the
  // floor's top.
  Step(20);
  EXPECT_LT(rb.Position().y, 0.0f);
}

TEST_F(SyncTest, KinematicSwitchAndMassChangeKeepTheBody) {
  Rigidbody& rb = Body<SphereCollider>("ball", Vec3f(0.0f));
  rb.IsKinematic(true);
  Step(10);
  ExpectNear(rb.Position(), Vec3f(0.0f));
  rb.IsKinematic(false);
  rb.Mass(4.0f);
  // An impulse of 4 on the new mass of 4 gives 1, so the result depends on the mass set just
  // before. The drop checked below shows that gravity acts again too.
  rb.AddForce(Vec3f(4, 0, 0), ForceApplyMode::Impulse);
  Step();
  EXPECT_NEAR(rb.Velocity().x, 1.0f, 1e-4f);
  EXPECT_LT(rb.Position().y, 0.0f);
}

TEST_F(SyncTest, InstantiatedBodiesKeepTheirStoredSettings) {
  Rigidbody& rb = Body<CapsuleCollider>("template", Vec3f(0.0f), false);
  rb.Mass(3.0f);
  rb.GetComponent<CapsuleCollider>()->Height(4.0f);
  GameObject& copy = scene.Instantiate(rb.GetGameObject(), Vec3f(10, 0, 0), Quatf());
  Ref<Rigidbody> copied = copy.GetComponent<Rigidbody>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Mass(), 3.0f);
  EXPECT_FALSE(copied->UseGravity());
  EXPECT_EQ(copy.GetComponent<CapsuleCollider>()->Height(), 4.0f);
  // A capsule of height 4 centred at y = 0 reaches up to 2, so a hit at 1.9 shows that the
  // simulated shape has the stored height, not just the component's field.
  EXPECT_EQ(FoundAt(Vec3f(10, 1.9f, 0)), 1u);
  // The template and its copy: instantiating adds exactly one body.
  EXPECT_EQ(Physics::World().BodyCount(), 2u);
}

TEST_F(SyncTest, SettingsOutliveASceneAndTheNewSceneGetsItsOwnWorld) {
  Floor();
  Body<BoxCollider>("box", Vec3f(0, 2, 0));
  Physics::Gravity(Vec3f(0, -1, 0));
  Physics::QueriesHitTriggers(false);
  Physics::IgnoreLayerCollision(1, 2);
  Step(5);
  Scene& next = engine.NewScene("next");
  EXPECT_EQ(Physics::Gravity(), Vec3f(0, -1, 0));
  EXPECT_FALSE(Physics::QueriesHitTriggers());
  // Asked with the layers swapped, since the setting belongs to the pair and not to an order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(2, 1));
  // The floor and the box of the old scene must not appear in the new world.
  EXPECT_EQ(Physics::World().BodyCount(), 0u);
  GameObject& o = next.CreateGameObject("ball");
  o.AddComponent<SphereCollider>();
  Rigidbody& rb = o.AddComponent<Rigidbody>();
  Step();
  // The kept gravity gives -1 * 0.02; the usual -9.81 would give about -0.196.
  EXPECT_NEAR(rb.Velocity().y, -0.02f, 1e-5f);
}

TEST_F(SyncTest, TypesAreRegisteredForSceneFiles) {
  RegisterPlatformTypes();
  for (const char* name :
       {"Rigidbody", "SphereCollider", "BoxCollider", "CapsuleCollider", "PhysicsMaterial"})
    EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;
  // Types and fields are looked up by string, so a renamed one still compiles and only fails here.
  const TypeInfo* capsule = TypeRegistry::Find("CapsuleCollider");
  for (const char* field : {"isTrigger", "material", "center", "radius", "height", "direction"})
    EXPECT_NE(capsule->FindField(field), nullptr) << field;
  EXPECT_TRUE(TypeRegistry::Find("PhysicsMaterial")->IsAsset());
}

TEST_F(SyncTest, OutOfRangeCapsuleDirectionIsRefused) {
  CapsuleCollider& c = Object("c").AddComponent<CapsuleCollider>();
  LogCapture capture;
  c.Direction(3);
  // A refused value leaves the direction as it was, at the default of 1, and is not clamped to the
  // nearest valid one.
  EXPECT_EQ(c.Direction(), 1);
  EXPECT_EQ(capture.Count(LogLevel::Error, "direction 3"), 1);
}

}  // namespace
}  // namespace orbitkit
