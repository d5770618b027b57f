// "gravity_align" played: the direction buttons and keys turn the landers on the planet, the
// eye watches the player, the drone follows and the beacon's power follows the distance.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "demo/demo_scene.hpp"
#include "demo/gravity/vrell_pivot.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell_align_to_force.hpp"
#include "platform/ui/selectable.hpp"

namespace orbitkit::testing {
namespace {

using Direction = Vrellmoor::Vrell_AlignToForce::AlignDirection;

class AlignScenario : public DemoScene {
 protected:
  void SetUp() override {
    Load("gravity_align");
    Frames();
  }
  Vrellmoor::Vrell_AlignToForce& Align() { return Get<Vrellmoor::Vrell_AlignToForce>("Planet"); }
  // How well the lander's `axis` points at the planet's centre: 1 when straight at it.
  float Facing(const std::string& lander, Vec3f (Transform::*axis)() const) {
    const Transform& t = Find("Landers/" + lander).GetTransform();
    const Vec3f toPlanet = glm::normalize(Find("Planet").GetTransform().Position() - t.Position());
    return glm::dot((t.*axis)(), toPlanet);
  }
};

TEST_F(AlignScenario, TheUpButtonTurnsTheLandersMastsToThePlanet) {
  EXPECT_EQ(Align()._alignDirection(), Direction::Down);
  Get<Button>("HUD/Align/Up").Click();
  Frames();
  EXPECT_EQ(Align()._alignDirection(), Direction::Up);
  Frames(200);
  for (int i = 1; i <= 4; ++i) {
    const std::string lander = "Lander " + std::to_string(i);
    EXPECT_GT(Facing(lander, &Transform::Up), 0.9f) << lander;
  }
}

TEST_F(AlignScenario, TheNumberKeysPickTheDirection) {
  const std::pair<KeyId, Direction> cases[] = {{KeyId::Alpha3, Direction::Left},
                                               {KeyId::Alpha4, Direction::Right},
                                               {KeyId::Alpha1, Direction::Up},
                                               {KeyId::Alpha2, Direction::Down}};
  for (const auto& [key, direction] : cases) {
    Tap(key);
    EXPECT_EQ(Align()._alignDirection(), direction) << static_cast<int>(key);
  }
}

TEST_F(AlignScenario, TheEyeWatchesTheDroneFollowsAndTheBeaconPushesHarderNearby) {
  const auto& pivot = Get<Vrellmoor::Vrell_Pivot>("Beacon");
  const float farPower = Get<Vrellmoor::Vrell>("Beacon").ForcePower();
  const float farDistance = pivot.Distance();
  // The player walks up to the beacon: 1.5 s toward it.
  Transform& player = Find("Player").GetTransform();
  player.Position(Vec3f(4, 0, 3));
  Frames(75);
  EXPECT_LT(pivot.Distance(), farDistance - 2);
  EXPECT_GT(Get<Vrellmoor::Vrell>("Beacon").ForcePower(), farPower + 5);

  const Transform& eye = Find("Watcher").GetTransform();
  const Vec3f camera = Find("Player/MainCamera").GetTransform().Position();
  EXPECT_GT(glm::dot(eye.Forward(), glm::normalize(camera - eye.Position())), 0.95f);
  EXPECT_LT(glm::distance(Find("Drone").GetTransform().Position(), camera), 5.0f);
}

}  // namespace
}  // namespace orbitkit::testing
