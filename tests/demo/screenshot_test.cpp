// One picture of every demonstration scene, drawn offscreen by the headless player after its
// scripted play (tests/demo/scripts/<scene>.txt, the same that make the pictures under docs/),
// with coarse checks: the picture is not one colour, and shows what the scene is about.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "support/output_file.hpp"
#include "support/temp_folder.hpp"

#include "player/player.hpp"
#include "player/png.hpp"

namespace orbitkit::player {
namespace {

// The share of pixels that differ from the picture's most common colour.
double ShareOfOtherColours(const Image& image) {
  std::map<std::uint32_t, int> counts;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.At(x, y);
      ++counts[(p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3)];
    }
  int most = 0;
  for (const auto& [colour, count] : counts)
    most = std::max(most, count);
  return 1.0 - static_cast<double>(most) / (image.width * image.height);
}

// Pixels where one channel is strong and the other two are weak (a line display's green or red).
int Pure(const Image& image, int channel) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.At(x, y);
      bool pure = p[channel] > 200;
      for (int other = 0; other < 3; ++other)
        if (other != channel && p[other] > 80) pure = false;
      if (pure) ++count;
    }
  return count;
}

// Pixels of the menu buttons' blue.
int ButtonBlue(const Image& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.At(x, y);
      if (p[2] > 150 && p[2] > p[0] + 60 && p[1] > p[0]) ++count;
    }
  return count;
}

// Pixels of the sticky demos' gold (the tool in use).
int Gold(const Image& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.At(x, y);
      if (p[0] > 220 && p[1] > 160 && p[1] < 225 && p[2] < 90) ++count;
    }
  return count;
}

struct Shot {
  const char* scene;
  int frame;
};

class ScreenshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(ScreenshotTest, TheSceneDrawsWhatItIsAbout) {
  const Shot shot = GetParam();
  testing::TempFolder folder;
  PlayerOptions o;
  o.scene = shot.scene;
  o.scenesFolder = ORBITKIT_SOURCE_DIR "/scenes";
  o.headless = true;
  o.width = 480;
  o.height = 270;
  o.frames = shot.frame;
  o.script = std::string(ORBITKIT_SOURCE_DIR "/tests/demo/scripts/") + shot.scene + ".txt";
  o.screenshot = (folder.Path() / "shot.png").string();
  const testing::OutputFile out = testing::TemporaryOutput();
  ASSERT_EQ(RunHeadless(o, out.get(), stderr), kExitOk);
  std::string error;
  const std::optional<Image> image = ReadPng(o.screenshot, error);
  ASSERT_TRUE(image) << error;
  EXPECT_GT(ShareOfOtherColours(*image), 0.15);
  const std::string scene = shot.scene;
  if (scene == "_MainMenu") {
    EXPECT_GT(ButtonBlue(*image), 5000);
  } else if (scene == "gravity_gun") {
    EXPECT_GT(Pure(*image, 1), 100);  // the push field's lines are green
  } else if (scene == "gravity_events") {
    EXPECT_GT(Pure(*image, 0), 100);  // the holder pulls: red lines
  } else if (scene.starts_with("sticky")) {
    EXPECT_GT(Gold(*image), 300);  // the icon of the tool in use
  }
}

INSTANTIATE_TEST_SUITE_P(Demos, ScreenshotTest,
                         ::testing::Values(Shot{"_MainMenu", 10}, Shot{"gravity_gun", 30},
                                           Shot{"gravity_rockets", 90}, Shot{"gravity_align", 120},
                                           Shot{"gravity_events", 30}, Shot{"gravity_2d", 60},
                                           Shot{"sticky_fps", 95}, Shot{"sticky_2d", 70}),
                         [](const auto& info) {
                           std::string name = info.param.scene;
                           return name[0] == '_' ? name.substr(1) : name;
                         });

}  // namespace
}  // namespace orbitkit::player
