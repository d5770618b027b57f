// The two spinners: RotateSimple about a normalised axis at a rate, MaterialShowcaseRotationScript
// by Euler rates; both about the object's own axes.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "behaviours/scene/behaviour_scene.hpp"
#include "behaviours/scene/material_showcase_rotation_script.hpp"
#include "behaviours/scene/rotate_simple.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

class RotationTest : public testing::BehaviourTest {
 protected:
  // The angle between two rotations, in degrees.
  static float Degrees(const Quatf& a, const Quatf& b) { return AngleBetween(a, b); }
};

TEST_F(RotationTest, RotateSimpleTurnsAboutItsOwnNormalisedAxis) {
  const struct {
    Vec3f axis;
    float speed;
    Quatf after;  // the local rotation after one second, from a start turned 90 degrees about Z
  } cases[] = {
      {{0, 0, 0}, 100, FromEulerDegrees({0, 0, 90})},                      // never turns
      {{0, 0.000001f, 0}, 100, FromEulerDegrees({0, 0, 90})},              // too short: zero
      {{0, 2, 0}, 90, FromEulerDegrees({0, 0, 90}) * AngleAxis(90, kUp)},  // own y: world -x
      {{3, 0, 0}, -45, FromEulerDegrees({0, 0, 90}) * AngleAxis(-45, kRight)},
  };
  for (const auto& c : cases) {
    GameObject& o = Object("spinner");
    o.GetTransform().EulerAngles({0, 0, 90});
    RotateSimple& r = o.AddComponent<RotateSimple>();
    r.Axis(c.axis);
    r.Speed(c.speed);
    Frames(50);
    EXPECT_LT(Degrees(o.GetTransform().LocalRotation(), c.after), 0.05f) << c.axis.y;
    scene.Destroy(o);
  }
}

TEST_F(RotationTest, ARandomAxisIsThreeWholeNumbersFromTheEnginesSourceNormalised) {
  GameObject& o = Object("spinner");
  RotateSimple& r = o.AddComponent<RotateSimple>();
  EXPECT_FALSE(r.RandomizeAxisOnStart());
  EXPECT_EQ(r.Speed(), 100.0f);
  r.RandomizeAxisOnStart(true);
  Random reference(0);  // the engine's seed
  auto next = [&] {
    const float x = static_cast<float>(reference.Range(-100, 100));
    const float y = static_cast<float>(reference.Range(-100, 100));
    const float z = static_cast<float>(reference.Range(-100, 100));
    return glm::normalize(Vec3f(x, y, z));
  };
  Frames(1);  // the first frame draws one
  ExpectNear(r.Axis(), next(), 1e-6f);
  for (int i = 0; i < 20; ++i) {
    o.SendMessage("RandomizeAxis");  // reachable by name
    ExpectNear(r.Axis(), next(), 1e-6f);
  }
}

TEST_F(RotationTest, TheShowcaseRotationComposesEulerRatesOnTheLocalRotation) {
  GameObject& parent = Object("stand");
  parent.GetTransform().EulerAngles({0, 45, 0});
  GameObject& o = Object("globe");
  o.GetTransform().SetParent(&parent.GetTransform());
  o.GetTransform().LocalRotation(AngleAxis(30, kRight));
  o.AddComponent<MaterialShowcaseRotationScript>().LocalRotationVelocityEuler({10, 20, 30});
  Frames(10);
  Quatf expected = AngleAxis(30, kRight);
  for (int i = 0; i < 10; ++i)
    expected = expected * FromEulerDegrees(Vec3f{10, 20, 30} * static_cast<float>(kFrame));
  EXPECT_LT(Degrees(o.GetTransform().LocalRotation(), expected), 0.01f);
  EXPECT_LT(Degrees(parent.GetTransform().Rotation(), FromEulerDegrees({0, 45, 0})), 1e-3f);
  // Without a rate it holds still.
  GameObject& still = Object("still");
  still.AddComponent<MaterialShowcaseRotationScript>();
  Frames(5);
  EXPECT_LT(Degrees(still.GetTransform().Rotation(), Quatf()), 1e-4f);
}

}  // namespace
}  // namespace orbitkit
