#pragma once
// The scenes of both dimensions under one template, for the tests that the 3D and 2D twins
// share case for case: a typed suite over `testing::Dims` runs each case on the 3D scene
// (CompanionTest) and on the 2D one (Companion2DTest), named ".../3D" and ".../2D"; the tests of
// one twin use TwinTest<Gravity3D> or TwinTest<Gravity2D> for the same helpers. Bodies are
// balls of radius 0.5 at rest without gravity; the ray companions look along +z in 3D and +x in
// 2D. In a typed test the fixture's members need `this->`.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gravity/companion_scene.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/render/line_renderer.hpp"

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
  using FieldType = typename D::Field;

  // The pushes of every field of the dimension, once Listen is called.
  struct Push {
    Ref<typename D::Body> body;
    Ref<typename D::Collider> collider;
  };
  std::vector<Push> pushes;
  int pushKey = 0;
  void Listen() {
    FieldType::OnApplyVrellEvent.Subscribe(
        &pushKey, [this](FieldType&, typename D::Body& rigid, typename D::Collider& coll) {
          pushes.push_back({&rigid, &coll});
        });
  }
  int PushesOf(const typename D::Body& rb) const {
    int n = 0;
    for (const Push& p : pushes)
      n += p.body == &rb ? 1 : 0;
    return n;
  }

  // Frames of 0.02 s; the line display's upkeep runs in the frame moment.
  void Frame(int count = 1) { this->engine.RunFrames(count, this->kStep); }
  static int LineChildren(const FieldType& v) {
    int n = 0;
    const Transform& t = v.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
      n += t.GetChild(i).GetGameObject().Name() == FieldType::VrelmoorLineName ? 1 : 0;
    return n;
  }
  static orbitkit::LineRenderer& Line(const FieldType& v) {
    return *v.vrelmoorLine->template GetComponent<orbitkit::LineRenderer>();
  }

  // (x, y) in the dimension's own vectors (z 0 in 3D).
  static Vec V(float x, float y) {
    if constexpr (D::kAxes == 3)
      return Vec(x, y, 0.0f);
    else
      return Vec(x, y);
  }
  // A static sphere or circle collider of `radius` on its own object, without a body.
  typename D::Collider& StaticRound(const std::string& name, const Vec3f& at, float radius) {
    if constexpr (D::kAxes == 3)
      return this->StaticSphere(name, at, radius);
    else
      return this->StaticCircle(name, at, radius);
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
