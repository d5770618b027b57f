// Target gathering: the queries per shape, the two query forms and their counts, and the rule
// that each body is judged once per step through the first of its colliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gravity/twin_scene.hpp"
#include "platform/physics3d/physics_material.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Engine;
using orbitkit::Rigidbody;
using orbitkit::Scene;
using orbitkit::SphereCollider;
using testing::ExpectNear;
using Shape = Vrell::Shape;

class StepTest : public testing::TwinTest<Gravity3D> {
 protected:
  // A body at `at` whose two sphere colliders sit on child objects at ±0.5 along x.
  Rigidbody& TwoPartBody(const std::string& name, const Vec3f& at) {
    GameObject& o = Object(name, at);
    for (float x : {-0.5f, 0.5f}) {
      GameObject& part = Object(name + (x < 0 ? " left" : " right"));
      part.GetTransform().SetParent(&o.GetTransform(), false);
      part.GetTransform().LocalPosition(Vec3f(x, 0, 0));
      part.AddComponent<SphereCollider>().Radius(0.25f);
    }
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    rb.UseGravity(false);
    return rb;
  }
  // The first collider of `rb` in the field's last sphere or box results.
  static Ref<Collider> FirstColliderOf(const Vrell& v, const Rigidbody& rb) {
    for (int i = 0; i < v.ColliderListCount(); ++i)
      if (v.colliderList[i]->AttachedRigidbody() == &rb) return v.colliderList[i];
    return nullptr;
  }
};

TEST_F(StepTest, AFilterThatRejectsTheFirstColliderKeepsTheBodyUnpushed) {
  Vrell& v = Field();
  Rigidbody& rb = TwoPartBody("body", Vec3f(2, 0, 0));
  Step();  // learn which collider the query returns first
  const Ref<Collider> first = FirstColliderOf(v, rb);
  ASSERT_NE(first, nullptr);
  auto& metal = scene.CreateAsset<orbitkit::PhysicsMaterial>("Metal");
  first->SharedMaterial(&metal);
  Vrell::FilterProperties::PhysicMaterialFilter refuse;
  refuse._effectType(Vrell::FilterProperties::EffectType::DontEffect);
  refuse._physicMaterial(&metal);
  v._filterProperties()._physicMaterialFilter().push_back(refuse);
  Listen();
  rb.Velocity(Vec3f(0.0f));
  Step(2);
  EXPECT_EQ(FirstColliderOf(v, rb), first);
  EXPECT_TRUE(pushes.empty());  // the second collider, which would pass, is never judged
  ExpectNear(rb.Velocity(), Vec3f(0.0f));
  ASSERT_TRUE(v.rigidbodyCollection.has_value());
  EXPECT_TRUE(v.rigidbodyCollection->at(Ref<Rigidbody>(rb)));  // judged, though refused

  v._filterProperties()._physicMaterialFilter().clear();
  Step();
  EXPECT_EQ(PushesOf(rb), 1);
}

TEST_F(StepTest, ABufferSwitchedOnAfterWakeIsMadeOnFirstUse) {
  Vrell& v = Field();
  v._memoryProperties().ColliderBuffer(3);
  v._memoryProperties().RaycastHitBuffer(-5);  // taken as an empty buffer
  v._memoryProperties().NonAllocPhysics(true);
  for (int i = 0; i < 5; ++i)
    Ball("ball " + std::to_string(i), Vec3f(static_cast<float>(i) - 2, 0, 0));
  Step();
  EXPECT_EQ(v.colliderList.size(), 3u);
  EXPECT_EQ(v.ColliderListCount(), 3);
  v._shape(Shape::Raycast);
  Step();
  EXPECT_TRUE(v.raycastHitList.empty());
  EXPECT_EQ(v.RaycastHitListCount(), 0);

  // Off and on again: the buffer-filling query writes into the array the allocating query left.
  v._shape(Shape::Sphere);
  v._memoryProperties().NonAllocPhysics(false);
  v.GetTransform().Position(Vec3f(-1.5f, 0, 0));
  v.Size(0.9f);  // the two balls at -2 and -1
  Step();
  ASSERT_EQ(v.colliderList.size(), 2u);
  v._memoryProperties().NonAllocPhysics(true);
  v.GetTransform().Position(Vec3f(0.0f));
  v.Size(5.0f);
  Step();
  EXPECT_EQ(v.colliderList.size(), 2u);
  EXPECT_EQ(v.ColliderListCount(), 2);
}

TEST_F(StepTest, TheCleanWalksTheWholeBuffer) {
  Vrell& v = Field(Vec3f(0.0f), [](Vrell& f) { f._memoryProperties().NonAllocPhysics(true); });
  Rigidbody& stays = Ball("stays", Vec3f(1, 0, 0));
  Rigidbody& leaves = Ball("leaves", Vec3f(-1, 0, 0));
  Rigidbody& alsoLeaves = Ball("also leaves", Vec3f(0, 1, 0));
  Step();
  ASSERT_EQ(v.ColliderListCount(), 3);
  leaves.GetTransform().Position(Vec3f(50, 0, 0));
  alsoLeaves.GetTransform().Position(Vec3f(-50, 0, 0));
  Step();
  ASSERT_EQ(v.ColliderListCount(), 1);
  EXPECT_EQ(v.colliderList[0], stays.GetComponent<Collider>());
  // Entries beyond the count still hold last step's results, among them a body that left.
  Ref<Rigidbody> stale;
  for (int i = 1; i < 3; ++i)
    if (v.colliderList[i]->AttachedRigidbody() != &stays)
      stale = v.colliderList[i]->AttachedRigidbody();
  ASSERT_NE(stale, nullptr);
  // The clean resets the mark of that body too.
  v.RigidbodieCollectionUpdate(*stale);
  EXPECT_FALSE(v.RigidbodieCollectionValidate(*stale));
  v.RigidbodieCollectionClean();
  EXPECT_TRUE(v.RigidbodieCollectionValidate(*stale));
  EXPECT_TRUE(v.RigidbodieCollectionValidate(stays));
}

TEST_F(StepTest, EachShapeKeepsItsOwnCount) {
  Vrell& v = Field();
  Ball("ahead", Vec3f(0, 0, 2));
  Ball("aside", Vec3f(2, 0, 0));
  Ball("far ahead", Vec3f(0, 0, 4));
  Step();
  EXPECT_EQ(v.ColliderListCount(), 3);
  EXPECT_EQ(v.RaycastHitListCount(), 0);
  v._shape(Shape::Raycast);
  Step();
  EXPECT_EQ(v.RaycastHitListCount(), 2);
  EXPECT_EQ(v.ColliderListCount(), 3);
  v.Size(3.0f);
  Step();
  EXPECT_EQ(v.RaycastHitListCount(), 1);
  EXPECT_EQ(v.ColliderListCount(), 3);
  // An unknown shape pushes nothing and zeroes the cast count only.
  Listen();
  v._shape(static_cast<Shape>(7));
  Step();
  EXPECT_TRUE(pushes.empty());
  EXPECT_EQ(v.RaycastHitListCount(), 0);
  EXPECT_EQ(v.ColliderListCount(), 3);
  // A query that finds nothing: count 0, no event.
  v._shape(Shape::Box);
  v.BoxSize(Vec3f(0.1f));
  Step();
  EXPECT_EQ(v.ColliderListCount(), 0);
  EXPECT_TRUE(pushes.empty());
}

TEST_F(StepTest, TriggersAreNeverPushed) {
  Vrell& v = Field();
  Rigidbody& ghost = Ball("ghost", Vec3f(1, 0, 0));
  ghost.GetComponent<Collider>()->IsTrigger(true);
  // A body with a trigger part and a solid part is pushed through the solid one.
  Rigidbody& mixed = TwoPartBody("mixed", Vec3f(-2, 0, 0));
  const Ref<Collider> triggerPart =
      mixed.GetTransform().GetChild(0).GetGameObject().GetComponent<Collider>();
  triggerPart->IsTrigger(true);
  Listen();
  for (Shape shape : {Shape::Sphere, Shape::Box, Shape::Capsule, Shape::Raycast}) {
    SCOPED_TRACE(static_cast<int>(shape));
    v._shape(shape);
    v.GetTransform().Rotation(orbitkit::FromToRotation(orbitkit::kForward, Vec3f(-1, 0, 0)));
    pushes.clear();
    Step();
    EXPECT_EQ(PushesOf(ghost), 0);
    ASSERT_EQ(PushesOf(mixed), 1);
    EXPECT_NE(pushes[0].collider, triggerPart);
  }
  EXPECT_EQ(v.RaycastHitListCount(), 1);  // the query itself leaves triggers out
}

TEST_F(StepTest, TheShapesTurnWithTheField) {
  struct Case {
    Shape shape;
    Vec3f turn;  // Euler angles of the field
    Vec3f at;
    bool found;
  };
  const Case cases[] = {
      // Box with half extents (1, 2, 3).
      {Shape::Box, {0, 0, 0}, {0, 0, 2.8f}, true},
      {Shape::Box, {0, 0, 0}, {2.8f, 0, 0}, false},
      {Shape::Box, {0, 90, 0}, {2.8f, 0, 0}, true},
      // Capsule of radius 0.5 cast 5 m forward; its rear end centre is 1 m behind the field.
      {Shape::Capsule, {0, 0, 0}, {0, 0, 5.5f}, true},
      {Shape::Capsule, {0, 0, 0}, {0, 0, -1.7f}, true},
      {Shape::Capsule, {0, 0, 0}, {0, 0, -1.8f}, false},
      {Shape::Capsule, {0, 0, 0}, {3, 0, 0}, false},
      {Shape::Capsule, {0, 90, 0}, {3, 0, 0}, true},
      // Ray 5 m forward.
      {Shape::Raycast, {0, 0, 0}, {0, 0, 4}, true},
      {Shape::Raycast, {0, 90, 0}, {0, 0, 4}, false},
      {Shape::Raycast, {0, 90, 0}, {4, 0, 0}, true},
      // The sphere does not care.
      {Shape::Sphere, {0, 90, 0}, {0, 0, 4}, true},
      {Shape::Sphere, {30, 60, 0}, {0, 0, -4}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(c.shape) << " turn y "
                                      << c.turn.y << " at " << c.at.x << "," << c.at.z);
    Engine fresh;
    orbitkit::Physics::Gravity(Vec3f(0.0f));
    Scene& s = fresh.ActiveScene();
    GameObject& fo = s.CreateGameObject("field");
    fo.GetTransform().EulerAngles(c.turn);
    Vrell& v = fo.AddComponent<Vrell>();
    v._shape(c.shape);
    v.BoxSize(Vec3f(1, 2, 3));
    v.CapsuleRadius(0.5f);
    GameObject& bo = s.CreateGameObject("body");
    bo.GetTransform().Position(c.at);
    bo.AddComponent<SphereCollider>().Radius(0.25f);
    bo.AddComponent<Rigidbody>().UseGravity(false);
    fresh.RunFrames(1, kStep);
    const int found = c.shape == Shape::Sphere || c.shape == Shape::Box ? v.ColliderListCount()
                                                                        : v.RaycastHitListCount();
    EXPECT_EQ(found, c.found ? 1 : 0);
  }
}

TEST_F(StepTest, TheLayerMaskLimitsTheQuery) {
  Vrell& v = Field();
  Rigidbody& other = Ball("other layer", Vec3f(1, 0, 0));
  other.GetGameObject().Layer(4);
  Rigidbody& plain = Ball("plain", Vec3f(-1, 0, 0));
  v._memoryProperties().ColliderLayerMask(~(1 << 4));
  Listen();
  Step();
  EXPECT_EQ(v.ColliderListCount(), 1);
  EXPECT_EQ(PushesOf(plain), 1);
  EXPECT_EQ(PushesOf(other), 0);
}

TEST_F(StepTest, ABodyInTwoFieldsIsPushedOnceByEach) {
  Field(Vec3f(0, 0, 0));
  Field(Vec3f(4, 0, 0));
  Rigidbody& between = Ball("between", Vec3f(2, 0, 0));
  Listen();
  Step();
  EXPECT_EQ(PushesOf(between), 2);
  // (20, 0, 0) from the first, (-20, 0, 0) from the second.
  ExpectNear(between.Velocity(), Vec3f(0.0f));
}

}  // namespace
}  // namespace Vrellmoor
