// 2D queries: circle overlap, ray casts, box casts, distance, closest point and ignored pairs.
#include "scene2d.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <set>

namespace orbitkit {
namespace {

using testing::Scene2DTest;

// Checks the 2D queries against small scenes whose answers follow from the shapes' sizes and
// places. A test puts down colliders, calls the static Physics2D functions and compares what comes
// back with hand-worked numbers. Results are reduced to sets of object names where order doesn't
// matter and indexed directly where it does, so names act as identities and must stay unique
// within a test. Only the layer change and ignored pair tests step the simulation; the others
// query right after placing or moving objects, so the queries must see such changes without a
// step.
class Queries2DTest : public Scene2DTest {
 protected:
  // A unit circle collider at `at` on `layer`, named `name`.
  CircleCollider2D& Marker(const std::string& name, Vec2f at, int layer = 0, float radius = 0.5f) {
    GameObject& o = Object(name, at);
    // Set before the collider is added, so the collider starts out on its final layer. A later
    // layer change is a separate case with its own test.
    o.Layer(layer);
    return Circle(o, radius);
  }
  // The set drops order and repeats, so a collider reported twice goes unnoticed here; tests that
  // care compare sizes as well. Each reference is dereferenced unchecked and must not be null.
  static std::set<std::string> Names(const std::vector<Ref<Collider2D>>& found) {
    std::set<std::string> names;
    for (const auto& c : found)
      names.insert(c->GetGameObject().Name());
    return names;
  }
  static std::set<std::string> Names(const std::vector<RayHit2D>& hits) {
    std::set<std::string> names;
    for (const auto& h : hits)
      names.insert(h.collider->GetGameObject().Name());
    return names;
  }
};

TEST_F(Queries2DTest, CircleOverlapFindsCollidersByLayer) {
  Marker("a", {0.0f, 0.0f}, 0);
  Marker("b", {1.0f, 0.0f}, 3);
  Marker("c", {-1.0f, 0.0f}, 5);
  Marker("far", {4.0f, 0.0f}, 0);
  struct Case {
    LayerBits mask;
    std::set<std::string> found;
  };
  // Bit n of the mask selects layer n. The circle of radius 1 meets "b" and "c" since their
  // centres are 1 away, less than 1 + 0.5; "far" at 4 is out of reach for any mask. The mask for
  // layers 0 and 5 skips "b" on layer 3, and a mask of 0 matches nothing.
  for (const Case& c : {Case{kAllLayers, {"a", "b", "c"}}, Case{1 << 3, {"b"}},
                        Case{(1 << 0) | (1 << 5), {"a", "c"}}, Case{0, {}}}) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f, c.mask)), c.found);
  }
}

TEST_F(Queries2DTest, ALayerChangeReachesTheQueriesAtOnce) {
  CircleCollider2D& c = Marker("a", {0.0f, 0.0f}, 0);
  GameObject& o = c.GetGameObject();
  const auto found = [](LayerBits mask) {
    return Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f, mask).size();
  };
  // Puts the collider through a step on layer 0 first, so the checks below need an update of a
  // known collider. No step follows the change, as one would hide a query that still used the old
  // layer.
  Steps(1);
  o.Layer(3);
  EXPECT_EQ(found(1 << 3), 1u);
  EXPECT_EQ(found(1 << 0), 0u);
  c.Enabled(false);
  o.Layer(5);  // while out of the world
  c.Enabled(true);
  // The layer set while disabled must be the one used on return; the old bit 3 must not survive.
  EXPECT_EQ(found(1 << 5), 1u);
  EXPECT_EQ(found(1 << 3), 0u);
}

TEST_F(Queries2DTest, OverlapTestsShapesExactly) {
  GameObject& o = Object("box", {0.0f, 0.0f});
  o.GetTransform().EulerAngles({0.0f, 0.0f, 45.0f});
  Box(o, {2.0f, 2.0f});  // a diamond reaching 1.414 along the axes
  // The circle reaches left to x = 1.4, just inside the corner at 1.414. Unturned, the box would
  // end at x = 1 and be missed.
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.9f, 0.0f}, 0.5f).size(), 1u);
  // The diamond's edge here is the line x + y = 1.414, which lies (2.4 - 1.414) / 1.414 = 0.70
  // from the centre, beyond the radius of 0.3.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1.2f, 1.2f}, 0.3f).empty());  // inside its bounds only
  Marker("touching", {5.0f, 0.0f});
  EXPECT_EQ(Physics2D::OverlapCircleAll({6.0f, 0.0f}, 0.5f).size(), 1u);  // shapes that touch
}

TEST_F(Queries2DTest, TriggersAreFoundUnlessTheSettingSaysOtherwise) {
  Marker("solid", {0.0f, 0.0f});
  Marker("trigger", {0.5f, 0.0f}).IsTrigger(true);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f)),
            (std::set<std::string>{"solid", "trigger"}));
  EXPECT_EQ(Names(Physics2D::RaycastAll({-5.0f, 0.0f}, {1.0f, 0.0f})).size(), 2u);
  // The setting is global and covers overlaps and rays alike, so the checks of the default have to
  // come before it.
  Physics2D::QueriesHitTriggers(false);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f)),
            (std::set<std::string>{"solid"}));
  EXPECT_EQ(Names(Physics2D::RaycastAll({-5.0f, 0.0f}, {1.0f, 0.0f})),
            (std::set<std::string>{"solid"}));
}

TEST_F(Queries2DTest, RaycastAllReturnsEveryColliderOnTheRayInDistanceOrder) {
  // Created as c, a, b, so creation order can't pass for distance order.
  Marker("c", {6.0f, 0.0f});
  Marker("a", {2.0f, 0.0f});
  GameObject& wall = Object("b", {4.0f, 0.0f});
  Box(wall, {1.0f, 4.0f});
  Marker("off the ray", {3.0f, 3.0f});
  Marker("beyond", {20.0f, 0.0f});
  // The direction has length 2 but only its heading counts: the limit is 10 units, not 20.
  // Otherwise "beyond", whose surface is at 19.5, would be a fourth hit.
  const auto hits = Physics2D::RaycastAll({0.0f, 0.0f}, {2.0f, 0.0f}, 10.0f);
  ASSERT_EQ(hits.size(), 3u);
  const char* order[] = {"a", "b", "c"};
  // Each is the centre's x minus half the shape's width: 2 - 0.5, 4 - 0.5 and 6 - 0.5.
  const float at[] = {1.5f, 3.5f, 5.5f};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(hits[i].collider->GetGameObject().Name(), order[i]);
    EXPECT_NEAR(hits[i].distance, at[i], 1e-4f);
    // The fraction is the distance over the cast's maximum, so 1.5 of 10 gives 0.15.
    EXPECT_NEAR(hits[i].fraction, at[i] / 10.0f, 1e-5f);
    EXPECT_NEAR(hits[i].point.x, at[i], 1e-4f);
    // A ray has no width, so the centre of the cast shape at the hit is the hit point itself.
    EXPECT_EQ(hits[i].centroid, hits[i].point);
    EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-5f);
  }
  EXPECT_EQ(hits[1].GetTransform(), Ref<Transform>(wall.GetTransform()));
  // The wall has a collider but no Rigidbody2D, so the hit has no body to give.
  EXPECT_EQ(hits[1].Rigidbody(), nullptr);
}

TEST_F(Queries2DTest, RaysStartingInAColliderReportItAtDistanceZeroUnlessToldNotTo) {
  Marker("around", {0.0f, 0.0f}, 0, 1.0f);
  Marker("ahead", {3.0f, 0.0f});
  auto hits = Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "around");
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, Vec2f(0.0f));
  // Inside a shape there is no surface to take a normal from; the reversed ray direction is
  // reported.
  EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-6f);
  Physics2D::QueriesStartInColliders(false);
  hits = Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "ahead");
}

TEST_F(Queries2DTest, SingleRaycastGivesTheNearestHitOrNothing) {
  Marker("near", {3.0f, 0.0f});
  Marker("far", {6.0f, 0.0f});
  Marker("other layer", {1.5f, 0.0f}, 4);
  // Mask 1 is layer 0 alone. "other layer" is nearer, with its surface at x = 1, but sits on layer
  // 4 and must not hide "near".
  RayHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "near");
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
  // The same variable is reused after a hit, so the miss must come back as a wholly empty result,
  // with no collider or point left over.
  hit = Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 10.0f);
  EXPECT_FALSE(hit);
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_EQ(hit.point, Vec2f(0.0f));
  // The surface of "near" starts at 2.5, past the limit of 2.
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f, 1));  // too short
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 0.0f}, 10.0f));    // no direction
  EXPECT_TRUE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}));            // infinite distance
}

TEST_F(Queries2DTest, ZeroDistanceBoxCastFindsExactlyWhatOverlapsTheRectangle) {
  // The rectangle from (-1, -2) to (1, 2): markers of radius 0.1 just inside and just outside.
  Marker("in right", {1.05f, 0.0f}, 0, 0.1f);
  // The marker's lowest point is at 2.05 - 0.1 = 1.95, under the top edge at 2.
  Marker("in top", {0.0f, 2.05f}, 0, 0.1f);
  Marker("in corner", {0.9f, 1.9f}, 0, 0.1f);
  Marker("out right", {1.2f, 0.0f}, 0, 0.1f);
  Marker("out top", {0.0f, 2.2f}, 0, 0.1f);
  // Its centre is 0.141 from the corner at (1, 2), more than its radius of 0.1, while its bounds
  // start at (1.0, 2.0) and do touch the rectangle's.
  Marker("out corner", {1.1f, 2.1f}, 0, 0.1f);  // within the bounds, not the shape
  // Spans x from 1.7 to 1.9: outside the upright rectangle, whose half width is 1, and inside the
  // turned one, whose half width is 2.
  Marker("out wide", {1.8f, 0.0f}, 0, 0.1f);
  Marker("layer 2", {0.0f, 0.0f}, 2, 0.1f);
  const std::set<std::string> upright{"in right", "in top", "in corner"};
  EXPECT_EQ(Names(Physics2D::BoxCastAll({0.0f, 0.0f}, {2.0f, 4.0f}, 0.0f, {0.0f, 0.0f}, 0.0f, 1)),
            upright);
  const auto hits = Physics2D::BoxCastAll({0.0f, 0.0f}, {2.0f, 4.0f}, 0.0f, {1.0f, 0.0f}, 0.0f, 1);
  EXPECT_EQ(Names(hits), upright);  // a direction with distance 0 stays put too
  for (const RayHit2D& h : hits) {
    EXPECT_EQ(h.distance, 0.0f);
    // The centroid is the box's centre at the moment of the hit, which for an unmoved box is its
    // origin.
    EXPECT_EQ(h.centroid, Vec2f(0.0f));
  }
  // Turned a quarter, the rectangle reaches 2 along x and 1 along y.
  EXPECT_EQ(Names(Physics2D::BoxCastAll({0.0f, 0.0f}, {2.0f, 4.0f}, 90.0f, {0.0f, 0.0f}, 0.0f, 1)),
            (std::set<std::string>{"in right", "out right", "out wide"}));
  // The layer mask still applies.
  EXPECT_EQ(
      Physics2D::BoxCastAll({0.0f, 0.0f}, {2.0f, 4.0f}, 0.0f, {0.0f, 0.0f}, 0.0f, 1 << 2).size(),
      1u);
}

TEST_F(Queries2DTest, EachQueryMayOverrideTheTriggerSetting) {
  Marker("solid", {0.0f, 0.0f});
  Marker("trigger", {2.0f, 0.0f}).IsTrigger(true);
  using T = QueryTriggerInteraction;
  const std::set<std::string> both{"solid", "trigger"}, solid{"solid"};
  // Every rule runs under both global values: UseGlobal has to follow the setting, while Ignore
  // and Collide have to give the same answer either way.
  for (const bool global : {true, false}) {
    SCOPED_TRACE(global);
    Physics2D::QueriesHitTriggers(global);
    for (const auto& [rule, expected] :
         {std::pair{T::UseGlobal, global ? both : solid}, std::pair{T::Ignore, solid},
          std::pair{T::Collide, both}}) {
      SCOPED_TRACE(static_cast<int>(rule));
      EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.0f, 0.0f}, 2.0f, kAllLayers, rule)), expected);
      EXPECT_EQ(Names(Physics2D::RaycastAll({-5.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, kAllLayers, rule)),
                expected);
      EXPECT_EQ(Names(Physics2D::BoxCastAll({-5.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 20.0f,
                                            kAllLayers, rule)),
                expected);
    }
  }
  // Coming from the right, the ray meets the trigger's surface at x = 2.5 first and must carry on
  // to the solid one at 0.5.
  const RayHit2D first =
      Physics2D::Raycast({5.0f, 0.0f}, {-1.0f, 0.0f}, 20.0f, kAllLayers, T::Ignore);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider->GetGameObject().Name(), "solid");
}

TEST_F(Queries2DTest, ABoxCastHitsACircleOnItsSurface) {
  Marker("ball", {5.0f, -10.0f});  // r 0.5: surface at x = 4.5
  // The scene lies at y = -10, so a hit point given relative to the box rather than in world space
  // would show in y. The box's front face starts at x = 0.5 and travels 4 to reach 4.5, which
  // leaves its centre at 4.
  const auto hits = Physics2D::BoxCastAll({0.0f, -10.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 10.0f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hits[0].point.y, -10.0f, 1e-3f);
  EXPECT_NEAR(hits[0].distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hits[0].centroid.x, 4.0f, 1e-3f);
  EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-3f);
}

TEST_F(Queries2DTest, CastsThatCannotLeaveTheirOriginAndQueriesBeyondTheWorldFindNothing) {
  Marker("here", {0.0f, 0.0f});
  Marker("far", {999999.0f, 0.0f});
  // Too short to move in float, at the origin and far out.
  EXPECT_TRUE(Physics2D::RaycastAll({0.0f, 2.0f}, {0.0f, -1.0f}, 1e-45f).empty());
  // Far out, 1 mm is below the spacing of floats: only the collider it starts in is reported.
  const auto far = Physics2D::RaycastAll({999999.0f, 0.0f}, {1.0f, 0.0f}, 1e-3f);
  // Floats near 999999 are 0.0625 apart, so adding 0.001 gives the same number back and the ray's
  // end equals its start.
  ASSERT_EQ(far.size(), 1u);
  EXPECT_EQ(far[0].distance, 0.0f);
  // Beyond the world, or not finite.
  for (const Vec2f& origin :
       {Vec2f(3.4e38f, 0.0f), Vec2f(std::numeric_limits<float>::quiet_NaN())}) {
    // Each kind of query must return empty for such an origin, even with no distance given or a
    // radius close to the largest float.
    EXPECT_TRUE(Physics2D::RaycastAll(origin, {-1.0f, 0.0f}).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll(origin, 3.4e38f).empty());
    EXPECT_TRUE(Physics2D::BoxCastAll(origin, {1.0f, 1.0f}, 0.0f, {-1.0f, 0.0f}).empty());
  }
  // An infinite distance and a huge box still work, cut to the simulated range (the box to
  // limits::kMaxExtent: "far" lies beyond its half).
  EXPECT_EQ(Physics2D::RaycastAll({-10.0f, 0.0f}, {1.0f, 0.0f}).size(), 1u);
  EXPECT_EQ(Names(Physics2D::BoxCastAll({0.0f, 0.0f}, {3.4e38f, 3.4e38f}, 0.0f, {0.0f, 0.0f})),
            (std::set<std::string>{"here"}));
}

TEST_F(Queries2DTest, SweptBoxCastHitsWhatItMeetsWithDistanceAndNormal) {
  GameObject& wall = Object("wall", {5.0f, 0.0f});
  Box(wall, {1.0f, 10.0f});  // face at x = 4.5
  // Its lowest point is y = 2.6, while the box sweeps only the band from -0.5 to 0.5.
  Marker("beside", {0.0f, 3.0f}, 0, 0.4f);
  const auto hits = Physics2D::BoxCastAll({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 10.0f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "wall");
  EXPECT_NEAR(hits[0].distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hits[0].fraction, 0.4f, 1e-4f);
  EXPECT_NEAR(hits[0].point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hits[0].centroid.x, 4.0f, 1e-3f);
  EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-3f);
  // Contact needs a travel of 4.0, so 3.9 stops 0.1 short of the wall.
  EXPECT_TRUE(Physics2D::BoxCastAll({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 3.9f).empty());
  // Corner first: a turned box meets the wall with its corner.
  const auto turned = Physics2D::BoxCastAll({0.0f, 0.0f}, {1.0f, 1.0f}, 45.0f, {1.0f, 0.0f}, 10.0f);
  ASSERT_EQ(turned.size(), 1u);
  // A unit square turned by 45 degrees reaches half its diagonal, 0.70711, ahead of its centre, so
  // it meets the wall after about 3.793 instead of 4.
  EXPECT_NEAR(turned[0].distance, 4.5f - 0.70711f, 1e-3f);
}

TEST_F(Queries2DTest, BufferFormsStopAtTheBufferLength) {
  for (int i = 0; i < 5; ++i)
    Marker("m" + std::to_string(i), {static_cast<float>(i) * 2.0f + 2.0f, 0.0f});
  std::array<Ref<Collider2D>, 4> colliders{};
  GameObject& sentinel = Object("sentinel", {100.0f, 0.0f});
  // Occupies the slot just past the span of three handed to the query. A write beyond the span
  // would replace it, and at x = 100 the sentinel is too far away to be found itself.
  colliders[3] = Circle(sentinel, 0.5f);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({6.0f, 0.0f}, 20.0f, std::span(colliders.data(), 3)),
            3);
  EXPECT_EQ(colliders[3], Ref<Collider2D>(*sentinel.GetComponent<CircleCollider2D>()));
  std::array<RayHit2D, 3> hits{};
  // Five markers lie on the ray but the span holds two. The cut must come after sorting by
  // distance, and the third element must stay empty.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, std::span(hits.data(), 2)), 2);
  EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "m0");  // the nearest two
  EXPECT_EQ(hits[1].collider->GetGameObject().Name(), "m1");
  EXPECT_EQ(hits[2].collider, nullptr);
  EXPECT_EQ(Physics2D::BoxCastNonAlloc({6.0f, 0.0f}, {20.0f, 2.0f}, 0.0f, {0.0f, 0.0f}, hits, 0.0f),
            3);
  // "m0" begins at 1.5 and "m1" at 3.5, so a limit of 3 leaves one hit; the count tells how many
  // elements belong to this call.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, hits, 3.0f), 1);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({6.0f, 0.0f}, 20.0f, {}), 0);
}

TEST_F(Queries2DTest, DistanceGivesTheNearestPointOnEachCollider) {
  CircleCollider2D& big = Marker("big", {0.0f, 10.0f}, 0, 1.0f);
  CircleCollider2D& small = Marker("small", {0.0f, 0.0f}, 0, 0.5f);
  // The gap is 10 - 1 - 0.5 = 8.5. In the cases here pointA = pointB + normal * distance, which
  // for y reads 0.5 + 1 * 8.5 = 9.
  ColliderDistance2D d = Physics2D::Distance(big, small);
  EXPECT_TRUE(d.isValid);
  EXPECT_FALSE(d.isOverlapped);
  EXPECT_NEAR(d.pointA.x, 0.0f, 1e-5f);
  EXPECT_NEAR(d.pointA.y, 9.0f, 1e-5f);
  EXPECT_NEAR(d.pointB.x, 0.0f, 1e-5f);
  EXPECT_NEAR(d.pointB.y, 0.5f, 1e-5f);
  EXPECT_NEAR(d.distance, 8.5f, 1e-5f);
  EXPECT_NEAR(d.normal.y, 1.0f, 1e-5f);  // from pointB toward pointA

  // A box against a circle, and overlapping shapes: a negative distance, points on each surface.
  GameObject& o = Object("box", {3.0f, 0.0f});
  BoxCollider2D& box = Box(o, {2.0f, 2.0f});
  d = Physics2D::Distance(box, small);
  EXPECT_NEAR(d.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(d.pointA.x, 2.0f, 1e-4f);
  o.GetTransform().Position({1.0f, 0.0f, 0.0f});  // left face at x = 0: 0.5 into the circle
  // The same relation holds with a negative distance: 0.5 + 1 * -0.5 = 0. The normal keeps
  // pointing toward the box instead of flipping when the shapes overlap.
  d = Physics2D::Distance(box, small);
  EXPECT_TRUE(d.isOverlapped);
  EXPECT_NEAR(d.distance, -0.5f, 1e-4f);
  EXPECT_NEAR(d.pointA.x, 0.0f, 1e-4f);
  EXPECT_NEAR(d.pointB.x, 0.5f, 1e-4f);
  EXPECT_NEAR(d.normal.x, 1.0f, 1e-4f);  // moves the box out of the circle
}

TEST_F(Queries2DTest, ClosestPointIsOnTheSurfaceOrThePointItselfInside) {
  GameObject& o = Object("box", {0.0f, 0.0f});
  BoxCollider2D& box = Box(o, {2.0f, 2.0f});
  // Outside, x is held to the face at 1 and y, already within the box's height, is kept.
  const Vec2f outside = Physics2D::ClosestPoint({5.0f, 0.5f}, box);
  EXPECT_NEAR(outside.x, 1.0f, 1e-5f);
  EXPECT_NEAR(outside.y, 0.5f, 1e-5f);
  EXPECT_EQ(Physics2D::ClosestPoint({0.2f, -0.3f}, box), Vec2f(0.2f, -0.3f));
  CircleCollider2D& c = Marker("c", {10.0f, 0.0f}, 0, 1.0f);
  const Vec2f onCircle = Physics2D::ClosestPoint({10.0f, 5.0f}, c);
  EXPECT_NEAR(onCircle.y, 1.0f, 1e-5f);
}

TEST_F(Queries2DTest, IgnoredCollisionsLetABodyPassAndRestoringThemStopsIt) {
  BoxCollider2D& floor = Floor();
  Rigidbody2D& body = FallingBox("box", 1.0f);
  auto& box = *body.GetComponent<BoxCollider2D>();
  Physics2D::IgnoreCollision(floor, box);
  // Asked with the arguments swapped: the ignored pair has no order.
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(box, floor));
  // Forty steps are 0.8 s. At 9.81 m/s² the box falls about 3.2 m, from a centre of 1.5 to about
  // -1.7.
  Steps(40);
  EXPECT_LT(body.Position().y, -1.0f);  // fell through
  Physics2D::IgnoreCollision(floor, box, false);
  EXPECT_FALSE(Physics2D::GetIgnoreCollision(floor, box));
  body.GetTransform().Position({0.0f, 1.5f, 0.0f});
  // The box was falling fast; clearing the velocity makes the second drop start from rest.
  body.Velocity({0.0f, 0.0f});
  Steps(60);
  EXPECT_NEAR(body.Position().y, 0.5f, 0.05f);  // stands on the floor again
  // Ignoring a pair that already touches drops the touch at the next step.
  Physics2D::IgnoreCollision(box, floor);
  Steps(20);
  EXPECT_LT(body.Position().y, 0.0f);
}

}  // namespace
}  // namespace orbitkit
