#pragma once
// A small 3D physics scene for tests: an engine, a floor and helpers that make bodies.

#include <gtest/gtest.h>

#include "support/expect_near.hpp"

#include <string>

#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/physics3d/physics_world.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::testing {

class Physics3DTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  Engine engine;
  Scene& scene = engine.ActiveScene();

  GameObject& Object(const std::string& name, const Vec3f& position = Vec3f(0.0f)) {
    GameObject& o = scene.CreateGameObject(name);
    o.GetTransform().Position(position);
    return o;
  }
  // A static box 20 x 1 x 20 whose top face is at y = 0.
  BoxCollider& Floor() {
    GameObject& o = Object("floor", Vec3f(0, -0.5f, 0));
    BoxCollider& box = o.AddComponent<BoxCollider>();
    box.Size(Vec3f(20, 1, 20));
    return box;
  }
  SphereCollider& StaticSphere(const std::string& name, const Vec3f& position,
                               float radius = 0.5f) {
    SphereCollider& s = Object(name, position).AddComponent<SphereCollider>();
    s.Radius(radius);
    return s;
  }
  // A body with one collider of type C on its own object.
  template <class C>
  Rigidbody& Body(const std::string& name, const Vec3f& position, bool gravity = true) {
    GameObject& o = Object(name, position);
    o.AddComponent<C>();
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    rb.UseGravity(gravity);
    return rb;
  }
  // One fixed step per frame.
  void Step(int count = 1) { engine.RunFrames(count, kStep); }
};

}  // namespace orbitkit::testing
