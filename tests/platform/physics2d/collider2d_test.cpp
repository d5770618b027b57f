// 2D colliders: shape from the transform, bounds, attached body, and their place in the world.
#include "scene2d.hpp"

#include "platform/io/registry.hpp"
#include "platform/physics2d/physics_material2d.hpp"

namespace orbitkit {
namespace {

using testing::Scene2DTest;
using Collider2DTest = Scene2DTest;

TEST_F(Collider2DTest, BoundsFollowTheShapeAndKeepTheObjectsZ) {
  GameObject& o = Object("box", {1.0f, 2.0f}, 5.0f);
  BoxCollider2D& box = Box(o, {2.0f, 4.0f});
  // A quarter turn makes the 2 by 4 box 4 wide and 2 high, so its half sizes become 2 and 1.
  o.GetTransform().EulerAngles({0.0f, 0.0f, 90.0f});
  Aabb b = box.Bounds();
  EXPECT_NEAR(b.center.x, 1.0f, 1e-5f);
  EXPECT_NEAR(b.center.y, 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(b.center.z, 5.0f);
  EXPECT_NEAR(b.extents.x, 2.0f, 1e-5f);  // turned a quarter: width and height swap
  EXPECT_NEAR(b.extents.y, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(b.extents.z, 0.0f);
  // The centre (1, 2) plus the half sizes (2, 1) gives the corner (3, 3).
  EXPECT_TRUE(b.Contains({3.0f, 3.0f, 5.0f}));  // the corner counts
  // The bounds have no depth, so a point at another z is outside even when x and y fit.
  EXPECT_FALSE(b.Contains({3.0f, 3.0f, 0.0f}));

  GameObject& c = Object("circle", {0.0f, 0.0f});
  // The negative y scale has the larger size: the radius becomes 0.5 * 3 = 1.5, while the offset
  // along x is scaled by 2 and puts the centre at x = 2.
  c.GetTransform().LocalScale({2.0f, -3.0f, 1.0f});
  CircleCollider2D& circle = Circle(c, 0.5f);
  circle.Offset({1.0f, 0.0f});
  b = circle.Bounds();
  EXPECT_NEAR(b.center.x, 2.0f, 1e-5f);   // the offset is scaled with the object
  EXPECT_NEAR(b.extents.x, 1.5f, 1e-5f);  // the larger absolute scale
  EXPECT_NEAR(b.extents.y, 1.5f, 1e-5f);
}

TEST_F(Collider2DTest, TheAttachedBodyIsOnTheObjectOrTheNearestAncestor) {
  GameObject& root = Object("root", {0.0f, 0.0f});
  GameObject& mid = Object("mid", {0.0f, 0.0f});
  GameObject& leaf = Object("leaf", {0.0f, 0.0f});
  mid.GetTransform().SetParent(&root.GetTransform());
  leaf.GetTransform().SetParent(&mid.GetTransform());
  CircleCollider2D& c = Circle(leaf, 0.5f);
  EXPECT_EQ(c.AttachedRigidbody(), nullptr);
  // The bodies are added from the outermost object inwards, so each new one must take over from
  // the one before. Starting at the leaf would leave the nearest body unchanged and prove nothing.
  Rigidbody2D& outer = Body(root);
  EXPECT_EQ(c.AttachedRigidbody(), Ref<Rigidbody2D>(outer));
  Rigidbody2D& inner = Body(mid);
  EXPECT_EQ(c.AttachedRigidbody(), Ref<Rigidbody2D>(inner));
  Rigidbody2D& own = Body(leaf);
  EXPECT_EQ(c.AttachedRigidbody(), Ref<Rigidbody2D>(own));
}

// Once synced, the answer comes from the world's record; it must still follow every change at
// once, before and after the next step, disabled bodies included.
TEST_F(Collider2DTest, TheAttachedBodyFollowsChangesBeforeAndAfterASync) {
  GameObject& root = Object("root", {0.0f, 0.0f});
  GameObject& mid = Object("mid", {0.0f, 0.0f});
  GameObject& leaf = Object("leaf", {0.0f, 0.0f});
  mid.GetTransform().SetParent(&root.GetTransform());
  leaf.GetTransform().SetParent(&mid.GetTransform());
  CircleCollider2D& c = Circle(leaf, 0.5f);
  // Gravity scale 0 keeps the bodies from falling during the steps, so only the changes made below
  // can alter the answer.
  Rigidbody2D& outer = Body(root, 0.0f);
  Rigidbody2D& inner = Body(mid, 0.0f);
  // Asks twice, once right after the change and once after a step, so both the immediate answer
  // and the one following a sync are checked. The first call also covers the time before any step
  // has run.
  const auto expect = [&](const Ref<Rigidbody2D>& body, const char* when) {
    EXPECT_EQ(c.AttachedRigidbody(), body) << when << ", at once";
    Steps(1);
    EXPECT_EQ(c.AttachedRigidbody(), body) << when << ", after a step";
  };
  expect(inner, "nearest body");
  // A disabled body is still the attached one; the search does not go on to the outer body.
  inner.Enabled(false);
  expect(inner, "nearest body disabled");
  inner.Enabled(true);
  expect(inner, "nearest body enabled again");
  // This skips "mid", so its body is no longer an ancestor and the one on the root becomes the
  // nearest.
  leaf.GetTransform().SetParent(&root.GetTransform());
  expect(outer, "moved under the outer body");
  Rigidbody2D& own = Body(leaf, 0.0f);
  expect(own, "a body of its own");
  // Destroyed on the spot, because the check that follows asks before any step. The reference
  // "own" must not be used after this.
  leaf.GetScene().DestroyImmediate(own);
  expect(outer, "its own body destroyed");
  leaf.GetTransform().SetParent(nullptr);
  expect(nullptr, "moved to the root");
}

TEST_F(Collider2DTest, ColliderWithoutABodyIsStaticAndFollowsItsObject) {
  GameObject& o = Object("wall", {0.0f, 0.0f});
  Box(o, {1.0f, 1.0f});
  Steps(20);
  EXPECT_FLOAT_EQ(o.GetTransform().Position().y, 0.0f);
  o.GetTransform().Position({5.0f, 0.0f, 0.0f});
  // No step runs between the move and the query, so the query itself must pick up the new
  // position.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.1f).empty());
  EXPECT_EQ(Physics2D::OverlapCircleAll({5.0f, 0.0f}, 0.1f).size(), 1u);
}

TEST_F(Collider2DTest, SeveralCollidersOfOneBodyStayDistinct) {
  GameObject& o = Object("body", {0.0f, 0.0f});
  Rigidbody2D& body = Body(o, 0.0f);
  GameObject& left = Object("left", {-2.0f, 0.0f});
  GameObject& right = Object("right", {2.0f, 0.0f});
  left.GetTransform().SetParent(&o.GetTransform());
  right.GetTransform().SetParent(&o.GetTransform());
  CircleCollider2D& l = Circle(left, 0.5f);
  // A circle on the left and a box on the right, each queried at its own place, show that an
  // overlap reports the collider that was hit and not just their common body.
  BoxCollider2D& r = Box(right, {1.0f, 1.0f});
  const auto atLeft = Physics2D::OverlapCircleAll({-2.0f, 0.0f}, 0.1f);
  const auto atRight = Physics2D::OverlapCircleAll({2.0f, 0.0f}, 0.1f);
  ASSERT_EQ(atLeft.size(), 1u);
  ASSERT_EQ(atRight.size(), 1u);
  EXPECT_EQ(atLeft[0], Ref<Collider2D>(l));
  EXPECT_EQ(atRight[0], Ref<Collider2D>(r));
  EXPECT_EQ(l.AttachedRigidbody(), Ref<Rigidbody2D>(body));
  EXPECT_EQ(r.AttachedRigidbody(), Ref<Rigidbody2D>(body));
  // Both colliders hang on the one body; neither child object counts as a body of its own.
  EXPECT_EQ(World().BodyCount(), 1);
  // Moving one child relative to the body moves only its shape.
  right.GetTransform().LocalPosition({3.0f, 0.0f, 0.0f});
  EXPECT_TRUE(Physics2D::OverlapCircleAll({2.0f, 0.0f}, 0.1f).empty());
  EXPECT_EQ(Physics2D::OverlapCircleAll({3.0f, 0.0f}, 0.1f).size(), 1u);
}

TEST_F(Collider2DTest, ABodyAddedLaterTakesTheCollidersBelowIt) {
  Floor();
  GameObject& o = Object("crate", {0.0f, 3.0f});
  GameObject& child = Object("part", {0.0f, 3.0f});
  child.GetTransform().SetParent(&o.GetTransform());
  // The collider exists before any body does, so it starts out static and must later be handed
  // over to the body added on its parent.
  Box(child, {1.0f, 1.0f});
  Steps(5);
  // Still at its starting height after five steps, which shows that it was static until the body
  // came.
  EXPECT_FLOAT_EQ(child.GetTransform().Position().y, 3.0f);
  Body(o);
  Steps(100);
  EXPECT_NEAR(child.GetTransform().Position().y, 0.5f, 0.05f);  // landed on the floor
  // And when the body goes, its colliders stay behind as static shapes.
  scene.Destroy(*o.GetComponent<Rigidbody2D>());
  Steps(1);
  // The part rests with its centre near 0.5, so its lower edge is close to y = 0, where the
  // floor's top is. The small circle there touches both.
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.1f).size(), 2u);  // part and floor
}

TEST_F(Collider2DTest, DisabledCollidersAndThoseOfDisabledBodiesAreOutOfTheWorld) {
  GameObject& o = Object("thing", {0.0f, 0.0f});
  CircleCollider2D& c = Circle(o, 0.5f);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.1f).size(), 1u);
  c.Enabled(false);
  EXPECT_FALSE(c.IsSimulated());
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.1f).empty());
  c.Enabled(true);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.1f).size(), 1u);
  Rigidbody2D& body = Body(o);
  // The collider itself stays enabled, yet it leaves the world with its body. Being simulated
  // therefore depends on both of them.
  body.Enabled(false);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.1f).empty());
  EXPECT_FALSE(c.IsSimulated());
  body.Enabled(true);
  EXPECT_TRUE(c.IsSimulated());
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.1f).size(), 1u);
}

TEST_F(Collider2DTest, ChangedSettingsReshapeTheCollider) {
  GameObject& o = Object("thing", {0.0f, 0.0f});
  CircleCollider2D& c = Circle(o, 0.5f);
  c.Radius(2.0f);
  // The query circle reaches in to x = 1.7, which the first radius of 0.5 could not touch but the
  // new one of 2 does.
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.8f, 0.0f}, 0.1f).size(), 1u);
  // The circle now covers x from 3 to 7, so the query at 1.8 misses and the one at 6.8 hits.
  c.Offset({5.0f, 0.0f});
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1.8f, 0.0f}, 0.1f).empty());
  EXPECT_EQ(Physics2D::OverlapCircleAll({6.8f, 0.0f}, 0.1f).size(), 1u);
  // The scale acts on the offset as well as the radius: the circle now covers x from 1.5 to 3.5,
  // so 3.4 hits and 6.8 misses.
  o.GetTransform().LocalScale({0.5f, 0.5f, 1.0f});  // radius 1 at (2.5, 0)
  EXPECT_EQ(Physics2D::OverlapCircleAll({3.4f, 0.0f}, 0.1f).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({6.8f, 0.0f}, 0.1f).empty());
}

TEST_F(Collider2DTest, DegenerateSizesStayUsable) {
  GameObject& o = Object("flat", {0.0f, 0.0f});
  Box(o, {0.0f, -2.0f});  // a zero width and a negative height
  // The width is now zero through both the size and the scale, and the shape must still be one
  // that the physics can simulate and find.
  o.GetTransform().LocalScale({0.0f, 1.0f, 1.0f});
  Body(o);
  Steps(5);
  // The body has been falling for five steps, so the query is made at its present position and not
  // at the origin.
  EXPECT_EQ(Physics2D::OverlapCircleAll(o.GetComponent<Rigidbody2D>()->Position(), 0.1f).size(),
            1u);
}

TEST_F(Collider2DTest, BouncinessMakesABallBounceAndFrictionHoldsABoxOnASlope) {
  PhysicsMaterial2D& bouncy = scene.CreateAsset<PhysicsMaterial2D>("bouncy");
  bouncy.Bounciness(1.0f);
  Floor();
  GameObject& ball = Object("ball", {0.0f, 3.0f});
  Circle(ball, 0.5f).SharedMaterial(&bouncy);
  Rigidbody2D& body = Body(ball);
  // Upward speed is positive, so this stays 0 during the fall and rises only when the ball comes
  // back up. The limit of 6 leaves room for some loss against the 7 m/s of the impact.
  float highest = 0.0f;
  for (int i = 0; i < 60; ++i) {  // falls 2.5 m in about 0.7 s (7 m/s), then goes back up
    Steps(1);
    highest = std::max(highest, body.Velocity().y);
  }
  EXPECT_GT(highest, 6.0f);

  PhysicsMaterial2D& grip = scene.CreateAsset<PhysicsMaterial2D>("grip");
  grip.Friction(2.0f);
  // Placed at x = 20, well away from the ball at x = 0.
  GameObject& slope = Object("slope", {20.0f, 0.0f});
  slope.GetTransform().EulerAngles({0.0f, 0.0f, 20.0f});
  BoxCollider2D& ramp = Box(slope, {10.0f, 1.0f});
  ramp.SharedMaterial(&grip);
  // The two half heights add up to 1 across the slope, which is 1 / cos 20°, about 1.06, measured
  // straight up. A height of 1.1 therefore starts the crate just above the ramp without overlap.
  GameObject& crate = Object("crate", {20.0f, 1.1f});
  crate.GetTransform().EulerAngles({0.0f, 0.0f, 20.0f});
  Box(crate, {1.0f, 1.0f}).SharedMaterial(&grip);
  Body(crate);
  Steps(100);
  // Taken after the crate has had time to settle, as the reference for the slide below. With
  // friction 2 against a slope of tan 20°, about 0.36, the crate is held.
  const float x = crate.GetTransform().Position().x;
  // Changing the shared material must reach colliders that are already in the world and touching,
  // without assigning it again.
  grip.Friction(0.0f);  // the same materials, now slippery
  Steps(50);
  // A positive turn lowers the left end of the ramp, so sliding down means a smaller x.
  EXPECT_LT(crate.GetTransform().Position().x, x - 0.5f);
}

TEST_F(Collider2DTest, ReparentingAColliderMovesItToItsNewBody) {
  Floor();
  GameObject& ledge = Object("ledge", {0.0f, 5.0f});
  BoxCollider2D& part = Box(ledge, {1.0f, 1.0f});
  GameObject& carrier = Object("carrier", {3.0f, 5.0f});
  Rigidbody2D& body = Body(carrier);
  // Kinematic for now, so gravity doesn't pull the carrier down before the ledge has been attached
  // to it.
  body.BodyType(RigidbodyType2D::Kinematic);
  Steps(5);
  EXPECT_FLOAT_EQ(ledge.GetTransform().Position().y, 5.0f);
  ledge.GetTransform().SetParent(&carrier.GetTransform());
  // The carrier has no collider of its own, so the ledge's box is what lands on the floor and
  // stops the fall.
  body.BodyType(RigidbodyType2D::Dynamic);
  Steps(100);
  EXPECT_EQ(part.AttachedRigidbody(), Ref<Rigidbody2D>(body));
  EXPECT_NEAR(ledge.GetTransform().Position().y, 0.5f, 0.05f);  // fell with it onto the floor
  ledge.GetTransform().SetParent(nullptr);
  Steps(1);
  EXPECT_EQ(part.AttachedRigidbody(), nullptr);
  // Lifted back up after the split: a collider still tied to the falling body would not keep this
  // height for 20 steps.
  ledge.GetTransform().Position({0.0f, 5.0f, 0.0f});
  Steps(20);
  EXPECT_FLOAT_EQ(ledge.GetTransform().Position().y, 5.0f);  // static again
}

TEST(Physics2DTypes, SceneFilesNameTheTypesAndFieldsByTheirStoredNames) {
  RegisterPlatformTypes();
  // Collects the field names in the order of registration. The result of Find is dereferenced
  // without a check, so the type must be registered.
  const auto fields = [](const char* type) {
    std::vector<std::string> names;
    for (const FieldInfo& f : TypeRegistry::Find(type)->Fields())
      names.push_back(f.name);
    return names;
  };
  using Names = std::vector<std::string>;
  ASSERT_NE(TypeRegistry::Find("Rigidbody2D"), nullptr);
  // These names are what scene files contain, so renaming a field breaks files that use the old
  // name. The comparison covers the order too.
  EXPECT_EQ(fields("Rigidbody2D"), (Names{"bodyType", "mass", "gravityScale"}));
  EXPECT_EQ(fields("CircleCollider2D"), (Names{"isTrigger", "material", "offset", "radius"}));
  EXPECT_EQ(fields("BoxCollider2D"), (Names{"isTrigger", "material", "offset", "size"}));
  EXPECT_EQ(fields("PhysicsMaterial2D"), (Names{"friction", "bounciness"}));
  EXPECT_TRUE(TypeRegistry::Find("PhysicsMaterial2D")->IsAsset());
}

TEST_F(Collider2DTest, AnInstantiatedCopyIsABodyOfItsOwn) {
  Floor();
  GameObject& original = Object("crate", {0.0f, 2.0f});
  BoxCollider2D& box = Box(original, {1.0f, 2.0f});
  box.IsTrigger(true);
  // Gravity scale, mass, velocity, trigger flag and size are all set to particular values, so a
  // copy that fell back to defaults would be noticed.
  Rigidbody2D& body = Body(original, 0.5f);
  body.Mass(3.0f);
  body.Velocity({1.0f, 0.0f});
  GameObject& copy = scene.Instantiate(original, {5.0f, 2.0f, 0.0f}, Quatf{});
  const auto& copiedBody = *copy.GetComponent<Rigidbody2D>();
  const auto& copiedBox = *copy.GetComponent<BoxCollider2D>();
  EXPECT_FLOAT_EQ(copiedBody.Mass(), 3.0f);
  EXPECT_FLOAT_EQ(copiedBody.GravityScale(), 0.5f);
  EXPECT_EQ(copiedBody.Velocity(), Vec2f(0.0f));  // run-time state starts fresh
  EXPECT_TRUE(copiedBox.IsTrigger());
  EXPECT_EQ(copiedBox.Size(), Vec2f(1.0f, 2.0f));
  // The original and the copy make two; the floor is not counted as a body.
  EXPECT_EQ(World().BodyCount(), 2);
  // The original is 5 units away and the floor lies below, so the single hit is the copy. It is a
  // trigger, and the query reports it all the same.
  EXPECT_EQ(Physics2D::OverlapCircleAll({5.0f, 2.0f}, 0.1f).size(), 1u);
}

}  // namespace
}  // namespace orbitkit
