// The first-person controller: walking on a floor, walls that stop it or let it slide, mouse
// look, and the held tools that follow it before the next step.
#include "platform/character/first_person_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "support/physics3d_scene.hpp"

#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

class FirstPersonControllerTest : public testing::Physics3DTest {
 protected:
  FirstPersonControllerTest() {
    Floor();
    GameObject& player = Object("Player", {0, 0, 0});
    controller = &player.AddComponent<FirstPersonController>();
    CapsuleCollider& capsule = *player.GetComponent<CapsuleCollider>();
    capsule.Radius(0.4f);
    capsule.Height(1.8f);
    capsule.Center({0, 0.9f, 0});
    GameObject& eye = Object("MainCamera", {0, 1.6f, 0});
    eye.GetTransform().SetParent(&player.GetTransform());
    eye.AddComponent<Camera>();
    // Waking again is not possible: the camera came after the controller, so name it.
    controller->CameraTransform(&eye.GetTransform());
    Step();
  }
  Transform& Body() { return controller->GetTransform(); }
  void Wall(Vec3f position, Vec3f size, Vec3f euler = {}) {
    GameObject& o = Object("wall", position);
    o.GetTransform().EulerAngles(euler);
    o.AddComponent<BoxCollider>().Size(size);
  }

  Input& input = engine.Service<Input>();
  FirstPersonController* controller = nullptr;
};

TEST_F(FirstPersonControllerTest, WalksFiveMetresInASecondAndRunsTen) {
  EXPECT_TRUE(controller->IsGrounded());
  EXPECT_TRUE(controller->GetComponent<Rigidbody>()->IsKinematic());
  input.PressKey(KeyId::W);
  Step(50);
  ExpectNear(Body().Position(), {0, 0, 5}, 0.02f);
  EXPECT_TRUE(controller->IsGrounded());
  input.ReleaseKey(KeyId::W);
  input.PressKey(KeyId::LeftShift);
  input.PressKey(KeyId::S);
  input.PressKey(KeyId::A);  // diagonally: no faster
  Step(50);
  const Vec3f moved = Vec3f(0, 0, 5) - Body().Position();
  EXPECT_NEAR(glm::length(moved), 10.0f, 0.05f);
  EXPECT_NEAR(moved.x, moved.z, 0.05f);
  EXPECT_NEAR(Body().Position().y, 0.0f, 0.03f);
}

TEST_F(FirstPersonControllerTest, AWallStopsItAndASlantedOneLetsItSlide) {
  // A wall across the way, 3 m ahead: the capsule's front stops at it.
  Wall({0, 1, 3.5f}, {4, 2, 1});
  input.PressKey(KeyId::UpArrow);
  Step(50);
  EXPECT_NEAR(Body().Position().z, 3.0f - 0.4f, 0.03f);
  EXPECT_NEAR(Body().Position().x, 0.0f, 1e-3f);
  input.ReleaseKey(KeyId::UpArrow);
  Step();
  // Along the wall to the right, past its end.
  input.PressKey(KeyId::D);
  Step(50);
  EXPECT_NEAR(Body().Position().x, 5.0f, 0.02f);
}

TEST_F(FirstPersonControllerTest, SlidesAlongAWallAtAnAngle) {
  // A wall at 45 degrees across the forward path: walking forward slides along it to +x.
  Wall({0, 1, 2}, {10, 2, 0.5f}, {0, -45, 0});
  input.PressKey(KeyId::W);
  Step(50);
  // It meets the wall after about 1.1 m and then keeps the capsule's radius from its face (the
  // line z - x = 2 moved by (0.25 + 0.4) * sqrt(2)), at 5 * cos 45 m/s along it.
  const Vec3f p = Body().Position();
  EXPECT_NEAR(p.z - p.x, 2.0f - 0.65f * std::sqrt(2.0f), 0.03f);
  EXPECT_NEAR(p.x, 2.0f, 0.15f);
}

TEST_F(FirstPersonControllerTest, JumpsAndFalls) {
  input.PressKey(KeyId::Space);
  input.ReleaseKey(KeyId::Space);
  Step();
  EXPECT_FALSE(controller->IsGrounded());
  float top = 0.0f;
  for (int i = 0; i < 100 && !controller->IsGrounded(); ++i) {
    Step();
    top = std::max(top, Body().Position().y);
  }
  // About v² / 2g = 25 / 19.62, a little more in steps of 0.02 s.
  EXPECT_NEAR(top, 1.3f, 0.06f);
  EXPECT_TRUE(controller->IsGrounded());
  EXPECT_NEAR(Body().Position().y, 0.0f, 0.03f);
}

TEST_F(FirstPersonControllerTest, LooksOnlyWhileTheCursorIsLocked) {
  Transform& eye = *controller->CameraTransform();
  input.MoveMouseBy({100, 0});
  Step();
  EXPECT_EQ(controller->Yaw(), 0.0f);
  input.LockState(CursorLockMode::Locked);
  input.MoveMouseBy({600, 0});  // 90 degrees to the right
  Step();
  ExpectNear(Body().Forward(), {1, 0, 0}, 1e-4f);
  input.MoveMouseBy({0, 10000});  // far up: held at the limit
  Step();
  EXPECT_NEAR(controller->Pitch(), 85.0f, 1e-3f);
  EXPECT_GT(eye.Forward().y, 0.99f);
  ExpectNear(eye.Right(), {0, 0, -1}, 1e-4f);
  // Walking follows the yaw, level whatever the pitch.
  input.PressKey(KeyId::W);
  Step(10);
  ExpectNear(Body().Position(), {1, 0, 0}, 0.03f);
}

TEST_F(FirstPersonControllerTest, HeldKinematicBodiesFollowBeforeTheNextStep) {
  GameObject& tool = Object("tool", {0.3f, 1.4f, 0.6f});
  tool.GetTransform().SetParent(controller->CameraTransform().Get());
  tool.AddComponent<SphereCollider>().Radius(0.1f);
  Rigidbody& held = tool.AddComponent<Rigidbody>();
  held.IsKinematic(true);
  input.PressKey(KeyId::W);
  input.LockState(CursorLockMode::Locked);
  input.MoveMouseBy({0, -200});  // look down 30 degrees
  Step(10);
  EXPECT_NEAR(Body().Position().z, 1.0f, 0.02f);
  // The body is where the hierarchy puts the tool, not where it stood.
  ExpectNear(held.Position(), tool.GetTransform().Position(), 1e-4f);
  EXPECT_NEAR(held.Position().z, 1.0f + 0.6f * std::cos(0.5236f) - 0.2f * std::sin(0.5236f), 0.01f);
  // A query in the next frame finds it there.
  EXPECT_EQ(Physics::OverlapSphere(tool.GetTransform().Position(), 0.05f).size(), 1u);
}

TEST_F(FirstPersonControllerTest, LocksTheCursorWhenAsked) {
  controller->LockCursor(true);
  controller->Enabled(false);
  controller->Enabled(true);
  EXPECT_EQ(input.LockState(), CursorLockMode::Locked);
  EXPECT_FALSE(input.CursorVisible());
  input.PressKey(KeyId::Escape);
  Step();
  EXPECT_EQ(input.LockState(), CursorLockMode::None);
  EXPECT_TRUE(input.CursorVisible());
  input.PressKey(KeyId::Mouse0);
  Step();
  EXPECT_EQ(input.LockState(), CursorLockMode::Locked);
  controller->Enabled(false);
  EXPECT_EQ(input.LockState(), CursorLockMode::None);
}

}  // namespace
}  // namespace orbitkit
