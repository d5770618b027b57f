// The 2D field's target gathering: the circle, ray and box queries and their counts, triggers
// left out by the step itself, and the rule that each body is judged once per step.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gravity/twin_scene.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Physics2D;
using testing::ExpectNear;
using Shape = Vrell2D::Shape2D;

class Step2DTest : public testing::TwinTest<Gravity2D> {
 protected:
  // Names of the objects of the colliders the last ray or box query returned.
  static std::set<std::string> HitNames(const Vrell2D& v) {
    std::set<std::string> names;
    for (int i = 0; i < v.RaycastHitListCount(); ++i)
      names.insert(v.raycastHitList[static_cast<std::size_t>(i)].collider->GetGameObject().Name());
    return names;
  }
};

TEST_F(Step2DTest, TheBoxFindsWhatOverlapsItsRectangleWhereItStands) {
  // Half extents (1, 2): the rectangle from (-1, -2) to (1, 2), turned with the field about z.
  Vrell2D& v = Field();
  v.BoxSize(Vec2f(1, 2));
  v.ForcePower(0.0f);  // the bodies stay put
  struct Placed {
    const char* name;
    Vec3f at;
  };
  for (const Placed& b : {Placed{"right in", {1.2f, 0, 0}}, Placed{"right out", {1.5f, 0, 0}},
                          Placed{"top in", {0, 2.2f, 0}}, Placed{"top out", {0, 2.3f, 0}},
                          Placed{"corner out", {1.2f, 2.2f, 0}}, Placed{"centre", {0, 0, 0}}})
    Ball(b.name, b.at, 1.0f, 0.25f);
  Ball("other layer", Vec3f(0.5f, 0, 0), 1.0f, 0.25f).GetGameObject().Layer(4);
  v._memoryProperties().ColliderLayerMask(~(1 << 4));
  v.Size(3.0f);
  Step();  // as a circle first
  const int circleCount = v.ColliderListCount();
  ASSERT_EQ(circleCount, 6);

  struct Case {
    float turn;  // degrees about z
    std::set<std::string> found;
  };
  const Case cases[] = {
      {0, {"right in", "top in", "centre"}},
      {90, {"right in", "right out", "centre"}},
      {180, {"right in", "top in", "centre"}},
  };
  v._shape2D(Shape::Box);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    v.GetTransform().EulerAngles(Vec3f(0, 0, c.turn));
    Step();
    EXPECT_EQ(HitNames(v), c.found);
    EXPECT_EQ(v.RaycastHitListCount(), static_cast<int>(c.found.size()));
    EXPECT_EQ(v.ColliderListCount(), circleCount);  // the circle's count stays
  }
}

TEST_F(Step2DTest, EachShapeKeepsItsOwnCount) {
  Vrell2D& v = Field();
  Ball("ahead", Vec3f(2, 0, 0));
  Ball("far ahead", Vec3f(4, 0, 0));
  Ball("above", Vec3f(0, 2, 0));
  v.ForcePower(0.0f);  // the bodies stay put
  Step();
  EXPECT_EQ(v.ColliderListCount(), 3);
  EXPECT_EQ(v.RaycastHitListCount(), 0);
  // The ray runs along the right axis.
  v._shape2D(Shape::Raycast);
  Step();
  EXPECT_EQ(HitNames(v), (std::set<std::string>{"ahead", "far ahead"}));
  EXPECT_EQ(v.ColliderListCount(), 3);
  v.GetTransform().EulerAngles(Vec3f(0, 0, 90));
  Step();
  EXPECT_EQ(HitNames(v), (std::set<std::string>{"above"}));
  // An unknown shape pushes nothing and zeroes the hit count only.
  Listen();
  v._shape2D(static_cast<Shape>(3));
  Step();
  EXPECT_TRUE(pushes.empty());
  EXPECT_EQ(v.RaycastHitListCount(), 0);
  EXPECT_EQ(v.ColliderListCount(), 3);
  // A query that finds nothing: count 0, no event.
  v._shape2D(Shape::Sphere);
  v.GetTransform().Position(Vec3f(0, -10, 0));
  Step();
  EXPECT_EQ(v.ColliderListCount(), 0);
  EXPECT_TRUE(pushes.empty());
}

TEST_F(Step2DTest, TriggersAreNeverPushedButTakeUpRoomInTheBuffer) {
  // A ray along +x whose buffer holds one hit: the trigger nearer on the ray fills it.
  Vrell2D& v = Field(Vec3f(0.0f), [](Vrell2D& f) {
    f._shape2D(Shape::Raycast);
    f.Size(10.0f);
    f._memoryProperties().NonAllocPhysics(true);
    f._memoryProperties().RaycastHitBuffer(1);
  });
  Rigidbody2D& ghost = Ball("ghost", Vec3f(2, 0, 0));
  ghost.GetComponent<Collider2D>()->IsTrigger(true);
  Rigidbody2D& solid = Ball("solid", Vec3f(5, 0, 0));
  v.ForcePower(0.0f);
  Listen();
  Step();
  EXPECT_EQ(v.RaycastHitListCount(), 1);
  EXPECT_EQ(HitNames(v), (std::set<std::string>{"ghost"}));
  EXPECT_TRUE(pushes.empty());

  // Queries that leave triggers out leave the room to the solid body.
  Physics2D::QueriesHitTriggers(false);
  Step();
  EXPECT_EQ(HitNames(v), (std::set<std::string>{"solid"}));
  EXPECT_EQ(PushesOf(solid), 1);
  Physics2D::QueriesHitTriggers(true);

  // Every shape: the trigger is found and never pushed.
  v._memoryProperties().NonAllocPhysics(false);
  for (Shape shape : {Shape::Sphere, Shape::Raycast, Shape::Box}) {
    SCOPED_TRACE(static_cast<int>(shape));
    v._shape2D(shape);
    pushes.clear();
    Step();
    const int found = shape == Shape::Sphere ? v.ColliderListCount() : v.RaycastHitListCount();
    EXPECT_EQ(found, 2);
    EXPECT_EQ(PushesOf(ghost), 0);
    EXPECT_EQ(PushesOf(solid), 1);
  }
}

TEST_F(Step2DTest, TheFieldsFilterJudgesEachBodyAndARefusedBodyIsStillMarked) {
  Vrell2D& v = Field();
  Rigidbody2D& tagged = Ball("tagged", Vec3f(1, 0, 0));
  tagged.GetGameObject().Tag("Player");
  Rigidbody2D& other = Ball("other", Vec3f(-1, 0, 0));
  Vrell2D::FilterProperties::TagFilter refuse;
  refuse._effectType(Vrell2D::FilterProperties::EffectType::DontEffect);
  refuse.Tag("Player");
  v._filterProperties()._tagFilter().push_back(refuse);
  Step();
  ExpectNear(tagged.Velocity(), Vec2f(0.0f));
  ExpectNear(other.Velocity(), Vec2f(-0.2f, 0));
  ASSERT_TRUE(v.rigidbodyCollection.has_value());
  EXPECT_TRUE(v.rigidbodyCollection->at(Ref<Rigidbody2D>(tagged)));
  // The clean resets every mark the results arrays name.
  v.RigidbodieCollectionClean();
  EXPECT_TRUE(v.RigidbodieCollectionValidate(tagged));
  EXPECT_TRUE(v.RigidbodieCollectionValidate(other));
}

}  // namespace
}  // namespace Vrellmoor
