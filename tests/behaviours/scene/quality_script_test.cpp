// QualityScript with its drop-down: the first frame shows the current level, a pick sets the
// level and installs its render-pipeline settings, and levels outside the lists are refused.
// TargetFPS fixes the frame-rate target when it wakes.
#include <gtest/gtest.h>

#include <memory>

#include "behaviours/scene/behaviour_scene.hpp"
#include "behaviours/scene/quality_script.hpp"
#include "behaviours/scene/target_fps.hpp"
#include "platform/render/quality_settings.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {
namespace {

class QualityScriptTest : public testing::BehaviourTest {
 protected:
  QualityScriptTest() {
    GameObject& o = Object("quality");
    dropdown = &o.AddComponent<Dropdown>();
    dropdown->Options({"Low", "Medium", "High"});
    script = &o.AddComponent<QualityScript>();
    script->Dropdown(dropdown);
    for (auto& p : pipelines) {
      p = std::make_unique<RenderPipelineAsset>();
      script->QualityLevels().push_back(p.get());
    }
    dropdown->OnValueChanged().Add(script, "ChangeLevel");
    dropdown->OnValueChanged().Entries()[0].dynamic = true;
  }

  QualitySettings& quality = engine.Service<QualitySettings>();
  Dropdown* dropdown = nullptr;
  QualityScript* script = nullptr;
  std::unique_ptr<RenderPipelineAsset> pipelines[3];
};

TEST_F(QualityScriptTest, TheFirstFrameShowsTheLevelAndAPickInstallsItsPipeline) {
  Frames(1);
  EXPECT_EQ(dropdown->GetValue(), 2);
  Frames(1);  // the new selection's calls run at the next frame: ChangeLevel(2)
  EXPECT_EQ(quality.GetQualityLevel(), 2);
  EXPECT_EQ(quality.RenderPipeline(), pipelines[2].get());
  dropdown->SetValue(0);
  Frames(1);
  EXPECT_EQ(quality.GetQualityLevel(), 0);
  EXPECT_EQ(quality.RenderPipeline(), pipelines[0].get());
  EXPECT_EQ(quality.GetRenderPipelineAssetAt(2), pipelines[2].get());
}

TEST_F(QualityScriptTest, LevelsOutsideTheListsAreRefusedWithAnError) {
  Frames(2);
  LogCapture log;
  script->QualityLevels().resize(2);  // level 2 has no entry now
  script->QualityLevels()[1] = nullptr;
  const struct {
    int value;
    int levelAfter;
    const char* error;
  } cases[] = {
      {-1, 2, "There is no quality level -1"},
      {3, 2, "There is no quality level 3"},
      {2, 2, "QualityScript on 'quality': no render-pipeline settings for quality level 2 (2 in"},
      {1, 1, "no render-pipeline settings for quality level 1"},  // a none entry
  };
  for (const auto& c : cases) {
    log.Clear();
    script->ChangeLevel(c.value);
    EXPECT_EQ(quality.GetQualityLevel(), c.levelAfter) << c.value;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.value;
    EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1) << c.value;
  }
  EXPECT_EQ(quality.GetRenderPipelineAssetAt(1), nullptr);
  EXPECT_EQ(quality.GetRenderPipelineAssetAt(2), pipelines[2].get());  // from the first frame
}

TEST_F(QualityScriptTest, WithoutADropDownTheFirstFrameDoesNothing) {
  script->Dropdown(nullptr);
  quality.SetQualityLevel(1);
  Frames(1);
  EXPECT_EQ(dropdown->GetValue(), 0);
  EXPECT_EQ(quality.RenderPipeline(), nullptr);
}

TEST_F(QualityScriptTest, TargetFpsSetsSixtyAtWakeEvenSwitchedOff) {
  EXPECT_EQ(engine.GetTime().TargetFrameRate(), -1);
  GameObject& o = Object("fps");
  o.SetActive(false);
  o.AddComponent<TargetFPS>().Enabled(false);
  EXPECT_EQ(engine.GetTime().TargetFrameRate(), -1);  // not woken yet
  o.SetActive(true);
  EXPECT_EQ(engine.GetTime().TargetFrameRate(), 60);
}

}  // namespace
}  // namespace orbitkit
