// Contact and overlap moments after each step, and collision filters.
#include <gtest/gtest.h>

#include <functional>

#include "support/physics3d_scene.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

// Writes each contact or overlap moment as "<object>:<moment>:<other object>".
class Listener : public Behaviour {
 public:
  // Shared by all listeners, so one list keeps the order of moments across objects. Listeners
  // don't own it, and while it is null moments are not written.
  static inline std::vector<std::string>* log = nullptr;
  // Copies, so a test can examine a report after the step that raised it.
  std::vector<ContactReport3D> begins;
  std::function<void(const ContactReport3D&)> onBegin;

  void OnContactBegin(const ContactReport3D& r) override {
    Note("contact-begin", r);
    begins.push_back(r);
    // Runs last, so the moment is already logged and stored when a test's handler destroys or adds
    // objects.
    if (onBegin) onBegin(r);
  }
  void OnContactStay(const ContactReport3D& r) override { Note("contact-stay", r); }
  void OnContactEnd(const ContactReport3D& r) override { Note("contact-end", r); }
  void OnOverlapBegin(Collider& o) override { Note("overlap-begin", o); }
  void OnOverlapStay(Collider& o) override { Note("overlap-stay", o); }
  void OnOverlapEnd(Collider& o) override { Note("overlap-end", o); }

 private:
  void Note(const char* moment, const ContactReport3D& r) {
    // The other collider can be gone by the time a moment arrives, so it is checked before its
    // name is read. The overlap form gets a reference and has no such case.
    Write(moment, r.collider ? r.collider->GetGameObject().Name() : "?");
  }
  void Note(const char* moment, Collider& other) { Write(moment, other.GetGameObject().Name()); }
  void Write(const char* moment, const std::string& other) {
    if (log) log->push_back(GetGameObject().Name() + ":" + moment + ":" + other);
  }
};

class ContactsTest : public testing::Physics3DTest {
 protected:
  ContactsTest() { Listener::log = &log; }
  // The log is destroyed before the base fixture. Clearing the pointer first keeps a listener that
  // is still around from writing into a dead vector.
  ~ContactsTest() override { Listener::log = nullptr; }
  std::vector<std::string> log;

  // Distinct moments in the order they first appeared, for one object.
  std::vector<std::string> Sequence(const std::string& prefix) const {
    // Only neighbouring repeats among the matching lines are folded: begin, stay, stay, end gives
    // begin, stay, end, while begin, end, begin keeps all three. A contact that breaks and forms
    // again therefore stays visible. Prefixes include the colon, so one name can't match a longer
    // one that starts with it.
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.rfind(prefix, 0) == 0 && (out.empty() || out.back() != line)) out.push_back(line);
    return out;
  }
};

TEST_F(ContactsTest, FallingBoxLandsThenLeaves) {
  BoxCollider& floor = Floor();
  floor.GetGameObject().AddComponent<Listener>();
  Rigidbody& box = Body<BoxCollider>("box", Vec3f(0, 0.8f, 0));
  Listener& listener = box.GetGameObject().AddComponent<Listener>();
  Step(30);
  EXPECT_EQ(Sequence("box:"),
            (std::vector<std::string>{"box:contact-begin:floor", "box:contact-stay:floor"}));
  EXPECT_EQ(Sequence("floor:"),
            (std::vector<std::string>{"floor:contact-begin:box", "floor:contact-stay:box"}));
  // Landing must raise a single begin; a bounce off the floor and back would add a second.
  ASSERT_EQ(listener.begins.size(), 1u);
  const ContactReport3D& r = listener.begins[0];
  EXPECT_EQ(r.collider, Ref<Collider>(floor));
  // The floor is a collider without a Rigidbody, so the report carries the collider and object but
  // no body.
  EXPECT_EQ(r.rigidbody, nullptr);
  EXPECT_EQ(r.gameObject, Ref<GameObject>(&floor.GetGameObject()));
  ASSERT_FALSE(r.contacts.empty());
  for (const Contact3D& c : r.contacts) {
    ExpectNear(c.normal, Vec3f(0, 1, 0), 1e-3f);  // from the floor toward the box
    EXPECT_EQ(c.thisCollider, box.GetComponent<Collider>());
    EXPECT_EQ(c.otherCollider, Ref<Collider>(floor));
    EXPECT_NEAR(c.point.y, 0.0f, 0.02f);
  }
  // The floor at rest minus the falling box: upward, about the speed of a 0.3 m fall.
  EXPECT_GT(r.relativeVelocity.y, 1.5f);
  EXPECT_NEAR(box.Position().y, 0.5f, 0.02f);

  // Forgets the landing, so what follows holds only the moments caused by moving the box away.
  log.clear();
  box.GetTransform().Position(Vec3f(0, 5, 0));
  Step();
  EXPECT_EQ(Sequence("box:"), (std::vector<std::string>{"box:contact-end:floor"}));
  // The end must not repeat on later steps. From a height of 5 the box can't reach the floor again
  // in three steps.
  Step(3);
  EXPECT_EQ(Sequence("box:"), (std::vector<std::string>{"box:contact-end:floor"}));
}

TEST_F(ContactsTest, MomentsReachTheBodyObjectForAChildCollider) {
  Floor();
  GameObject& body = Object("body", Vec3f(0, 1, 0));
  GameObject& part = Object("part");
  part.GetTransform().SetParent(&body.GetTransform(), false);
  part.GetTransform().LocalPosition(Vec3f(0, -0.5f, 0));
  part.AddComponent<SphereCollider>();
  body.AddComponent<Rigidbody>();
  Listener& onBody = body.AddComponent<Listener>();
  onBody.Enabled(false);  // disabled behaviours get contact moments too
  part.AddComponent<Listener>();
  Step(40);
  // One touch is reported twice, to the object that holds the body and to the child that holds the
  // collider.
  EXPECT_EQ(Sequence("body:").front(), "body:contact-begin:floor");
  EXPECT_EQ(Sequence("part:").front(), "part:contact-begin:floor");
  // The child moved with its body, down onto the floor.
  EXPECT_NEAR(part.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(ContactsTest, EachColliderOfACompoundBodyReportsItsOwnTouch) {
  Floor();
  GameObject& body = Object("body", Vec3f(0, 0.6f, 0));
  // With the body already there, each child collider has to join it when added, instead of being
  // gathered up when the body is created.
  Rigidbody& rb = body.AddComponent<Rigidbody>();  // the body first, its parts after
  for (float x : {-1.0f, 1.0f}) {
    GameObject& part = Object(x < 0 ? "left" : "right");
    part.GetTransform().SetParent(&body.GetTransform(), false);
    part.GetTransform().LocalPosition(Vec3f(x, 0, 0));
    part.AddComponent<BoxCollider>();
    part.AddComponent<Listener>();
  }
  Step(30);
  EXPECT_EQ(Sequence("left:").front(), "left:contact-begin:floor");
  EXPECT_EQ(Sequence("right:").front(), "right:contact-begin:floor");
  for (const char* name : {"left", "right"}) {
    const Listener& l = *scene.Find(name)->GetComponent<Listener>();
    ASSERT_EQ(l.begins.size(), 1u);
    for (const Contact3D& c : l.begins[0].contacts) {
      EXPECT_EQ(c.thisCollider->GetGameObject().Name(), name);
      // The parts sit at x = -1 and x = 1, each clear of the middle, so the sign of x tells which
      // part a contact point belongs to. A point credited to the wrong part would fail.
      EXPECT_EQ(c.point.x < 0.0f, name[0] == 'l');
    }
  }
  // Both boxes lie flat on the floor, so the body between them rests at half a box's height.
  EXPECT_NEAR(rb.Position().y, 0.5f, 0.02f);
}

TEST_F(ContactsTest, RestingBodySleepsInContactAndWakesWhenItsSupportGoes) {
  BoxCollider& floor = Floor();
  Rigidbody& box = Body<BoxCollider>("box", Vec3f(0, 0.5f, 0));
  box.GetGameObject().AddComponent<Listener>();
  // Four seconds at rest, long enough for the box to fall asleep.
  Step(200);
  EXPECT_TRUE(box.IsSleeping());
  EXPECT_EQ(Sequence("box:"),
            (std::vector<std::string>{"box:contact-begin:floor", "box:contact-stay:floor"}));
  EXPECT_EQ(log.back(), "box:contact-stay:floor");  // still reported while asleep
  // Nothing touches the box itself here, so removing its support has to wake it; still asleep, it
  // would hang in the air.
  floor.Enabled(false);
  Step(10);
  EXPECT_FALSE(box.IsSleeping());
  // Ten steps at 9.81 m/s² are a fall of about 0.22 m, from 0.5 to about 0.28, which leaves little
  // room for waking late.
  EXPECT_LT(box.Position().y, 0.3f);
  EXPECT_EQ(log.back(), "box:contact-end:floor");
}

TEST_F(ContactsTest, IgnoredPairsPassThroughEachOtherFromTheNextStep) {
  BoxCollider& floor = Floor();
  Rigidbody& falling = Body<SphereCollider>("falling", Vec3f(0, 2, 0));
  Physics::IgnoreCollision(*falling.GetComponent<Collider>(), floor);
  EXPECT_TRUE(Physics::GetIgnoreCollision(floor, *falling.GetComponent<Collider>()));
  // A control: it meets the same floor without being ignored, so the first call must affect its
  // own pair only.
  Rigidbody& resting = Body<SphereCollider>("resting", Vec3f(3, 0.5f, 0));
  resting.GetGameObject().AddComponent<Listener>();
  Step(40);
  EXPECT_LT(falling.Position().y, -1.0f);
  EXPECT_NEAR(resting.Position().y, 0.5f, 0.02f);
  // Ignoring a pair already in touch drops its cached contact at once.
  log.clear();
  Physics::IgnoreCollision(*resting.GetComponent<Collider>(), floor);
  Step(20);
  EXPECT_LT(resting.Position().y, 0.0f);
  // The touch must close with a single end, with no further stay or new begin while the sphere
  // sinks through the floor.
  EXPECT_EQ(Sequence("resting:"), (std::vector<std::string>{"resting:contact-end:floor"}));
  Physics::IgnoreCollision(*resting.GetComponent<Collider>(), floor, false);
  EXPECT_FALSE(Physics::GetIgnoreCollision(floor, *resting.GetComponent<Collider>()));
}

TEST_F(ContactsTest, LayerMatrixStopsContacts) {
  BoxCollider& floor = Floor();
  floor.GetGameObject().Layer(3);
  Rigidbody& ghost = Body<SphereCollider>("ghost", Vec3f(0, 1, 0));
  ghost.GetGameObject().Layer(4);
  Physics::IgnoreLayerCollision(3, 4);
  // Asked in reverse order, since the matrix holds for a pair of layers whichever comes first.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
  Step(40);
  EXPECT_LT(ghost.Position().y, -1.0f);
  // Restored: a new body on layer 4 lands.
  Physics::IgnoreLayerCollision(3, 4, false);
  // The ghost is already below the floor, so it takes a fresh body to show that layers 3 and 4
  // collide again.
  Rigidbody& lander = Body<SphereCollider>("lander", Vec3f(3, 1, 0));
  lander.GetGameObject().Layer(4);
  Step(40);
  EXPECT_NEAR(lander.Position().y, 0.5f, 0.02f);
  // Moving a resting body to an ignored layer drops it through at once.
  Physics::IgnoreLayerCollision(3, 5);
  lander.GetGameObject().Layer(5);
  // No step has run since the layer change, so queries must use the new layer at once.
  EXPECT_EQ(Physics::OverlapSphere(lander.Position(), 0.1f, 1 << 5).size(), 1u);
  Step(20);
  EXPECT_LT(lander.Position().y, 0.0f);
}

TEST_F(ContactsTest, TriggerRaisesOverlapsAndPushesNothing) {
  GameObject& zone = Object("zone");
  BoxCollider& box = zone.AddComponent<BoxCollider>();
  box.IsTrigger(true);
  zone.AddComponent<Listener>();
  Rigidbody& ball = Body<SphereCollider>("ball", Vec3f(-2, 0, 0), false);
  ball.GetGameObject().AddComponent<Listener>();
  ball.Velocity(Vec3f(5, 0, 0));
  // At 5 m/s for 1 s the ball goes from x = -2 to x = 3, far enough to raise all three overlap
  // moments.
  Step(50);  // 5 m: through the zone and out
  EXPECT_EQ(Sequence("zone:"),
            (std::vector<std::string>{"zone:overlap-begin:ball", "zone:overlap-stay:ball",
                                      "zone:overlap-end:ball"}));
  EXPECT_EQ(Sequence("ball:"),
            (std::vector<std::string>{"ball:overlap-begin:zone", "ball:overlap-stay:zone",
                                      "ball:overlap-end:zone"}));
  // An unchanged velocity shows that the trigger neither slowed nor turned the ball.
  ExpectNear(ball.Velocity(), Vec3f(5, 0, 0));
  // Searches the moments of both objects, as a trigger must raise no contact moment on either
  // side. No object name here may contain "contact".
  for (const auto& line : log)
    EXPECT_EQ(line.find("contact"), std::string::npos) << line;
}

TEST_F(ContactsTest, BodyTriggerFollowsItsBodyAndSeesStaticColliders) {
  StaticSphere("post", Vec3f(2, 0, 0));
  GameObject& carrier = Object("carrier");
  GameObject& sensor = Object("sensor");
  sensor.GetTransform().SetParent(&carrier.GetTransform(), false);
  sensor.GetTransform().LocalPosition(Vec3f(0, 3, 0));
  sensor.AddComponent<SphereCollider>().IsTrigger(true);
  Rigidbody& rb = carrier.AddComponent<Rigidbody>();
  rb.UseGravity(false);
  // The listener is on the body's object, not on the sensor, so the child trigger's overlaps have
  // to be passed up to it.
  carrier.AddComponent<Listener>();
  rb.Velocity(Vec3f(0, -5, 0));  // the sensor sweeps down past the post's height...
  Step(10);
  EXPECT_TRUE(log.empty());  // ...at x = 0, clear of it
  rb.Velocity(Vec3f(0.0f));
  // The sensor sits 3 above its carrier, so moving the carrier to (2, -3) puts it at (2, 0). The
  // single step after this allows a begin but no stay yet.
  carrier.GetTransform().Position(Vec3f(2, -3, 0));  // sensor now at the post
  Step();
  EXPECT_EQ(Sequence("carrier:"), (std::vector<std::string>{"carrier:overlap-begin:post"}));
}

TEST_F(ContactsTest, MomentsMayDestroyAndAddFreely) {
  Floor();
  // Both boxes start at the same height and land together. If this one's handler removes the floor
  // first, "b" must still get its begin, or it would never be destroyed.
  Rigidbody& a = Body<BoxCollider>("a", Vec3f(0, 0.6f, 0));
  Rigidbody& b = Body<BoxCollider>("b", Vec3f(3, 0.6f, 0));
  Listener& la = a.GetGameObject().AddComponent<Listener>();
  Listener& lb = b.GetGameObject().AddComponent<Listener>();
  la.onBegin = [&](const ContactReport3D& r) {
    // Take the floor away at once and grow a new collider on this body.
    scene.DestroyImmediate(*r.collider);
    la.GetGameObject().AddComponent<SphereCollider>().Radius(0.1f);
  };
  // Reads as null once its object is destroyed, which lets the test ask about "b" without touching
  // a dead object.
  const Ref<GameObject> doomed(&b.GetGameObject());
  lb.onBegin = [&](const ContactReport3D&) { scene.Destroy(lb.GetGameObject()); };
  Step(40);
  // The sphere added inside the handler must not raise another begin for the same landing.
  EXPECT_EQ(la.begins.size(), 1u);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_LT(a.Position().y, 0.0f);  // the floor is gone: it falls
  // What remains is the box on "a" and the sphere it grew; the floor's collider and the one on "b"
  // are gone.
  EXPECT_EQ(Physics::World().ColliderCount(), 2u);
}

}  // namespace
}  // namespace orbitkit
