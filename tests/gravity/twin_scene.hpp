#pragma once
// The scenes of both dimensions under one template, for the tests that the 3D and 2D twins
// share case for case: a typed suite over `testing::Dims` runs each case on the 3D scene
// (CompanionTest) and on the 2D one (Companion2DTest), named ".../3D" and ".../2D". Bodies are
// balls of radius 0.5 at rest without gravity; the ray companions look along +z in 3D and +x in
// 2D. In a typed test the fixture's members need `this->`.

#include <gtest/gtest.h>

#include <string>

#include "gravity/companion_scene.hpp"
#include "platform/physics2d/circle_collider2d.hpp"

namespace Vrellmoor::testing {

template <class D>
struct SceneOf;
template <>
struct SceneOf<Gravity3D> {
  using Type = CompanionTest;
};
template <>
struct SceneOf<Gravity2D> {
  using Type = Companion2DTest;
};

template <class D>
class TwinTest : public SceneOf<D>::Type {
 protected:
  using Vec = typename D::Vec;

  // (x, y) in the dimension's own vectors (z 0 in 3D).
  static Vec V(float x, float y) {
    if constexpr (D::kAxes == 3)
      return Vec(x, y, 0.0f);
    else
      return Vec(x, y);
  }
  // A sphere or circle collider of `radius` on `object`.
  static typename D::Collider& Round(GameObject& object, float radius) {
    if constexpr (D::kAxes == 3) {
      auto& c = object.AddComponent<orbitkit::SphereCollider>();
      c.Radius(radius);
      return c;
    } else {
      auto& c = object.AddComponent<orbitkit::CircleCollider2D>();
      c.Radius(radius);
      return c;
    }
  }
};

using Dims = ::testing::Types<Gravity3D, Gravity2D>;
struct DimName {
  template <class D>
  static std::string GetName(int) {
    return D::kAxes == 3 ? "3D" : "2D";
  }
};

}  // namespace Vrellmoor::testing
