// "gravity_2d" played: T draws every 2D field, the well pulls the pebbles in, the needles point
// at it and the pusher follows the mouse.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "demo/demo_scene.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/render/camera.hpp"

namespace orbitkit::testing {
namespace {

using Vrellmoor::Vrell2D;

// These tests run the loaded scene for one frame before they act, then send input or let time pass
// and compare positions in the x-y plane. Planar drops z for that purpose. Objects are looked up
// by path, so the names in the scene file are part of what the tests rely on.
class Gravity2DScenario : public DemoScene {
 protected:
  void SetUp() override {
    Load("gravity_2d");
    Frames();
  }
  Vec2f Planar(const std::string& path) { return Vec2f(Find(path).GetTransform().Position()); }
};

TEST_F(Gravity2DScenario, TDrawsEvery2DField) {
  Tap(KeyId::T);
  Frames();
  const auto fields = ActiveScene().FindObjectsOfType<Vrell2D>();
  // Checking the count first keeps the loop from passing on an empty list.
  ASSERT_EQ(fields.size(), 3u);
  for (const Ref<Vrell2D>& field : fields) {
    EXPECT_TRUE(field->_drawGravityProperties().DrawGravityForce());
    EXPECT_TRUE(field->vrelmoorLine) << field->GetGameObject().Name();
  }
}

TEST_F(Gravity2DScenario, TheWellPullsThePebblesAndTheNeedlesPointAtIt) {
  const Vec2f well = Planar("Well");
  const float before = glm::distance(Planar("Pebbles/Pebble 4"), well);
  Frames(50);
  // In 50 frames, one second, the pebble must come more than a unit nearer.
  EXPECT_LT(glm::distance(Planar("Pebbles/Pebble 4"), well), before - 1);
  for (int i = 1; i <= 4; ++i) {
    const Transform& needle = Find("Needles/Needle " + std::to_string(i)).GetTransform();
    const Vec3f away = glm::normalize(needle.Position() - Find("Well").GetTransform().Position());
    // The needle's up axis points away from the well, within about 18 degrees (cosine 0.95). A
    // difference in z between the two would shorten the flattened vector and lower the result.
    EXPECT_GT(glm::dot(needle.Up(), Vec3f(away.x, away.y, 0)), 0.95f) << i;
  }
}

TEST_F(Gravity2DScenario, ThePusherGoesWhereTheMouseIs) {
  const Camera& camera = Get<Camera>("Camera");
  const Vec2f pixel(900, 500);
  input.MoveMouseTo(pixel);
  Frames();
  const Ray ray = camera.ScreenPointToRay(pixel);
  const Vec2f pusher = Planar("Pusher");
  // Comparing the ray's origin alone is enough when the camera's rays run parallel to z, since x
  // and y then stay the same along the ray.
  EXPECT_NEAR(pusher.x, ray.origin.x, 1e-3);
  EXPECT_NEAR(pusher.y, ray.origin.y, 1e-3);
}

}  // namespace
}  // namespace orbitkit::testing
