// 2D contact and overlap moments: begin / stay / end, the report, who gets them, and changes
// made inside them.
#include "scene2d.hpp"

#include <algorithm>

namespace orbitkit {
namespace {

using testing::ContactJournal;
using testing::Journal;
using testing::Scene2DTest;
using Lines = std::vector<std::string>;

class Contacts2DTest : public Scene2DTest {
 protected:
  Contacts2DTest() { ContactJournal::journal = &journal; }
  ~Contacts2DTest() override { ContactJournal::journal = nullptr; }
  ContactJournal& Listen(GameObject& o, std::string label) {
    auto& j = o.AddComponent<ContactJournal>();
    j.label = std::move(label);
    return j;
  }
  // Lines of one kind, with repeated neighbours collapsed ("stay" x 40 -> one "stay").
  Lines Collapsed(const std::string& prefix) const {
    Lines out;
    for (const auto& l : journal.With(prefix))
      if (out.empty() || out.back() != l) out.push_back(l);
    return out;
  }
  Journal journal;
};

TEST_F(Contacts2DTest, ABoxLandingOnAFloorBeginsStaysAndEnds) {
  BoxCollider2D& floor = Floor();
  Rigidbody2D& body = FallingBox("box", 1.0f);
  ContactJournal& onBox = Listen(body.GetGameObject(), "box");
  Listen(floor.GetGameObject(), "floor");
  Steps(60);
  EXPECT_EQ(Collapsed("box"), (Lines{"box:begin:floor", "box:stay:floor"}));
  EXPECT_EQ(Collapsed("floor"), (Lines{"floor:begin:box", "floor:stay:box"}));
  EXPECT_EQ(journal.With("box:begin").size(), 1u);

  // The box's report: the floor has no body; the hit came from below at the falling speed.
  const ContactReport2D& hit = onBox.reports.front();
  EXPECT_EQ(hit.collider, Ref<Collider2D>(floor));
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.gameObject, Ref<GameObject>(floor.GetGameObject()));
  EXPECT_GT(hit.relativeVelocity.y, 3.0f);  // measured before the solver stopped the box
  ASSERT_FALSE(hit.contacts.empty());
  const Contact2D& c = hit.contacts[0];
  EXPECT_NEAR(c.normal.y, 1.0f, 1e-4f);  // from the floor toward the box
  EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
  EXPECT_EQ(c.collider, Ref<Collider2D>(*body.GetComponent<BoxCollider2D>()));
  EXPECT_EQ(c.otherCollider, Ref<Collider2D>(floor));
  EXPECT_EQ(c.rigidbody, Ref<Rigidbody2D>(body));
  EXPECT_EQ(c.otherRigidbody, nullptr);

  // Lifted off, the pair ends once.
  journal.lines.clear();
  body.GetTransform().Position({0.0f, 5.0f, 0.0f});
  Steps(1);
  std::sort(journal.lines.begin(), journal.lines.end());
  EXPECT_EQ(journal.lines, (Lines{"box:end:floor", "floor:end:box"}));
  Steps(5);
  EXPECT_EQ(journal.lines.size(), 2u);
}

TEST_F(Contacts2DTest, TheOtherSideSeesTheBodyAndTheOppositeNormal) {
  BoxCollider2D& floor = Floor();
  Rigidbody2D& body = FallingBox("box", 1.0f);
  ContactJournal& onFloor = Listen(floor.GetGameObject(), "floor");
  Steps(40);
  ASSERT_FALSE(onFloor.reports.empty());
  const ContactReport2D& r = onFloor.reports.front();
  EXPECT_EQ(r.rigidbody, Ref<Rigidbody2D>(body));
  EXPECT_EQ(r.gameObject, Ref<GameObject>(body.GetGameObject()));
  EXPECT_LT(r.relativeVelocity.y, -3.0f);
  EXPECT_NEAR(r.contacts[0].normal.y, -1.0f, 1e-4f);
}

TEST_F(Contacts2DTest, MomentsReachTheColliderObjectAndTheBodyObjectOnActiveObjectsOnly) {
  Floor();
  GameObject& o = Object("body", {0.0f, 1.5f});
  Body(o);
  GameObject& child = Object("foot", {0.0f, 1.0f});
  child.GetTransform().SetParent(&o.GetTransform());
  Box(child, {1.0f, 1.0f});
  Listen(o, "body");
  ContactJournal& onFoot = Listen(child, "foot");
  onFoot.Enabled(false);  // disabled behaviours still hear about contacts
  GameObject& bystander = Object("bystander", {10.0f, 10.0f});
  Listen(bystander, "bystander");
  Steps(60);
  EXPECT_EQ(journal.With("body:begin").size(), 1u);
  EXPECT_EQ(journal.With("foot:begin").size(), 1u);
  EXPECT_TRUE(journal.With("bystander").empty());
}

TEST_F(Contacts2DTest, ASensorRaisesOverlapsAndPushesNothing) {
  GameObject& zone = Object("zone", {0.0f, -2.0f});
  Box(zone, {10.0f, 1.0f}).IsTrigger(true);
  Listen(zone, "zone");
  GameObject& ball = Object("ball", {0.0f, 0.0f});
  Circle(ball, 0.25f);
  Rigidbody2D& body = Body(ball);
  Listen(ball, "ball");
  Steps(50);  // one second of free fall: 4.9 m, through the zone
  EXPECT_NEAR(body.Velocity().y, -9.81f, 1e-3f);  // nothing slowed it
  EXPECT_EQ(Collapsed("ball"), (Lines{"ball:enter:zone", "ball:inside:zone", "ball:exit:zone"}));
  EXPECT_EQ(Collapsed("zone"), (Lines{"zone:enter:ball", "zone:inside:ball", "zone:exit:ball"}));
  for (const auto& l : journal.lines)
    EXPECT_EQ(l.find(":begin"), std::string::npos) << l;
}

TEST_F(Contacts2DTest, OverlapMomentsComeBeforeContactMomentsAndBeginBeforeStayBeforeEnd) {
  Floor();
  GameObject& zone = Object("zone", {0.0f, 0.5f});
  Box(zone, {4.0f, 1.0f}).IsTrigger(true);
  Rigidbody2D& a = FallingBox("a", 0.0f);  // already resting on the floor, inside the zone
  Listen(a.GetGameObject(), "a");
  Steps(1);
  EXPECT_EQ(journal.lines, (Lines{"a:enter:zone", "a:begin:floor"}));
  journal.lines.clear();
  Steps(1);
  EXPECT_EQ(journal.lines, (Lines{"a:inside:zone", "a:stay:floor"}));
}

// Adds a body with a collider to a new object, and destroys the other object, from inside the
// contact moment.
class Spawner : public Behaviour {
 public:
  Ref<GameObject> spawned;
  void OnContactBegin2D(const ContactReport2D& r) override {
    if (spawned) return;
    GameObject& o = GetScene().CreateGameObject("spawned");
    o.GetTransform().Position({5.0f, 3.0f, 0.0f});
    o.AddComponent<CircleCollider2D>();
    o.AddComponent<Rigidbody2D>();
    GetGameObject().AddComponent<CircleCollider2D>().Radius(0.1f);
    spawned = &o;
    if (r.gameObject) GetScene().Destroy(*r.gameObject);
  }
};

TEST_F(Contacts2DTest, ComponentsAddedAndObjectsDestroyedInsideAContactMomentAreSafe) {
  Floor();
  Rigidbody2D& a = FallingBox("a", 0.5f);
  Spawner& spawner = a.GetGameObject().AddComponent<Spawner>();
  Rigidbody2D& b = FallingBox("b", 2.0f);  // lands on a
  b.GetTransform().Position({0.2f, 2.5f, 0.0f});
  EXPECT_NO_THROW(Steps(60));
  ASSERT_TRUE(spawner.spawned);
  Rigidbody2D& made = *spawner.spawned->GetComponent<Rigidbody2D>();
  EXPECT_TRUE(made.IsSimulated());
  EXPECT_LT(made.Position().y, 3.0f);       // it falls
  EXPECT_EQ(scene.Find("floor"), nullptr);  // destroyed in a's first contact moment
  EXPECT_EQ(World().BodyCount(), 3);        // a, b and the new one
}

TEST_F(Contacts2DTest, DestroyingOneSideEndsThePairForTheOther) {
  BoxCollider2D& floor = Floor();
  Rigidbody2D& body = FallingBox("box", 0.0f);
  Listen(floor.GetGameObject(), "floor");
  Steps(5);
  journal.lines.clear();
  scene.Destroy(body.GetGameObject());
  Steps(1);
  EXPECT_EQ(journal.lines, (Lines{"floor:end:(gone)"}));
}

TEST_F(Contacts2DTest, AReportKeptAfterItsMomentStaysSafe) {
  Floor();
  Rigidbody2D& body = FallingBox("box", 0.0f);
  ContactJournal& j = Listen(body.GetGameObject(), "box");
  Steps(2);
  ASSERT_FALSE(j.reports.empty());
  const ContactReport2D kept = j.reports.front();
  scene.Destroy(*scene.Find("floor"));
  Steps(1);
  EXPECT_EQ(kept.collider, nullptr);
  EXPECT_EQ(kept.gameObject, nullptr);
  EXPECT_EQ(kept.contacts[0].otherCollider, nullptr);
}

}  // namespace
}  // namespace orbitkit
