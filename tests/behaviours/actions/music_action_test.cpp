// The music playlist on the silent backend (no sound device in tests): when each clip starts,
// the end of the list, entering again, and the problems that finish it or are reported.
#include <gtest/gtest.h>

#include "behaviours/actions/music_action.hpp"
#include "support/action_scene.hpp"

namespace {

using orbitkit::AudioClip;
using orbitkit::AudioSource;
using orbitkit::Ref;
using orbitkit::testing::ActionScene;

class PlaylistTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.25;  // exact in binary: times compare as written

  PlaylistTest() {
    source = m.owner.AddComponent<AudioSource>();
    play = &m.Add<PlayMusicAction>();
    play->interval = 1.0f;
  }
  Ref<AudioClip> Clip(const char* name, float length, const char* file = "") {
    AudioClip& c = m.scene.CreateAsset<AudioClip>(name);
    c.length = length;
    c.file = file;
    return &c;
  }
  // Runs `frames` frames and notes each start (the unscaled time and the clip) and the finish.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      m.Frames(1, kFrame);
      const float now = m.engine.GetTime().UnscaledTime();
      if (play->IsFinished() && finishedAt < 0) finishedAt = now;
      const AudioSource* s = source.Get();
      if (s == nullptr) continue;
      const bool restarted = s->IsPlaying() && !wasPlaying;
      const AudioClip* clip = s->Clip().Get();
      if (clip != nullptr && (clip != lastClip || restarted))
        starts.push_back(fmt::format("{} {}", now, clip->Name()));
      lastClip = clip;
      wasPlaying = s->IsPlaying();
    }
  }

  ActionScene m;
  Ref<AudioSource> source;
  PlayMusicAction* play = nullptr;
  std::vector<std::string> starts;
  const AudioClip* lastClip = nullptr;
  bool wasPlaying = false;
  float finishedAt = -1.0f;
};

TEST_F(PlaylistTest, ASilentSourceAndTheIntervalStartTheNextClip) {
  play->musicFiles = {Clip("long", 10.0f), Clip("short", 0.2f), Clip("mid", 0.5f)};
  Run(60);
  // The second clip follows the long first at once; the third waits for the interval.
  EXPECT_EQ(starts, (std::vector<std::string>{"0.25 long", "10.25 short", "11.5 mid"}));
  EXPECT_EQ(finishedAt, 12.75f);
  EXPECT_EQ(m.Errors(), 0);
}

TEST_F(PlaylistTest, LeavingNeitherStopsNorRewindsAndAfterTheLastItStartsOver) {
  play->musicFiles = {Clip("a", 0.5f), Clip("b", 3.0f)};
  Run(8);  // "b" started at 1.5
  m.Reenter();
  EXPECT_TRUE(source->IsPlaying());
  Run(1);   // entered again at 2.25: "b" from its beginning, so it lasts until 5.25
  Run(11);  // 5.0
  EXPECT_TRUE(source->IsPlaying());
  Run(9);
  EXPECT_EQ(finishedAt, 5.25f);
  m.Reenter();
  Run(1);
  EXPECT_EQ(starts, (std::vector<std::string>{"0.25 a", "1.5 b", "7.5 a"}));
}

TEST_F(PlaylistTest, AnEmptyListFinishesOnTheFirstTickPastTheInterval) {
  Run(6);
  EXPECT_EQ(finishedAt, 1.5f);
}

TEST_F(PlaylistTest, AClipThatCantBePlayedIsReportedAndTheListGoesOn) {
  play->musicFiles = {Clip("gone", 0.0f, "audio/gone.wav"), Clip("b", 0.5f)};
  Run(8);
  ASSERT_EQ(m.Errors(), 1);
  EXPECT_EQ(m.log.Entries()[0].message.rfind("The clip \"gone\" can't be played: no file \"", 0),
            0u);
  EXPECT_EQ(m.log.Entries()[0].context, "Board > Rules > S > 0 PlayMusicAction");
  EXPECT_EQ(starts.back(), "1.5 b");
}

TEST_F(PlaylistTest, NoSourceOrALostOneFinishesTheAction) {
  play->musicFiles = {Clip("a", 5.0f)};
  Run(2);
  m.scene.Destroy(*source);
  Run(1);
  EXPECT_TRUE(play->IsFinished());

  ActionScene bare;
  auto& a = bare.Add<PlayMusicAction>();
  bare.Frames(1);
  ASSERT_EQ(bare.Errors(), 1);
  EXPECT_EQ(bare.log.Entries()[0].message, "Audio source component not found on GameObject");
  EXPECT_EQ(bare.log.Entries()[0].context, "");  // the engine's log, not the machine's
  EXPECT_TRUE(a.IsFinished());
}

}  // namespace
