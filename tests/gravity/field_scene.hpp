#pragma once
// A small scene for gravity-field tests: the 3D physics fixture without gravity, plus a field and
// bodies at rest. A body's push shows in its velocity after one step: Δv = F·dt/m.

#include <gtest/gtest.h>

#include <string>

#include "gravity/vrell.hpp"
#include "support/physics3d_scene.hpp"

namespace Vrellmoor::testing {

using orbitkit::testing::ExpectNear;

class FieldTest : public orbitkit::testing::Physics3DTest {
 protected:
  static constexpr float kDt = 0.02f;

  FieldTest() { orbitkit::Physics::Gravity(Vec3f(0.0f)); }
  ~FieldTest() override { Vrell::OnApplyVrellEvent.Clear(); }

  // A field on its own object. With `configure`, the field is set up before it wakes.
  template <class F>
  Vrell& Field(const Vec3f& at, F&& configure) {
    GameObject& o = Object("field", at);
    o.SetActive(false);
    Vrell& field = o.AddComponent<Vrell>();
    configure(field);
    o.SetActive(true);
    return field;
  }
  Vrell& Field(const Vec3f& at = Vec3f(0.0f)) {
    return Field(at, [](Vrell&) {});
  }
  // A sphere body of radius 0.5 at rest, without gravity or drag.
  orbitkit::Rigidbody& Ball(const std::string& name, const Vec3f& at, float mass = 1.0f) {
    orbitkit::Rigidbody& rb = Body<orbitkit::SphereCollider>(name, at, false);
    rb.Mass(mass);
    rb.AngularDrag(0.0f);
    return rb;
  }
};

}  // namespace Vrellmoor::testing
