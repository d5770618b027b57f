// The showcase scene file: it loads, its tunnel scrolls with the physics steps, and its beacon
// keeps its animator's state when switched off and on.
#include <gtest/gtest.h>

#include "behaviours/scene/behaviour_scene.hpp"
#include "behaviours/scene/register.hpp"
#include "behaviours/scene/wormhole.hpp"
#include "platform/anim/animator.hpp"
#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/render/quality_settings.hpp"
#include "platform/render/renderer.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

TEST(ShowcaseSceneTest, TheTunnelScrollsAndTheBeaconKeepsItsState) {
  RegisterPlatformTypes();
  RegisterSceneBehaviourTypes();
  Engine engine;
  const auto problems =
      LoadSceneFile(engine, ORBITKIT_SOURCE_DIR "/scenes/showcase.json", "showcase");
  ASSERT_TRUE(problems.empty()) << problems.front().Text();
  Scene& scene = engine.ActiveScene();
  engine.RunFrames(40, 0.02);
  const Ref<Wormhole> wormhole = scene.FindObjectOfType<Wormhole>();
  ASSERT_NE(wormhole, nullptr);
  ExpectNear(wormhole->GetComponent<Renderer>()->GetMaterial().MainTextureOffset(),
             {-0.08f, -0.8f});
  EXPECT_EQ(wormhole->GetComponent<Animator>()->Speed(), 0.5f);
  EXPECT_EQ(engine.GetTime().TargetFrameRate(), 60);
  EXPECT_EQ(engine.Service<QualitySettings>().RenderPipeline()->Name(), "High Pipeline");

  const Ref<GameObject> beacon = scene.Find("Beacon");
  const Ref<Animator> animator = beacon->GetComponent<Animator>();
  engine.RunFrames(40, 0.02);  // 1.6 s: past Idle (1.5 s) into Spin
  const AnimatorStateInfo before = animator->GetCurrentAnimatorStateInfo(0);
  ASSERT_TRUE(before.IsName("Spin"));
  beacon->SetActive(false);
  engine.RunFrames(10, 0.02);
  beacon->SetActive(true);
  const AnimatorStateInfo after = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(after.IsName("Spin"));
  EXPECT_EQ(after.normalizedTime, before.normalizedTime);

  // Its textures, controllers and pipelines are saved and read back as they were.
  const std::string saved = SaveScene(scene);
  const SceneBuild again = BuildScene(engine, saved, "saved.json", "saved");
  ASSERT_TRUE(again.Ok()) << again.problems.front().Text();
  EXPECT_EQ(SaveScene(*again.scene), saved);
}

}  // namespace
}  // namespace orbitkit
