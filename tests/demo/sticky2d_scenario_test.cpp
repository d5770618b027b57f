// "sticky_2d" played: the launcher stays under the mouse pointer, and a click shoots a dart along
// its aim that sticks where it lands.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "demo/demo_scene.hpp"
#include "demo/sticky/arrow.hpp"
#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/render/camera.hpp"
#include "sticky/quib2d.hpp"

namespace orbitkit::testing {
namespace {

class Sticky2DScenario : public DemoScene {
 protected:
  void SetUp() override {
    Load("sticky_2d");
    Frames();
  }
  // Where the pointer at `pixel` is in the plane of the orthographic camera.
  Vec2f WorldAt(Vec2f pixel) {
    const Vec3f origin = Camera::Main()->ScreenPointToRay(pixel).origin;
    return {origin.x, origin.y};
  }
};

TEST_F(Sticky2DScenario, TheLauncherFollowsThePointerAndKeepsItsDepth) {
  const Transform& launcher = Find("Launcher").GetTransform();
  const float depth = launcher.Position().z;
  for (const Vec2f& pixel : {Vec2f(300, 200), Vec2f(900, 500), Vec2f(640, 360)}) {
    input.MoveMouseTo(pixel);
    Frames();
    const Vec2f expected = WorldAt(pixel);
    EXPECT_NEAR(launcher.Position().x, expected.x, 1e-4);
    EXPECT_NEAR(launcher.Position().y, expected.y, 1e-4);
    EXPECT_EQ(launcher.Position().z, depth);
  }
}

TEST_F(Sticky2DScenario, AClickShootsADartAlongTheAimThatSticksWhereItLands) {
  input.MoveMouseTo(Vec2f(300, 300));
  Frames();
  Tap(KeyId::Mouse0);
  const Transform& pool = Find("Spawn-Pool: Dart").GetTransform();
  GameObject* dart = nullptr;
  int active = 0;
  for (std::size_t i = 0; i < pool.ChildCount(); ++i)
    if (GameObject& copy = pool.GetChild(i).GetGameObject(); copy.ActiveSelf())
      ++active, dart = &copy;
  ASSERT_EQ(active, 1);
  Frames();
  // 800 N for one 0.02 s step on 0.5 kg: 32 m/s along the launcher's right axis.
  const Vec2f v = dart->GetComponent<Rigidbody2D>()->Velocity();
  const Vec3f aim = Find("Launcher/Darts").GetTransform().Right();
  EXPECT_NEAR(v.x * aim.x + v.y * aim.y, 800 * 0.02 / 0.5, 0.5);
  const auto& flight = *dart->GetComponent<Quibbledorn::Arrow2D>();
  for (int i = 0; i < 100 && flight.InAir(); ++i)
    Frames();
  ASSERT_FALSE(flight.InAir());
  Frames(2);
  EXPECT_EQ(dart->GetComponent<Quibbledorn::Quib2D>()->ConnectedObjectDataLists().size(), 1u);
  EXPECT_EQ(dart->GetComponents<FixedJoint2D>().size(), 1u);
  const Vec3f stuckAt = dart->GetTransform().Position();
  Frames(20);
  EXPECT_LT(glm::distance(dart->GetTransform().Position(), stuckAt), 0.02f);
}

}  // namespace
}  // namespace orbitkit::testing
