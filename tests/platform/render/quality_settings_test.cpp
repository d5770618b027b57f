// Quality levels: the defaults, setting a level, the render-pipeline slots and the settings file.
#include "platform/render/quality_settings.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "support/temp_folder.hpp"

#include "platform/scene/log.hpp"

namespace orbitkit {
namespace {

// Indexes run from 0 to 2 for the three default levels. A refused index leaves the current level
// alone, which is why level 0, set just before the loop, must still be current after it.
TEST(QualitySettingsTest, ThreeLevelsByDefaultTheLastCurrentAndBadIndexesRefused) {
  Engine engine;
  QualitySettings& q = QualitySettings::Get();
  EXPECT_EQ(q.Names(), (std::vector<std::string>{"Low", "Medium", "High"}));
  EXPECT_EQ(q.GetQualityLevel(), 2);
  EXPECT_EQ(q.VSyncCount(), 1);
  EXPECT_EQ(q.RenderPipeline(), nullptr);
  EXPECT_TRUE(q.SetQualityLevel(0, false));
  EXPECT_EQ(q.GetQualityLevel(), 0);
  LogCapture log;
  for (int bad : {-1, 3, 1000}) {
    EXPECT_FALSE(q.SetQualityLevel(bad, true));
    EXPECT_FALSE(q.SetRenderPipelineAssetAt(bad, nullptr));
    EXPECT_EQ(q.GetRenderPipelineAssetAt(bad), nullptr);
  }
  EXPECT_EQ(q.GetQualityLevel(), 0);
  // Three bad indexes times the two setters make six errors. The getter returns null without
  // logging this message; otherwise there would be nine.
  EXPECT_EQ(log.Count(LogLevel::Error, "There is no quality level"), 6);
  // Each level has its own slot; an asset lasts as long as it does.
  auto pipeline = std::make_unique<RenderPipelineAsset>();
  // The asset goes into slot 1 while level 0 is current, so RenderPipeline stays null until the
  // level changes to 1.
  EXPECT_TRUE(q.SetRenderPipelineAssetAt(1, pipeline.get()));
  EXPECT_EQ(q.RenderPipeline(), nullptr);
  q.SetQualityLevel(1);
  EXPECT_EQ(q.RenderPipeline(), pipeline.get());
  // The slot does not own the asset. Once the unique_ptr destroys it, the slot reads as null and
  // not as a dangling pointer.
  pipeline.reset();
  EXPECT_EQ(q.RenderPipeline(), nullptr);
}

TEST(QualitySettingsTest, TheSettingsFileReplacesTheLevelsOrChangesNothing) {
  Engine engine;
  QualitySettings& q = engine.Service<QualitySettings>();
  // Load returns the list of problems, so an empty list means success. The comment line inside the
  // raw string is part of the text and shows that the parser accepts comments.
  EXPECT_TRUE(q.Load(R"({"levels": [{"name": "Fast", "vSyncCount": 0}, {"name": "Fine"}],
                         // the fast one to begin with
                         "current": 0})",
                     "quality.json")
                  .empty());
  EXPECT_EQ(q.Names(), (std::vector<std::string>{"Fast", "Fine"}));
  EXPECT_EQ(q.GetQualityLevel(), 0);
  EXPECT_EQ(q.VSyncCount(), 0);
  // Each text breaks one rule, so exactly one problem is expected. The range for "current" follows
  // from the number of levels: with a single level only index 0 exists, hence 0..0.
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"{", "quality.json: malformed JSON"},
      {"[]", "quality.json: expected an object with \"levels\""},
      {R"({"levels": []})", "quality.json: levels: expected an array of at least one level"},
      {R"({"levels": [{"name": "A"}, {"name": "A"}]})",
       "quality.json: levels[1].name: the level \"A\" is named twice"},
      {R"({"levels": [{"name": ""}]})", "quality.json: levels[0].name: expected the level's name"},
      {R"({"levels": [{"name": "A", "vSyncCount": 9}]})",
       "quality.json: levels[0].vSyncCount: expected a whole number 0..4"},
      {R"({"levels": [{"name": "A"}], "current": 1})",
       "quality.json: current: expected a level index 0..0"},
      {R"({"levels": [{"name": "A", "shadows": true}]})",
       "quality.json: levels[0].shadows: unknown key"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> problems = q.Load(c.text, "quality.json");
    ASSERT_EQ(problems.size(), 1u) << c.text;
    // rfind with position 0 is a prefix test, so a message may carry more detail after the
    // expected start.
    EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
    // The names survive every failed load: a file with a problem must not replace even part of the
    // levels.
    EXPECT_EQ(q.Names(), (std::vector<std::string>{"Fast", "Fine"}));
  }
  testing::TempFolder folder;
  // A settings file that does not exist is no problem; the call simply reports nothing.
  EXPECT_TRUE(q.LoadFile(folder.Path() / "none.json").empty());
  EXPECT_TRUE(q.LoadFile(folder.Write("q.json", R"({"levels": [{"name": "Only"}]})")).empty());
  EXPECT_EQ(q.Names(), (std::vector<std::string>{"Only"}));
}

}  // namespace
}  // namespace orbitkit
