// Spreading, parenting and letting go, in both dimensions: copies down a chain and their release
// one level per step, parents kept and given back, ignored collisions restored, lost targets,
// joint breaks with their announcements, switching off, and listeners that destroy things.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sticky/sticky_scene.hpp"

namespace Quibbledorn::testing {
namespace {

using orbitkit::Ref;
using orbitkit::Transform;
using orbitkit::testing::ExpectNear;

template <class D>
class ReleaseTest : public StickyTest<D> {};
TYPED_TEST_SUITE(ReleaseTest, Dims, DimName);

// A dart spreads to B, B's copy to C, C's copy to D; the objects come in scene order D, C, B,
// dart, so that each copy meets its switch-off only after its own step moment has run.
TYPED_TEST(ReleaseTest, CopiesSpreadDownAChainAndLetGoOneLevelPerStep) {
  using Q = typename TestFixture::Q;
  auto& d = this->Ball("D", Vec3f(0, 30, 0));
  auto& c = this->Ball("C", Vec3f(0, 20, 0));
  auto& b = this->Ball("B", Vec3f(0, 10, 0));
  Q& dart = this->StickyBall("Dart", Vec3f(0, 0, 0));
  dart.StickRecursively(true);
  const auto body = [](auto& ball) -> typename TestFixture::Coll& {
    return *ball.template GetComponent<typename TestFixture::Coll>();
  };
  this->Hit(dart, body(b));
  Ref<Q> copyB = b.template GetComponent<Q>();
  ASSERT_NE(copyB, nullptr);
  this->Hit(*copyB, body(c));
  Ref<Q> copyC = c.template GetComponent<Q>();
  ASSERT_NE(copyC, nullptr);
  this->Hit(*copyC, body(d));
  Ref<Q> copyD = d.template GetComponent<Q>();
  ASSERT_NE(copyD, nullptr);
  for (const Ref<Q>& copy : {copyB, copyC, copyD}) {
    EXPECT_FALSE(copy->IsInfectParent());
    EXPECT_EQ(copy->_eventProperties(), dart._eventProperties());
    EXPECT_EQ(copy->_filterProperties(), dart._filterProperties());
    EXPECT_EQ(copy->_debugProperties(), dart._debugProperties());
    EXPECT_EQ(copy->_fixedJointProperties(), dart._fixedJointProperties());
    EXPECT_EQ(copy->ConnectedObjectDataLists().size(), copy == copyD ? 0u : 1u);
  }
  dart._fixedJointProperties()->BreakForce(9);  // one record, seen through every copy
  EXPECT_EQ(copyD->_fixedJointProperties()->BreakForce(), 9);

  dart.CleanUp();
  EXPECT_FALSE(copyB->Enable());
  EXPECT_TRUE(copyC->Enable());
  this->Step();
  EXPECT_EQ(copyB, nullptr);
  ASSERT_NE(copyC, nullptr);
  EXPECT_FALSE(copyC->Enable());
  EXPECT_TRUE(copyD->Enable());
  this->Step();
  EXPECT_EQ(copyC, nullptr);
  ASSERT_NE(copyD, nullptr);
  EXPECT_FALSE(copyD->Enable());
  this->Step();
  EXPECT_EQ(copyD, nullptr);
  EXPECT_TRUE(dart.ConnectedObjectDataLists().empty());
  EXPECT_EQ(b.template GetComponent<Q>(), nullptr);
}

TYPED_TEST(ReleaseTest, ParentOnStickTakesTheTargetUnderTheDartAndGivesItBack) {
  auto& dart = this->StickyBall("Dart", Vec3f(0, 0, 0));
  dart._parentType(ParentType::ParentOnStick);
  dart.MaxEffectedItems(2);
  GameObject& holder = this->Object("Holder", Vec3f(3, 1, 0));
  holder.GetTransform().EulerAngles(Vec3f(0, 0, 30));
  auto& held = this->Wall("Held", Vec3f(1, 0, 0));
  held.GetTransform().SetParent(&holder.GetTransform());
  auto& loose = this->Wall("Loose", Vec3f(-1, 0, 0));
  const Vec3f heldAt = held.GetTransform().Position();
  const orbitkit::Quatf heldTurn = held.GetTransform().Rotation();
  this->Hit(dart, held);
  this->Hit(dart, loose);
  EXPECT_EQ(held.GetTransform().Parent(), &dart.GetTransform());
  EXPECT_EQ(loose.GetTransform().Parent(), &dart.GetTransform());
  EXPECT_EQ(dart.ConnectedObjectDataLists()[0].Parent(), &holder.GetTransform());
  EXPECT_EQ(dart.ConnectedObjectDataLists()[1].Parent(), nullptr);
  ExpectNear(held.GetTransform().Position(), heldAt);
  dart.CleanUp();
  EXPECT_EQ(held.GetTransform().Parent(), &holder.GetTransform());
  EXPECT_EQ(loose.GetTransform().Parent(), nullptr);  // it had none: to the root
  ExpectNear(held.GetTransform().Position(), heldAt);
  EXPECT_NEAR(glm::dot(held.GetTransform().Rotation(), heldTurn), 1.0f, 1e-5f);
}

TYPED_TEST(ReleaseTest, ChildOnStickPutsTheDartUnderTheTargetUntilCleanUp) {
  GameObject& rack = this->Object("Rack", Vec3f(0, 2, 0));
  GameObject& dartObject = this->Object("Dart", Vec3f(0, 0, 0));
  dartObject.GetTransform().SetParent(&rack.GetTransform());
  this->Round(dartObject);
  auto& dart = dartObject.template AddComponent<typename TestFixture::Q>();
  EXPECT_EQ(dart.startParent, &rack.GetTransform());
  dart._parentType(ParentType::ChildOnStick);
  auto& wall = this->Wall("Wall", Vec3f(1, 0, 0));
  wall.GetTransform().LocalScale(Vec3f(2, 2, 2));
  this->Hit(dart, wall);
  EXPECT_EQ(dartObject.GetTransform().Parent(), &wall.GetTransform());
  ExpectNear(dartObject.GetTransform().Position(), Vec3f(0, 0, 0));
  ExpectNear(dartObject.GetTransform().LossyScale(), Vec3f(1, 1, 1));
  rack.SetActive(false);  // an inactive start parent: the dart stays where it is
  dart.CleanUp();
  EXPECT_EQ(dartObject.GetTransform().Parent(), &wall.GetTransform());
  rack.SetActive(true);
  dart.CleanUp();
  EXPECT_EQ(dartObject.GetTransform().Parent(), &rack.GetTransform());
  ExpectNear(dartObject.GetTransform().Position(), Vec3f(0, 0, 0));
}

// Three own colliders by two target colliders: six pairs stop colliding, and come back.
TYPED_TEST(ReleaseTest, IgnoredCollisionsAreRestoredAtRelease) {
  using Coll = typename TestFixture::Coll;
  GameObject& dartObject = this->Object("Dart");
  std::vector<Coll*> own{&this->Round(dartObject)};
  for (int i = 0; i < 2; ++i) {
    GameObject& part = this->Object("Dart part", Vec3f(0, 0.2f * (i + 1), 0));
    part.GetTransform().SetParent(&dartObject.GetTransform());
    own.push_back(&this->Round(part, 0.1f));
  }
  auto& dart = dartObject.template AddComponent<typename TestFixture::Q>();
  dart.IgnoreColliders(true);
  Coll& wall = this->Wall("Wall", Vec3f(1, 0, 0));
  GameObject& ledge = this->Object("Ledge", Vec3f(1, 1, 0));
  ledge.GetTransform().SetParent(&wall.GetTransform());
  std::vector<Coll*> theirs{&wall, &this->Box(ledge, Vec2f(1, 1))};
  const auto ignored = [&] {
    int n = 0;
    for (Coll* a : own)
      for (Coll* b : theirs)
        n += this->IgnoreOf(*a, *b) ? 1 : 0;
    return n;
  };
  this->Hit(dart, wall);
  EXPECT_EQ(ignored(), 6);
  dart.CleanUp();
  EXPECT_EQ(ignored(), 0);
  // Switched off between a stick and its release: the pairs stay ignored.
  this->Hit(dart, wall);
  dart.IgnoreColliders(false);
  dart.CleanUp();
  EXPECT_EQ(ignored(), 6);
}

TYPED_TEST(ReleaseTest, ALostTargetIsReleasedAtTheNextStep) {
  using Coll = typename TestFixture::Coll;
  struct Case {
    const char* name;
    std::function<void(TestFixture&, Coll&)> lose;
    bool released;
  };
  const std::vector<Case> cases = {
      {"destroyed", [](auto& f, Coll& t) { f.scene.Destroy(t.GetGameObject()); }, true},
      {"deactivated", [](auto&, Coll& t) { t.GetGameObject().SetActive(false); }, true},
      // 3D keeps the contact and sees it; the 2D record has none.
      {"made a trigger", [](auto&, Coll& t) { t.IsTrigger(true); }, TestFixture::k3D},
      {"its body destroyed",
       [](auto& f, Coll& t) {
         f.scene.Destroy(*t.GetGameObject().template GetComponent<typename TestFixture::Body>());
       },
       true},
  };
  float y = 0;
  for (const Case& c : cases) {
    y += 10;
    auto& dart = this->StickyBall(std::string("Dart ") + c.name, Vec3f(0, y, 0));
    auto& other = this->Wall("Other", Vec3f(-5, y, 0));
    auto& target = this->Wall(std::string("Target ") + c.name, Vec3f(5, y, 0));
    dart.MaxEffectedItems(2);
    this->Hit(dart, other);
    this->Hit(dart, target);
    const auto joint = dart.ConnectedObjectDataLists()[0]._fixedJoint();
    c.lose(*this, target);
    this->Step(2);  // a destroy takes effect at the step's first destroy point
    EXPECT_EQ(dart.ConnectedObjectDataLists().empty(), c.released) << c.name;
    // Every stick goes, not only the lost one.
    EXPECT_EQ(joint == nullptr, c.released) << c.name;
  }
}

TYPED_TEST(ReleaseTest, AJointBreakReleasesEveryStickAndAnnouncesInOrder) {
  auto& dart = this->StickyBall("Dart", Vec3f(0, 0, 0));
  dart.MaxEffectedItems(2);
  auto& left = this->Wall("Left", Vec3f(-5, 0, 0));
  auto& right = this->Wall("Right", Vec3f(5, 0, 0));
  auto& listener = left.GetGameObject().template AddComponent<Listener>();
  right.GetGameObject().template AddComponent<Listener>();
  this->Listen(dart, listener);
  this->Hit(dart, left);
  dart._fixedJointProperties()->BreakForce(1);
  this->Hit(dart, right);
  this->journal.clear();
  if constexpr (TestFixture::k3D)
    dart.mainRigidbody->AddForce(Vec3f(0, 500, 0));
  else
    dart.mainRigidbody->AddForce(Vec2f(0, 500));
  this->Step();
  const std::vector<std::string> release =
      TestFixture::k3D
          ? std::vector<std::string>{"event unstick", "message unstick", "list unstick"}
          : std::vector<std::string>{"list unstick", "event unstick", "message unstick"};
  std::vector<std::string> expected{"list break", "event break"};
  for (int record = 0; record < 2; ++record)
    expected.insert(expected.end(), release.begin(), release.end());
  EXPECT_EQ(this->journal, expected);
  EXPECT_TRUE(dart.ConnectedObjectDataLists().empty());
  this->Step();
  if constexpr (TestFixture::k3D)
    EXPECT_EQ(dart.template GetComponent<orbitkit::Joint>(), nullptr);
  else
    EXPECT_EQ(dart.template GetComponent<orbitkit::Joint2D>(), nullptr);
}

TYPED_TEST(ReleaseTest, SwitchingOffOrReEnablingReleasesAndPausingKeeps) {
  auto& dart = this->StickyBall("Dart", Vec3f(0, 0, 0));
  auto& wall = this->Wall("Wall", Vec3f(5, 0, 0));
  this->Hit(dart, wall);
  dart.Paused(true);
  this->Step();
  EXPECT_EQ(dart.ConnectedObjectDataLists().size(), 1u);
  dart.Paused(false);
  dart.Enable(false);
  this->Step();
  EXPECT_TRUE(dart.ConnectedObjectDataLists().empty());
  this->Hit(dart, wall);  // switched off: nothing sticks
  EXPECT_TRUE(dart.ConnectedObjectDataLists().empty());
  dart.Enable(true);
  this->Hit(dart, wall);
  dart.Enabled(false);
  EXPECT_EQ(dart.ConnectedObjectDataLists().size(), 1u);  // disable does nothing
  dart.Enabled(true);
  EXPECT_TRUE(dart.ConnectedObjectDataLists().empty());
}

// A component woken as a copy has no start parent: its first enable sends its object to the
// root and removes the component.
TYPED_TEST(ReleaseTest, ACopyWithoutStartParentGoesToTheRootAndRemovesItself) {
  GameObject& rack = this->Object("Rack");
  GameObject& o = this->Object("Dart");
  o.GetTransform().SetParent(&rack.GetTransform());
  this->Round(o);
  Ref<typename TestFixture::Q> q;
  {
    Scene::MomentGuard guard(this->scene);
    q = &o.template AddComponent<typename TestFixture::Q>();
    q->IsInfectParent(false);
  }
  this->scene.WakeTree(o);
  EXPECT_EQ(o.GetTransform().Parent(), nullptr);
  this->scene.FlushDestroys();
  EXPECT_EQ(q, nullptr);
}

TYPED_TEST(ReleaseTest, ListenersThatDestroyTheTargetOrTheStickyLeaveNoJointBehind) {
  using Q = typename TestFixture::Q;
  // The target destroyed by its own message: the joint loses its body and the stick goes at the
  // next physics step.
  auto& dart = this->StickyBall("Dart", Vec3f(0, 0, 0));
  auto& wall = this->Wall("Wall", Vec3f(5, 0, 0));
  auto& listener = wall.GetGameObject().template AddComponent<Listener>();
  listener.onMessage = [&] { this->scene.Destroy(wall.GetGameObject()); };
  this->Hit(dart, wall);
  const auto joint = dart.ConnectedObjectDataLists()[0]._fixedJoint();
  this->Step(2);
  EXPECT_TRUE(dart.ConnectedObjectDataLists().empty());
  EXPECT_EQ(joint, nullptr);

  // The sticky destroyed by a listener of its own stick: its joint stays, still joining the two.
  auto& other = this->StickyBall("Other", Vec3f(0, 10, 0));
  GameObject& otherObject = other.GetGameObject();
  auto& post = this->Wall("Post", Vec3f(5, 10, 0));
  Ref<Q> doomed(&other);
  int key = 0;
  this->StickEvent().Subscribe(&key, [this, doomed](Q& q) {
    if (doomed == &q) this->scene.Destroy(q);
  });
  this->Hit(other, post);
  this->StickEvent().Unsubscribe(&key);
  this->Step();
  EXPECT_EQ(doomed, nullptr);
  if constexpr (TestFixture::k3D) {
    const auto left = otherObject.template GetComponent<orbitkit::FixedJoint>();
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->IsSimulated());
  } else {
    const auto left = otherObject.template GetComponent<orbitkit::FixedJoint2D>();
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->IsSimulated());
  }
}

}  // namespace
}  // namespace Quibbledorn::testing
