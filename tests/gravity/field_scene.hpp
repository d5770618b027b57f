#pragma once
// A small scene for gravity-field tests: the 3D physics fixture without gravity, plus a field and
// bodies at rest. A body's push shows in its velocity after one step: Δv = F·dt/m.

#include <gtest/gtest.h>

#include <string>

#include "gravity/vrell.hpp"
#include "support/physics3d_scene.hpp"

namespace Vrellmoor::testing {

using orbitkit::testing::ExpectNear;

// A field of type F added to `o` and set up by `configure` before it wakes (the fixtures of
// both dimensions make theirs so).
template <class F, class Configure>
F& MakeField(GameObject& o, Configure&& configure) {
  o.SetActive(false);
  F& field = o.AddComponent<F>();
  configure(field);
  o.SetActive(true);
  return field;
}

class FieldTest : public orbitkit::testing::Physics3DTest {
 protected:
  static constexpr float kDt = 0.02f;

  FieldTest() { orbitkit::Physics::Gravity(Vec3f(0.0f)); }
  ~FieldTest() override { Vrell::OnApplyVrellEvent.Clear(); }

  // A field on its own object. With `configure`, the field is set up before it wakes.
  template <class F>
  Vrell& Field(const Vec3f& at, F&& configure) {
    return MakeField<Vrell>(Object("field", at), configure);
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
