// Audio without a device (as in every test): lengths from the files, playing by the unscaled
// clock, and the problems of a clip whose file can't be played.
#include <gtest/gtest.h>

#include "platform/audio/audio.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    engine.Service<Audio>().AssetsFolder(ORBITKIT_SOURCE_DIR "/assets");
    source = &engine.ActiveScene().CreateGameObject("Speaker").AddComponent<AudioSource>();
  }
  AudioClip& Clip(std::string file, float length = 0.0f) {
    AudioClip& c = engine.ActiveScene().CreateAsset<AudioClip>("clip");
    c.file = std::move(file);
    c.length = length;
    return c;
  }
  Engine engine;
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, AFileClipLastsAsLongAsItsSoundWithoutADevice) {
  AudioClip& rise = Clip("audio/rise.wav");
  EXPECT_FALSE(engine.Service<Audio>().DeviceOpen());
  EXPECT_NEAR(rise.Length(), 1.2f, 1e-3f);
  EXPECT_EQ(rise.Problem(), "");
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthOfUnscaledTime) {
  source->Clip(&Clip("", 1.0f));
  engine.GetTime().TimeScale(0.0f);  // a paused game doesn't pause the music
  EXPECT_TRUE(source->Play());
  EXPECT_TRUE(source->IsPlaying());
  engine.RunFrames(4, 0.2);
  EXPECT_TRUE(source->IsPlaying());
  engine.Frame(0.25);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->Play());  // from the start again
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  source->Clip(nullptr);
  EXPECT_FALSE(source->Play());
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AFileThatCantBePlayedLeavesASilentClipThatSaysWhy) {
  struct Case {
    const char* file;
    const char* problem;
  };
  const Case cases[] = {
      {"audio/none.ogg", "no file \""},
      {"../CMakeLists.txt", "the file \"../CMakeLists.txt\" is not inside the assets folder"},
      {"/etc/hostname", "is not inside the assets folder"},
      {"README.md", "can't be decoded"},
  };
  engine.Service<Audio>().AssetsFolder(ORBITKIT_SOURCE_DIR);  // README.md is no sound
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    AudioClip& clip = Clip(c.file, 0.5f);
    EXPECT_NE(clip.Problem().find(c.problem), std::string::npos) << clip.Problem();
    EXPECT_EQ(clip.Length(), 0.5f);  // its own length stands
    source->Clip(&clip);
    EXPECT_FALSE(source->Play());
  }
}

}  // namespace
}  // namespace orbitkit
