// Cameras: the main camera, and projections in the left-handed frame.
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "support/expect_near.hpp"

#include "platform/render/screen.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

class CameraTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.ActiveScene();
  Screen& screen = engine.Service<Screen>();

  Camera& Make(const char* name, Vec3f position = {}, Vec3f euler = {},
               const char* tag = "MainCamera") {
    GameObject& o = scene.CreateGameObject(name);
    o.Tag(tag);
    o.GetTransform().Position(position);
    o.GetTransform().EulerAngles(euler);
    return o.AddComponent<Camera>();
  }
};

TEST_F(CameraTest, AheadIsTheCentreAndRightIsRight) {
  screen.Size(800, 600);
  Camera& camera = Make("eye");
  ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {400, 300, 10}, 1e-3f);
  const Vec3f right = camera.WorldToScreenPoint({3, 0, 10});
  EXPECT_GT(right.x, 400.0f);  // not mirrored
  EXPECT_NEAR(right.y, 300.0f, 1e-3f);
  const Vec3f up = camera.WorldToScreenPoint({0, 3, 10});
  EXPECT_GT(up.y, 300.0f);  // screen y grows upwards
  EXPECT_NEAR(up.x, 400.0f, 1e-3f);
  // The edges of the picture lie on the field of view: 60 degrees high, widened by the aspect.
  const float half = std::tan(30.0f * kDegToRad) * 10.0f;
  ExpectNear(camera.WorldToScreenPoint({0, half, 10}), {400, 600, 10}, 1e-2f);
  ExpectNear(camera.WorldToScreenPoint({half * 800 / 600, 0, 10}), {800, 300, 10}, 1e-2f);
  // Behind the camera the depth is negative.
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(CameraTest, TheViewTurnsWithTheObject) {
  // Turned +90 degrees about Y the camera looks along +X and its right is -Z.
  Camera& camera = Make("eye", {1, 2, 3}, {0, 90, 0});
  ExpectNear(camera.WorldToScreenPoint({11, 2, 3}), {640, 360, 10}, 1e-2f);
  EXPECT_GT(camera.WorldToScreenPoint({11, 2, 0}).x, 640.0f);
  EXPECT_LT(camera.WorldToScreenPoint({11, 2, 6}).x, 640.0f);
  // Tilted down by 30 degrees (about X), a point below the axis rises to the centre.
  Camera& tilted = Make("down", {0, 0, 0}, {30, 0, 0});
  const Vec3f ahead{0, -std::sin(30.0f * kDegToRad), std::cos(30.0f * kDegToRad)};
  ExpectNear(tilted.WorldToScreenPoint(ahead * 4.0f), {640, 360, 4}, 1e-2f);
}

TEST_F(CameraTest, ScreenPointsAndRaysAgree) {
  screen.Size(1024, 512);
  Camera& camera = Make("eye", {2, 1, -4}, {10, 20, 5});
  camera.NearClipPlane(0.5f);
  const Ray centre = camera.ScreenPointToRay({512, 256});
  ExpectNear(centre.direction, camera.GetTransform().Forward());
  // The ray starts on the near plane.
  ExpectNear(centre.origin, camera.GetTransform().Position() + centre.direction * 0.5f, 1e-4f);
  for (Vec2f pixel : {Vec2f(0, 0), Vec2f(1024, 512), Vec2f(100, 400), Vec2f(900, 30)}) {
    const Ray ray = camera.ScreenPointToRay(pixel);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    const Vec3f back = camera.WorldToScreenPoint(ray.GetPoint(7.0f));
    ExpectNear(Vec2f(back), pixel, 1e-2f);
    const Vec3f world = camera.ScreenToWorldPoint({pixel.x, pixel.y, 6.0f});
    ExpectNear(camera.WorldToScreenPoint(world), {pixel.x, pixel.y, 6.0f}, 1e-2f);
  }
}

TEST_F(CameraTest, OrthographicRaysAreParallel) {
  screen.Size(400, 200);
  Camera& camera = Make("flat", {0, 0, -10});
  camera.Orthographic(true);
  camera.OrthographicSize(2.0f);
  const Ray topLeft = camera.ScreenPointToRay({0, 200});
  ExpectNear(topLeft.direction, {0, 0, 1});
  // 2 m from the centre to the top edge, twice that to the side at a 2:1 aspect.
  ExpectNear(topLeft.origin, {-4, 2, -10 + 0.3f});
  ExpectNear(camera.WorldToScreenPoint({4, -2, 5}), {400, 0, 15}, 1e-3f);
  // The 2D demos put objects where the mouse is: x and y of the ray's origin.
  ExpectNear(Vec2f(camera.ScreenPointToRay({300, 150}).origin), {2, 1});
}

TEST_F(CameraTest, SettingsOutOfRangeGiveAUsableView) {
  Camera& camera = Make("odd");
  const float nan = std::nanf("");
  camera.FieldOfView(nan);
  camera.NearClipPlane(0.0f);
  camera.FarClipPlane(-1.0f);
  const glm::mat4 p = camera.ProjectionMatrix();
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      EXPECT_TRUE(std::isfinite(p[c][r]));
  const Vec3f ahead = camera.WorldToScreenPoint({0, 0, 1e-3f});
  EXPECT_TRUE(std::isfinite(ahead.x) && std::isfinite(ahead.y));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveTaggedObject) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& untagged = Make("plain", {}, {}, "Untagged");
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& off = Make("off");
  off.Enabled(false);
  Camera& hidden = Make("hidden");
  hidden.GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  // A second camera on the tagged object stands in for its disabled first one.
  Camera& spare = off.GetGameObject().AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &spare);
  Camera& later = Make("later");
  EXPECT_EQ(Camera::Main(), &spare);  // scene order
  scene.DestroyImmediate(off.GetGameObject());
  EXPECT_EQ(Camera::Main(), &later);
  hidden.GetGameObject().SetActive(true);
  EXPECT_EQ(Camera::Main(), &hidden);
  EXPECT_EQ(Camera::Main(scene), &hidden);
  (void)untagged;
}

}  // namespace
}  // namespace orbitkit
