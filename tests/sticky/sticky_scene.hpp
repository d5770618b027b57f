#pragma once
// Small scenes for the sticky components of both dimensions under one template: a typed suite
// over `Dims` runs each case on the 3D scene and on the 2D one (named ".../3D" and ".../2D").
// World gravity is off unless a case turns it on; balls have radius 0.5 and a body; walls are
// boxes. A Listener journals the announcements: the static events ("event stick"), the messages
// ("message stick") and the bound lists ("list stick"); in a typed test the fixture's members
// need `this->`.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/log.hpp"
#include "sticky/quib.hpp"
#include "sticky/quib2d.hpp"
#include "support/expect_near.hpp"

namespace Quibbledorn::testing {

using orbitkit::Engine;
using orbitkit::GameObject;
using orbitkit::Scene;
using orbitkit::Vec2f;
using orbitkit::Vec3f;

// Receives the sticky messages of both dimensions and the bound lists' calls.
class Listener : public orbitkit::Behaviour {
 public:
  static inline std::vector<std::string>* journal = nullptr;
  // Runs inside every message it receives (after it is journaled).
  std::function<void()> onMessage;

  void Note(const std::string& line) {
    if (journal != nullptr) journal->push_back(line);
  }
  void OnStick(Quib&) { Message("message stick"); }
  void OnUnStick(Quib&) { Message("message unstick"); }
  void OnStick2D(Quib2D&) { Message("message stick"); }
  void OnUnStick2D(Quib2D&) { Message("message unstick"); }
  void List(const std::string& which) { Note("list " + which); }

  static void Describe(orbitkit::TypeBuilder<Listener>& t) {
    t.Name("Test.StickListener");
    t.Operation("OnStick", &Listener::OnStick);
    t.Operation("OnUnStick", &Listener::OnUnStick);
    t.Operation("OnStick2D", &Listener::OnStick2D);
    t.Operation("OnUnStick2D", &Listener::OnUnStick2D);
    t.Operation("List", &Listener::List);
  }

 private:
  void Message(const std::string& line) {
    Note(line);
    if (onMessage) onMessage();
  }
};

template <class D>
class StickyTest : public ::testing::Test {
 public:  // the cases' tables reach the helpers through the fixture
  using Q = typename D::Quib;
  using Body = typename D::Body;
  using Coll = typename D::Collider;
  using Report = typename D::ContactReport;
  using Kind = typename D::JointType;
  static constexpr double kStep = 0.02;
  static constexpr bool k3D = D::kAxes == 3;

  Engine engine;
  Scene& scene = engine.ActiveScene();
  std::vector<std::string> journal;
  int key = 0;

  StickyTest() {
    orbitkit::Physics::Gravity(Vec3f(0.0f));
    orbitkit::Physics2D::Gravity(Vec2f(0.0f));
    Listener::journal = &journal;
  }
  ~StickyTest() override {
    Listener::journal = nullptr;
    StickEvent().Clear();
    UnStickEvent().Clear();
    BreakEvent().Clear();
  }

  static orbitkit::StaticEvent<Q&>& StickEvent() {
    if constexpr (k3D)
      return Q::OnStick;
    else
      return Q::OnStick2D;
  }
  static orbitkit::StaticEvent<Q&>& UnStickEvent() {
    if constexpr (k3D)
      return Q::OnUnStick;
    else
      return Q::OnUnStick2D;
  }
  static orbitkit::StaticEvent<Q&>& BreakEvent() {
    if constexpr (k3D)
      return Q::OnStickBreak;
    else
      return Q::OnStickBreak2D;
  }
  // Journals the static events and every bound list of `q`'s (shared) event record.
  void Listen(Q& q, Listener& listener) {
    StickEvent().Subscribe(&key, [this](Q&) { journal.push_back("event stick"); });
    UnStickEvent().Subscribe(&key, [this](Q&) { journal.push_back("event unstick"); });
    BreakEvent().Subscribe(&key, [this](Q&) { journal.push_back("event break"); });
    auto& events = *q._eventProperties();
    const orbitkit::Ref<orbitkit::Object> target(&listener);
    events.OnStickHandler().Add(target, "List", std::string("stick"));
    events.OnUnStickHandler().Add(target, "List", std::string("unstick"));
    events.OnStickBreak().Add(target, "List", std::string("break"));
  }

  GameObject& Object(const std::string& name, const Vec3f& at = Vec3f(0.0f)) {
    GameObject& o = scene.CreateGameObject(name);
    o.GetTransform().Position(at);
    return o;
  }
  // A sphere or circle collider of `radius` on `object`.
  static Coll& Round(GameObject& object, float radius = 0.5f) {
    if constexpr (k3D) {
      auto& c = object.AddComponent<orbitkit::SphereCollider>();
      c.Radius(radius);
      return c;
    } else {
      auto& c = object.AddComponent<orbitkit::CircleCollider2D>();
      c.Radius(radius);
      return c;
    }
  }
  // A box collider of full size `size` (x, y; z 1 in 3D) on `object`.
  static Coll& Box(GameObject& object, Vec2f size) {
    if constexpr (k3D) {
      auto& c = object.AddComponent<orbitkit::BoxCollider>();
      c.Size(Vec3f(size.x, size.y, 1.0f));
      return c;
    } else {
      auto& c = object.AddComponent<orbitkit::BoxCollider2D>();
      c.Size(size);
      return c;
    }
  }
  // A dynamic ball with its collider and body on one object.
  Body& Ball(const std::string& name, const Vec3f& at) {
    GameObject& o = Object(name, at);
    Round(o);
    return o.AddComponent<Body>();
  }
  // A ball carrying a sticky component (its body is added with it).
  Q& StickyBall(const std::string& name, const Vec3f& at) {
    GameObject& o = Object(name, at);
    Round(o);
    return o.AddComponent<Q>();
  }
  // A wall of full size 1 x 4 centred at `at`; with a kinematic body when `kinematic`.
  Coll& Wall(const std::string& name, const Vec3f& at, bool kinematic = true) {
    GameObject& o = Object(name, at);
    Coll& c = Box(o, Vec2f(1, 4));
    if (kinematic) MakeKinematic(o.AddComponent<Body>());
    return c;
  }
  static void MakeKinematic(Body& body) {
    if constexpr (k3D)
      body.IsKinematic(true);
    else
      body.BodyType(orbitkit::RigidbodyType2D::Kinematic);
  }
  static void Throw(Body& body, float vx) {
    if constexpr (k3D)
      body.Velocity(Vec3f(vx, 0, 0));
    else
      body.Velocity(Vec2f(vx, 0));
  }

  // The report the sticky's side gets of a touch of `other` at `point` (normal toward the
  // sticky), closing at `speed`.
  static Report ReportOf(Coll& other, const Vec3f& point, const Vec3f& normal, float speed) {
    Report r;
    r.collider = &other;
    r.rigidbody = other.AttachedRigidbody();
    r.gameObject = r.rigidbody != nullptr ? &r.rigidbody->GetGameObject() : &other.GetGameObject();
    if constexpr (k3D) {
      r.relativeVelocity = -normal * speed;
      orbitkit::Contact3D c;
      c.point = point;
      c.normal = normal;
      c.otherCollider = &other;
      r.contacts.push_back(c);
    } else {
      r.relativeVelocity = -Vec2f(normal) * speed;
      orbitkit::Contact2D c;
      c.point = Vec2f(point);
      c.normal = Vec2f(normal);
      c.otherCollider = &other;
      r.contacts.push_back(c);
    }
    return r;
  }
  // A touch of `other` reaching `q`'s contact begin (at `speed`, from +x).
  static void Hit(Q& q, Coll& other, float speed = 5.0f) {
    const Vec3f at = q.GetTransform().Position() + Vec3f(0.5f, 0, 0);
    const Report r = ReportOf(other, at, Vec3f(-1, 0, 0), speed);
    if constexpr (k3D)
      q.OnContactBegin(r);
    else
      q.OnContactBegin2D(r);
  }
  static void Overlap(Q& q, Coll& other) {
    if constexpr (k3D)
      q.OnOverlapBegin(other);
    else
      q.OnOverlapBegin2D(other);
  }
  static void OverlapEnd(Q& q, Coll& other) {
    if constexpr (k3D)
      q.OnOverlapEnd(other);
    else
      q.OnOverlapEnd2D(other);
  }
  static bool IgnoreOf(const Coll& a, const Coll& b) {
    if constexpr (k3D)
      return orbitkit::Physics::GetIgnoreCollision(a, b);
    else
      return orbitkit::Physics2D::GetIgnoreCollision(a, b);
  }
  // The joint the record holds, as the base kind (none when it holds none).
  static auto JointOf(const typename Q::ConnectedObjectData& record) {
    typename decltype(record.Joints())::value_type joint = nullptr;
    for (auto* j : record.Joints())
      if (j != nullptr) joint = j;
    return joint;
  }

  void Step(int count = 1) { engine.RunFrames(count, kStep); }
};

using Dims = ::testing::Types<Sticky3D, Sticky2D>;
struct DimName {
  template <class D>
  static std::string GetName(int) {
    return D::kAxes == 3 ? "3D" : "2D";
  }
};

}  // namespace Quibbledorn::testing
