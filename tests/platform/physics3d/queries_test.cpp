// Overlap, cast and closest-point queries on small scenes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "platform/scene/limits.hpp"

#include "support/physics3d_scene.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;
using Trigger = QueryTriggerInteraction;

// Runs the Physics queries on small scenes and compares the colliders, distances, points and
// normals they report with values worked out by hand or by the exact geometry tests. A test places
// colliders through the fixture, queries the world and usually reduces the result to sorted object
// names. Many queries run without a step after the scene was built or changed, so they also
// require such changes to show at once. Step is called where a test needs the simulation to run or
// a deferred destroy to take effect.
class QueriesTest : public testing::Physics3DTest {
 protected:
  // A body whose two colliders sit on child objects at ±1 along x.
  Rigidbody& TwoPartBody(const Vec3f& at) {
    // The parts and their colliders exist before the Rigidbody is added to the parent, so the body
    // has to pick up colliders already present on its children.
    GameObject& o = Object("body", at);
    for (float x : {-1.0f, 1.0f}) {
      GameObject& part = Object(x < 0 ? "left" : "right");
      // With false as the second argument the part keeps its local pose under the new parent;
      // LocalPosition then puts it at ±1 from the body wherever the body stands.
      part.GetTransform().SetParent(&o.GetTransform(), false);
      part.GetTransform().LocalPosition(Vec3f(x, 0, 0));
      part.AddComponent<SphereCollider>();
    }
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    rb.UseGravity(false);
    return rb;
  }
  // Sorting makes the comparison independent of the order in which a query reports colliders.
  // Duplicates are kept, so a collider reported twice fails the test.
  static std::vector<std::string> Names(const std::vector<Ref<Collider>>& found) {
    std::vector<std::string> names;
    for (const auto& c : found)
      names.push_back(c->GetGameObject().Name());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(QueriesTest, SphereOverlapReturnsEachColliderOfACompoundBody) {
  // The parts have radius 0.5 and reach from 0.5 to 1.5 on either side, so a unit sphere at the
  // origin meets both, while "far" at x = 10 stays out.
  Rigidbody& rb = TwoPartBody(Vec3f(0.0f));
  StaticSphere("far", Vec3f(10, 0, 0));
  const auto found = Physics::OverlapSphere(Vec3f(0.0f), 1.0f);
  EXPECT_EQ(Names(found), (std::vector<std::string>{"left", "right"}));
  for (const auto& c : found)
    EXPECT_EQ(c->AttachedRigidbody(), Ref<Rigidbody>(rb));
  // Only the right part reaches x = 1.4.
  EXPECT_EQ(Names(Physics::OverlapSphere(Vec3f(1.4f, 0, 0), 0.1f)),
            (std::vector<std::string>{"right"}));
}

// The overlaps take shortcuts (the sphere's walk prunes by the sphere, spheres in a box are tested
// in the box's frame): they must still find exactly the shapes that meet them, of every kind,
// static or on a body, however turned.
TEST_F(QueriesTest, OverlapsFindExactlyTheShapesThatMeetThem) {
  // Holds the colliders made below so that the expected answer can be found by testing them one by
  // one, without going through a query.
  std::vector<Ref<Collider>> all;
  int i = 0;
  for (int x = -3; x <= 3; ++x)
    for (int y = -3; y <= 3; ++y)
      for (int z = -3; z <= 3; ++z, ++i) {
        // A 7 x 7 x 7 grid gives 343 shapes 1.1 apart. The index makes each name unique, which the
        // lookup by name further down relies on, and gives the shapes varied rotations.
        GameObject& o = Object("c" + std::to_string(i), Vec3f(x, y, z) * 1.1f);
        o.GetTransform().EulerAngles(Vec3f(17.0f * i, 29.0f * i, 41.0f * i));
        Collider* c = nullptr;
        // The kind follows i % 3 and the body below follows i % 2, so spheres, boxes and capsules
        // each occur both static and on a body.
        switch (i % 3) {
          case 0:
            c = &o.AddComponent<SphereCollider>();
            static_cast<SphereCollider*>(c)->Radius(0.2f + 0.05f * (i % 4));
            break;
          case 1:
            c = &o.AddComponent<BoxCollider>();
            static_cast<BoxCollider*>(c)->Size(Vec3f(0.3f, 0.6f, 0.2f));
            break;
          default:
            c = &o.AddComponent<CapsuleCollider>();
            static_cast<CapsuleCollider*>(c)->Radius(0.15f);
            // i % 5 % 3 runs through 0, 1, 2, 0, 1, so capsules occur along each of the three
            // local axes.
            static_cast<CapsuleCollider*>(c)->Direction(i % 5 % 3);
            break;
        }
        if (i % 2 == 0) o.AddComponent<Rigidbody>().UseGravity(false);
        all.push_back(c);
      }
  // The expected lists are built after this step from WorldShape, so they use the poses the shapes
  // have then, even if the step moved some of the bodies.
  Step();
  struct Probe {
    Vec3f center;
    float radius;
  };
  // The probes differ in position and size; the last has radius 0, which asks for the shapes that
  // contain a single point.
  const Probe probes[] = {{{0, 0, 0}, 2.0f},        {{0.55f, 0.55f, 0.55f}, 1.3f},
                          {{-2, 1.5f, 0.3f}, 0.9f}, {{3.3f, 3.3f, 3.3f}, 0.4f},
                          {{1, -2, 2}, 2.7f},       {{0.2f, 0.1f, -0.4f}, 0.0f}};
  for (const Probe& p : probes) {
    std::vector<std::string> expected;
    // The reference answer: the exact test on each collider in turn, with no pruning. A shape the
    // query wrongly skips or wrongly adds makes the two sorted lists differ.
    for (const Ref<Collider>& c : all)
      if (geometry::OverlapsSphere(c->WorldShape(), p.center, p.radius))
        expected.push_back(c->GetGameObject().Name());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(Physics::OverlapSphere(p.center, p.radius)), expected)
        << "sphere at " << p.center.x << ", " << p.center.y << ", " << p.center.z << " of radius "
        << p.radius;
  }
  // Boxes: spheres and boxes against the exact test (capsules take the GJK path, tested apart).
  const auto noCapsules = [](std::vector<std::string> names,
                             const std::vector<Ref<Collider>>& all) {
    // Capsules are taken out of the query's result only. The expected list is not filtered, so the
    // comparison also relies on the exact box test reporting no capsule.
    std::erase_if(names, [&](const std::string& name) {
      for (const Ref<Collider>& c : all)
        if (c->GetGameObject().Name() == name) return c->Kind() == geometry::ShapeKind::Capsule;
      // A name that belongs to none of the grid's colliders is kept, so a stray result still fails
      // the comparison.
      return false;
    });
    return names;
  };
  for (const Probe& p : probes) {
    // Three different half extents make a mixed-up axis visible: radius 2 gives (2, 1.2, 2.4),
    // turned by 35 + 200 = 235 degrees. Radius 0 gives a box without size.
    const Vec3f half(p.radius, 0.6f * p.radius, 1.2f * p.radius);
    const Quatf turn = AngleAxis(35.0f + 100.0f * p.radius, Vec3f(1, 2, 3));
    std::vector<std::string> expected;
    for (const Ref<Collider>& c : all)
      if (geometry::OverlapsBox(c->WorldShape(), p.center, half, turn))
        expected.push_back(c->GetGameObject().Name());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(noCapsules(Names(Physics::OverlapBox(p.center, half, turn)), all), expected)
        << "box at " << p.center.x << ", " << p.center.y << ", " << p.center.z;
  }
}

TEST_F(QueriesTest, BufferFormWritesAtMostItsLength) {
  // Five spheres of radius 0.5 with centres from x = 0 to 0.4, so the overlaps below meet all of
  // them and the buffer length alone limits the count.
  for (int i = 0; i < 5; ++i)
    StaticSphere("s" + std::to_string(i), Vec3f(static_cast<float>(i) * 0.1f, 0, 0));
  std::array<Ref<Collider>, 3> buffer;
  // The return value is the number of entries written, not the number of shapes met: five overlap,
  // three fit.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vec3f(0.0f), 1.0f, buffer), 3);
  for (const auto& c : buffer)
    EXPECT_NE(c, nullptr);
  std::array<Ref<Collider>, 8> large;
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vec3f(0.0f), 1.0f, large), 5);
  EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vec3f(0.0f), Vec3f(1.0f), buffer), 3);
  std::array<RayHit3D, 2> hits;
  // The ray enters s0 at distance 4.5 and s1 at 4.6. With room for two hits the query must keep
  // these and drop the three farther ones.
  EXPECT_EQ(Physics::RaycastNonAlloc(Vec3f(-5, 0, 0), Vec3f(1, 0, 0), hits, 10.0f), 2);
  EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "s0");  // the nearest ones are kept
  EXPECT_EQ(hits[1].collider->GetGameObject().Name(), "s1");
}

TEST_F(QueriesTest, LayerMaskAndTriggerRuleFilterEveryQuery) {
  // The three spheres stand on the z axis at 0, 2 and 4, and each query below reaches all of them.
  // One missing from a result was therefore filtered out, not missed.
  StaticSphere("solid", Vec3f(0.0f));
  SphereCollider& trigger = StaticSphere("trigger", Vec3f(0, 0, 2));
  trigger.IsTrigger(true);
  SphereCollider& layered = StaticSphere("layered", Vec3f(0, 0, 4));
  layered.GetGameObject().Layer(5);

  struct Case {
    LayerBits mask;
    Trigger rule;
    bool globalHitsTriggers;
    std::vector<std::string> expected;
  };
  // The first two rows show that UseGlobal follows the global setting; the next two show that
  // Ignore and Collide override it. In the last three the mask applies as well: 1 << 5 keeps only
  // the object on layer 5, its complement drops that object, and 0 matches nothing even with
  // Collide.
  const Case cases[] = {
      {kAllLayers, Trigger::UseGlobal, true, {"layered", "solid", "trigger"}},
      {kAllLayers, Trigger::UseGlobal, false, {"layered", "solid"}},
      {kAllLayers, Trigger::Ignore, true, {"layered", "solid"}},
      {kAllLayers, Trigger::Collide, false, {"layered", "solid", "trigger"}},
      {1 << 5, Trigger::Collide, true, {"layered"}},
      {~(1 << 5), Trigger::Ignore, true, {"solid"}},
      {0, Trigger::Collide, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " rule " << static_cast<int>(c.rule)
                                      << " global " << c.globalHitsTriggers);
    // This setting carries over from one case to the next, so it is set on each pass before the
    // first query.
    Physics::QueriesHitTriggers(c.globalHitsTriggers);
    // Sphere and box both span z from -1 to 5, around the centres at 0, 2 and 4.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3f(0, 0, 2), 3.0f, c.mask, c.rule)), c.expected);
    EXPECT_EQ(Names(Physics::OverlapBox(Vec3f(0, 0, 2), Vec3f(1, 1, 3), Quatf(), c.mask, c.rule)),
              c.expected);
    std::vector<Ref<Collider>> rayFound, capsuleFound;
    for (const RayHit3D& h :
         Physics::RaycastAll(Vec3f(0, 0, -5), Vec3f(0, 0, 1), 20.0f, c.mask, c.rule))
      rayFound.push_back(h.collider);
    // An upright capsule swept along the same line as the ray, so it must meet the same colliders.
    for (const RayHit3D& h : Physics::CapsuleCastAll(Vec3f(0, -0.5f, -5), Vec3f(0, 0.5f, -5), 0.2f,
                                                     Vec3f(0, 0, 1), 20.0f, c.mask, c.rule))
      capsuleFound.push_back(h.collider);
    EXPECT_EQ(Names(rayFound), c.expected);
    EXPECT_EQ(Names(capsuleFound), c.expected);
  }
}

TEST_F(QueriesTest, RaycastAllReturnsEveryHitInOrderOfDistance) {
  // Added out of order on purpose: results in order of creation would begin with "third".
  StaticSphere("third", Vec3f(0, 0, 9));
  StaticSphere("first", Vec3f(0, 0, 3));
  GameObject& box = Object("second", Vec3f(0, 0, 6));
  box.AddComponent<BoxCollider>();
  // The direction has length 2, yet the distances expected below are in world units: the sphere at
  // z = 3 is entered at 3 - 0.5 = 2.5, not at 1.25.
  const auto hits = Physics::RaycastAll(Vec3f(0.0f), Vec3f(0, 0, 2), 100.0f);
  ASSERT_EQ(hits.size(), 3u);
  const char* names[] = {"first", "second", "third"};
  const float distances[] = {2.5f, 5.5f, 8.5f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(hits[i].collider->GetGameObject().Name(), names[i]);
    EXPECT_NEAR(hits[i].distance, distances[i], 1e-4f);
    ExpectNear(hits[i].point, Vec3f(0, 0, distances[i]));
    ExpectNear(hits[i].normal, Vec3f(0, 0, -1));
    // These colliders have no body, so the hit's transform is that of the collider itself.
    EXPECT_EQ(hits[i].GetTransform(), Ref<Transform>(&hits[i].collider->GetTransform()));
  }
  // "second" begins at 5.5, beyond the ray's length of 5, which leaves "first" alone.
  EXPECT_EQ(Physics::RaycastAll(Vec3f(0.0f), Vec3f(0, 0, 1), 5.0f).size(), 1u);
}

TEST_F(QueriesTest, SingleRaycastTakesTheNearestEntryAndNamesTheBody) {
  Rigidbody& rb = TwoPartBody(Vec3f(0, 0, 5));
  StaticSphere("around", Vec3f(0.0f), 1.0f);  // contains the origin: not hit
  RayHit3D hit;
  // The right part is centred at (1, 0, 5) with radius 0.5, so the ray along x = 1 enters it at
  // 4.5.
  ASSERT_TRUE(Physics::Raycast(Vec3f(1, 0, 0), Vec3f(0, 0, 1), hit, 10.0f));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "right");
  EXPECT_EQ(hit.GetRigidbody(), Ref<Rigidbody>(rb));
  // For a collider on a body the hit's transform is the body's, not that of the child object
  // carrying the collider.
  EXPECT_EQ(hit.GetTransform(), Ref<Transform>(&rb.GetTransform()));
  EXPECT_FALSE(Physics::Raycast(Vec3f(1, 0, 0), Vec3f(0, 0, 1), 4.4f));
  // The mask ~1 leaves out layer 0, where the body's parts are, so a ray that hit above now finds
  // nothing.
  EXPECT_FALSE(Physics::Raycast(Vec3f(1, 0, 0), Vec3f(0, 0, 1), 10.0f, ~1));
  // RaycastAll does report the collider around its origin, at distance 0.
  const auto all = Physics::RaycastAll(Vec3f(0.0f), Vec3f(0, 0, 1), 10.0f);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all[0].collider->GetGameObject().Name(), "around");
  EXPECT_EQ(all[0].distance, 0.0f);
}

TEST_F(QueriesTest, CapsuleCastMeetsEachShapeWhereItTouches) {
  StaticSphere("sphere", Vec3f(0, 0, 5), 0.5f);
  // Sphere, box and lying capsule have different x positions but all present their front at z =
  // 4.5, so one sweep must report the same distance and normal for each.
  GameObject& box = Object("box", Vec3f(3, 0, 5));
  box.AddComponent<BoxCollider>();
  GameObject& capsule = Object("capsule", Vec3f(-3, 0, 5));
  capsule.AddComponent<CapsuleCollider>().Direction(0);
  StaticSphere("start", Vec3f(6, 0, 0), 0.5f);
  // A capsule of radius 0.25 spanning x -4..7 at z = 0, moving along +z.
  const auto hits =
      Physics::CapsuleCastAll(Vec3f(-4, 0, 0), Vec3f(7, 0, 0), 0.25f, Vec3f(0, 0, 1), 10.0f);
  ASSERT_EQ(hits.size(), 4u);
  // "start" already overlaps the capsule before it moves, so it is reported at distance 0 and
  // comes first.
  EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "start");
  EXPECT_EQ(hits[0].distance, 0.0f);
  for (std::size_t i = 1; i < 4; ++i) {
    SCOPED_TRACE(hits[i].collider->GetGameObject().Name());
    // The front of the moving capsule begins at z = 0.25 and has to reach 4.5, a travel of 4.25.
    EXPECT_NEAR(hits[i].distance, 5.0f - 0.5f - 0.25f, 0.02f);
    EXPECT_NEAR(hits[i].point.z, 4.5f, 0.02f);
    ExpectNear(hits[i].normal, Vec3f(0, 0, -1), 0.02f);
  }
  // A sweep of 4 ends short of 4.25, which leaves just the overlap at the start.
  EXPECT_TRUE(Physics::CapsuleCastAll(Vec3f(-4, 0, 0), Vec3f(7, 0, 0), 0.25f, Vec3f(0, 0, 1), 4.0f)
                  .size() == 1u);
}

TEST_F(QueriesTest, CapsuleCastMeetsABoxEdgeOnTheSurface) {
  // A capsule r 0.5 from (x, -0.5, 0) to (x, 0.5, 0) swept along +z at a unit box centred at
  // z = 10: off-centre it meets the box's vertical edge at (0.5, y, 9.5) first. Its segment then
  // lies r from the edge: distance = 9.5 - sqrt(r² - (x - 0.5)²), normal from the edge to it.
  GameObject& box = Object("box", Vec3f(0, 0, 10));
  box.AddComponent<BoxCollider>();
  // At x = 0 the capsule meets the flat face at 9.5 - 0.5 = 9. At x = 0.8, dx is 0.3 and dz is
  // 0.4, so the distance is 9.1 and the normal (0.6, 0, -0.8). At 0.95 the contact is nearly a
  // graze, at about 9.28.
  for (const float x : {0.0f, 0.8f, 0.95f}) {
    SCOPED_TRACE(x);
    // Clamped to zero while the capsule's centre line lies within the box's half width of 0.5,
    // where the flat face is met instead of the edge.
    const float dx = std::max(x - 0.5f, 0.0f);
    const float dz = std::sqrt(0.25f - dx * dx);
    const auto hits =
        Physics::CapsuleCastAll(Vec3f(x, -0.5f, 0), Vec3f(x, 0.5f, 0), 0.5f, Vec3f(0, 0, 1), 20.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 9.5f - dz, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 9.5f, 1e-3f);  // on the box's face, not inside it
    EXPECT_NEAR(hits[0].point.x, std::min(x, 0.5f), 1e-3f);
    ExpectNear(hits[0].normal, Vec3f(dx / 0.5f, 0, -dz / 0.5f), 1e-3f);
  }
}

TEST_F(QueriesTest, QueriesAtTheEdgesOfFloatAnswerWithoutFailing) {
  StaticSphere("here", Vec3f(0, 0, 0), 0.5f);
  // The square of this value exceeds the range of float and becomes infinity, so distance tests
  // that square it must still give a usable answer.
  const float huge = 3.4e38f, nan = std::numeric_limits<float>::quiet_NaN();
  // Zero, tiny and non-finite lengths, far origins and huge shapes.
  EXPECT_TRUE(Physics::RaycastAll(Vec3f(0, 2, 0), Vec3f(0, -1, 0), 1e-45f).empty());
  EXPECT_TRUE(Physics::RaycastAll(Vec3f(0, 2, 0), Vec3f(0, -1, 0), nan).empty());
  // The ray points at the sphere from the far end of the float range; the expected answer is no
  // hit, not an invalid one.
  EXPECT_TRUE(Physics::RaycastAll(Vec3f(huge, 0, 0), Vec3f(-1, 0, 0)).empty());
  EXPECT_TRUE(Physics::RaycastAll(Vec3f(0, 2, 0), Vec3f(nan, -1, 0)).empty());
  EXPECT_EQ(Physics::RaycastAll(Vec3f(0, 2, 0), Vec3f(0, -1, 0)).size(), 1u);  // infinite: cut
  // A cast of zero length from a place clear of the sphere: the capsule's lowest point is at 1.9
  // and the sphere's top at 0.5.
  EXPECT_TRUE(
      Physics::CapsuleCastAll(Vec3f(0, 2, 0), Vec3f(0, 3, 0), 0.1f, Vec3f(0, 1, 0), 0.0f).empty());
  EXPECT_EQ(Physics::OverlapSphere(Vec3f(0.0f), huge).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere(Vec3f(nan), 1.0f).empty());
  EXPECT_EQ(Physics::OverlapBox(Vec3f(0.0f), Vec3f(huge)).size(), 1u);
  // No number of hits is demanded here, only that whatever is reported has a finite point and
  // normal.
  for (const RayHit3D& h :
       Physics::CapsuleCastAll(Vec3f(-2, 0, 0), Vec3f(2, 0, 0), huge, Vec3f(0, 0, 1), 10.0f)) {
    EXPECT_TRUE(limits::Finite(h.point));
    EXPECT_TRUE(limits::Finite(h.normal));
  }
}

TEST_F(QueriesTest, BoxOverlapFollowsTheOrientation) {
  // The box corner at (1, 1) is about 0.42 from this centre, more than the radius of 0.1, so the
  // unturned box misses it. Along the diagonal the centre is about 1.84 out, within the 1.9 reach
  // of the turned box.
  StaticSphere("corner", Vec3f(1.3f, 1.3f, 0), 0.1f);
  GameObject& capsule = Object("capsule", Vec3f(0, 0, 3));
  capsule.AddComponent<CapsuleCollider>();
  EXPECT_EQ(Physics::OverlapBox(Vec3f(0.0f), Vec3f(1, 1, 1)).size(), 0u);
  // Turned 45 degrees about z, the long thin box reaches along the diagonal.
  EXPECT_EQ(Names(Physics::OverlapBox(Vec3f(0.0f), Vec3f(1.9f, 0.2f, 0.2f),
                                      AngleAxis(45.0f, Vec3f(0, 0, 1)))),
            (std::vector<std::string>{"corner"}));
  // The capsule's side begins at z = 3 - 0.5 = 2.5. This box reaches 2.6 and meets it; the next
  // one ends at 1.9 and does not.
  EXPECT_EQ(Names(Physics::OverlapBox(Vec3f(0, 0, 2), Vec3f(0.5f, 0.5f, 0.6f))),
            (std::vector<std::string>{"capsule"}));
  EXPECT_EQ(Physics::OverlapBox(Vec3f(0, 0, 1.5f), Vec3f(0.5f, 0.5f, 0.4f)).size(), 0u);
}

TEST_F(QueriesTest, ClosestPointAtAGivenPose) {
  SphereCollider& sphere = StaticSphere("sphere", Vec3f(5, 5, 5), 1.0f);
  // The pose passed in replaces the collider's own: the sphere stands at (5, 5, 5) but is treated
  // as centred at (0, 10, 0), so the nearest point to the origin is 10 - 1 = 9 up.
  ExpectNear(Physics::ClosestPoint(Vec3f(0.0f), sphere, Vec3f(0, 10, 0), Quatf()), Vec3f(0, 9, 0));
  ExpectNear(Physics::ClosestPoint(Vec3f(0, 9.5f, 0), sphere, Vec3f(0, 10, 0), Quatf()),
             Vec3f(0, 9.5f, 0));  // inside: itself
  BoxCollider& box = Object("box").AddComponent<BoxCollider>();
  box.Size(Vec3f(2, 2, 2));
  // Size 2 scaled by 2 along x gives half extents of (2, 1, 1). The scale must still count when a
  // pose is passed in; without it the turned case below would not tell the sides apart.
  box.GetTransform().LocalScale(Vec3f(2, 1, 1));
  ExpectNear(box.ClosestPoint(Vec3f(5, 0.5f, 0)), Vec3f(2, 0.5f, 0));
  ExpectNear(Physics::ClosestPoint(Vec3f(5, 0, 0), box, Vec3f(0.0f), AngleAxis(90, kUp)),
             Vec3f(1, 0, 0));  // turned: the short side faces +x
  const Aabb bounds = box.Bounds();
  ExpectNear(bounds.extents, Vec3f(2, 1, 1));
}

TEST_F(QueriesTest, ScaleGrowsEachShapeTheExpectedWay) {
  SphereCollider& sphere = StaticSphere("sphere", Vec3f(0.0f), 1.0f);
  // A sphere stays a sphere under uneven scale: the largest absolute factor sets its radius, here
  // |-3| * 1 = 3.
  sphere.GetTransform().LocalScale(Vec3f(1, -3, 2));
  EXPECT_NEAR(sphere.Bounds().extents.x, 3.0f, 1e-5f);
  CapsuleCollider& capsule = Object("capsule").AddComponent<CapsuleCollider>();
  // Along z, the z scale stretches the height and the larger of the other two scales the radius.
  // The half height of 4 includes the caps, so the small probe at z = 3.9 lies just inside the
  // tip.
  capsule.Direction(2);
  capsule.GetTransform().LocalScale(Vec3f(2, 3, 4));
  // Radius 0.5 * max(2, 3), height 2 * 4.
  ExpectNear(capsule.Bounds().extents, Vec3f(1.5f, 1.5f, 4.0f));
  EXPECT_EQ(Names(Physics::OverlapSphere(Vec3f(0, 0, 3.9f), 0.05f)),
            (std::vector<std::string>{"capsule"}));
}

TEST_F(QueriesTest, LeavingTheWorldTakesAColliderOutOfQueriesAtOnce) {
  SphereCollider& a = StaticSphere("a", Vec3f(0.0f));
  Rigidbody& rb = Body<SphereCollider>("b", Vec3f(0.5f, 0, 0), false);
  // Queries the world afresh on each call, so the counts below show the effect of the line before
  // them without a step in between.
  auto count = [] { return Physics::OverlapSphere(Vec3f(0.0f), 2.0f).size(); };
  EXPECT_EQ(count(), 2u);
  a.Enabled(false);
  EXPECT_EQ(count(), 1u);
  // A collider out of the world reports a default Aabb, not its last bounds.
  EXPECT_EQ(a.Bounds(), Aabb{});
  a.Enabled(true);
  EXPECT_EQ(count(), 2u);
  rb.GetGameObject().SetActive(false);
  EXPECT_EQ(count(), 1u);
  rb.GetGameObject().SetActive(true);
  EXPECT_EQ(count(), 2u);
  scene.Destroy(rb.GetGameObject());
  EXPECT_EQ(count(), 2u);  // destroy waits for the end of the frame
  Step();
  EXPECT_EQ(count(), 1u);
  scene.Destroy(a);
  Step();
  EXPECT_EQ(count(), 0u);
  // Zero query results could also mean a collider that is merely not found; the world's own count
  // shows that both are really gone.
  EXPECT_EQ(Physics::World().ColliderCount(), 0u);
}

// A body that has taken its only collider's shape is found through that collider: when the body
// changes colliders, the query must name the ones it has now (a freed collider's place is taken
// by the next collider made).
TEST_F(QueriesTest, QueriesNameABodysCollidersAsTheyChange) {
  Rigidbody& rb = Body<SphereCollider>("body", Vec3f(0.0f), false);
  GameObject& body = rb.GetGameObject();
  EXPECT_EQ(Names(Physics::OverlapSphere(Vec3f(0.0f), 0.5f)), (std::vector<std::string>{"body"}));
  // Takes effect at once, unlike Destroy, so the body has no collider by the next query and must
  // not be found.
  scene.DestroyImmediate(*body.GetComponent<SphereCollider>());
  EXPECT_TRUE(Physics::OverlapSphere(Vec3f(0.0f), 0.5f).empty());
  // This collider may take the place just freed. If the body still referred to that place, the
  // query at the origin would report "elsewhere", 10 away.
  StaticSphere("elsewhere", Vec3f(10, 0, 0));
  EXPECT_TRUE(Physics::OverlapSphere(Vec3f(0.0f), 0.5f).empty());
  GameObject& part = Object("part");
  part.GetTransform().SetParent(&body.GetTransform(), false);
  part.GetTransform().LocalPosition(Vec3f(1, 0, 0));
  part.AddComponent<SphereCollider>();
  // The body's single collider now sits 1 off its origin, on a child object, and must be named as
  // "part".
  EXPECT_EQ(Names(Physics::OverlapSphere(Vec3f(1, 0, 0), 0.1f)),
            (std::vector<std::string>{"part"}));
  // From one collider to two: both must now be reported under their own names.
  body.AddComponent<SphereCollider>();
  EXPECT_EQ(Names(Physics::OverlapSphere(Vec3f(0.0f), 2.0f)),
            (std::vector<std::string>{"body", "part"}));
  // Back to a single collider, the reverse change: the removed part must vanish from the result
  // while the body's own collider stays.
  scene.DestroyImmediate(part);
  EXPECT_EQ(Names(Physics::OverlapSphere(Vec3f(0.0f), 2.0f)), (std::vector<std::string>{"body"}));
  for (const auto& c : Physics::OverlapSphere(Vec3f(0.0f), 2.0f))
    EXPECT_EQ(c->AttachedRigidbody(), Ref<Rigidbody>(rb));
}

TEST_F(QueriesTest, MovingAStaticColliderMovesItForQueries) {
  SphereCollider& s = StaticSphere("s", Vec3f(0.0f));
  // No step follows the move, so the query itself must see the new place and no longer find the
  // collider at the old one.
  s.GetTransform().Position(Vec3f(10, 0, 0));
  EXPECT_TRUE(Physics::OverlapSphere(Vec3f(0.0f), 1.0f).empty());
  EXPECT_EQ(Physics::OverlapSphere(Vec3f(10, 0, 0), 0.1f).size(), 1u);
  s.Radius(3.0f);
  // With radius 3 the surface reaches back to x = 7, so a probe at 7.5 is inside; with the earlier
  // radius it would have been well clear.
  EXPECT_EQ(Physics::OverlapSphere(Vec3f(7.5f, 0, 0), 0.1f).size(), 1u);
}

}  // namespace
}  // namespace orbitkit
