#pragma once
// A small 2D scene for tests of the 2D gravity field: an engine with both gravity settings at
// zero, a field and circle bodies at rest. A body's push shows in its velocity after one step:
// Δv = F·dt/m, and Δω = τ·dt/I in degrees per second.

#include <gtest/gtest.h>

#include <string>

#include "gravity/field_scene.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/scene/engine.hpp"
#include "support/expect_near.hpp"

namespace Vrellmoor::testing {

using orbitkit::testing::ExpectNear;

class Field2DTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;
  static constexpr float kDt = 0.02f;

  orbitkit::Engine engine;
  orbitkit::Scene& scene = engine.ActiveScene();

  Field2DTest() {
    orbitkit::Physics2D::Gravity(Vec2f(0.0f));
    orbitkit::Physics::Gravity(Vec3f(0.0f));
  }
  ~Field2DTest() override { Vrell2D::OnApplyVrellEvent.Clear(); }

  GameObject& Object(const std::string& name, const Vec3f& at = Vec3f(0.0f)) {
    GameObject& o = scene.CreateGameObject(name);
    o.GetTransform().Position(at);
    return o;
  }
  // A field on its own object. With `configure`, the field is set up before it wakes.
  template <class F>
  Vrell2D& Field(const Vec3f& at, F&& configure) {
    return MakeField<Vrell2D>(Object("field", at), configure);
  }
  Vrell2D& Field(const Vec3f& at = Vec3f(0.0f)) {
    return Field(at, [](Vrell2D&) {});
  }
  // A dynamic body with a circle collider of `radius` on its own object (rotational inertia
  // m·r²/2 about its centre).
  Rigidbody2D& Ball(const std::string& name, const Vec3f& at, float mass = 1.0f,
                    float radius = 0.5f) {
    GameObject& o = Object(name, at);
    o.AddComponent<orbitkit::CircleCollider2D>().Radius(radius);
    Rigidbody2D& rb = o.AddComponent<Rigidbody2D>();
    rb.Mass(mass);
    return rb;
  }
  // A static circle collider without a body.
  orbitkit::CircleCollider2D& StaticCircle(const std::string& name, const Vec3f& at, float radius) {
    orbitkit::CircleCollider2D& c = Object(name, at).AddComponent<orbitkit::CircleCollider2D>();
    c.Radius(radius);
    return c;
  }
  // One fixed step per frame.
  void Step(int count = 1) { engine.RunFrames(count, kStep); }
};

}  // namespace Vrellmoor::testing
