#pragma once
// A small 2D scene for the physics tests: an engine, helpers that make bodies and colliders,
// and a behaviour that writes the contact and overlap moments it receives into a journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics2d/physics_world2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/scene/engine.hpp"
#include "support/recorder.hpp"

namespace orbitkit::testing {

class Scene2DTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  Engine engine;
  Scene& scene = engine.ActiveScene();

  PhysicsWorld2D& World() { return scene.System<PhysicsWorld2D>(); }
  void Steps(int n) { engine.RunFrames(n, kStep); }

  GameObject& Object(const std::string& name, Vec2f at, float z = 0.0f) {
    GameObject& o = scene.CreateGameObject(name);
    o.GetTransform().Position(Vec3f(at.x, at.y, z));
    return o;
  }
  BoxCollider2D& Box(GameObject& o, Vec2f size) {
    auto& b = o.AddComponent<BoxCollider2D>();
    b.Size(size);
    return b;
  }
  CircleCollider2D& Circle(GameObject& o, float radius) {
    auto& c = o.AddComponent<CircleCollider2D>();
    c.Radius(radius);
    return c;
  }
  Rigidbody2D& Body(GameObject& o, float gravityScale = 1.0f) {
    auto& b = o.AddComponent<Rigidbody2D>();
    b.GravityScale(gravityScale);
    return b;
  }
  // A static floor whose top is at y = 0.
  BoxCollider2D& Floor() { return Box(Object("floor", {0.0f, -0.5f}), {40.0f, 1.0f}); }
  // A dynamic 1 x 1 box whose bottom is at y = `bottom`.
  Rigidbody2D& FallingBox(const std::string& name, float bottom) {
    GameObject& o = Object(name, {0.0f, bottom + 0.5f});
    Box(o, {1.0f, 1.0f});
    return Body(o);
  }
};

// Writes "<label>:<moment>:<other object>" for each 2D contact or overlap moment.
class ContactJournal : public Behaviour {
 public:
  static inline Journal* journal = nullptr;
  std::string label = "j";
  std::vector<ContactReport2D> reports;  // every contact report received, in order

  void OnContactBegin2D(const ContactReport2D& r) override { Note("begin", r); }
  void OnContactStay2D(const ContactReport2D& r) override { Note("stay", r); }
  void OnContactEnd2D(const ContactReport2D& r) override { Note("end", r); }
  void OnOverlapBegin2D(Collider2D& other) override { Note("enter", other); }
  void OnOverlapStay2D(Collider2D& other) override { Note("inside", other); }
  void OnOverlapEnd2D(Collider2D& other) override { Note("exit", other); }

 private:
  void Note(const char* moment, const ContactReport2D& r) {
    reports.push_back(r);
    Write(moment, r.gameObject ? r.gameObject->Name() : std::string("(gone)"));
  }
  void Note(const char* moment, Collider2D& other) { Write(moment, other.GetGameObject().Name()); }
  void Write(const char* moment, const std::string& other) {
    if (journal != nullptr) journal->Add(label + ":" + moment + ":" + other);
  }
};

}  // namespace orbitkit::testing
