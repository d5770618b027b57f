// How long the windowed player waits after a frame.
#include "player/frame_pacing.hpp"

#include <gtest/gtest.h>

namespace orbitkit::player {
namespace {

TEST(FramePacingTest, OnlyAWindowThatDoesNotWaitForTheDisplayPacesItself) {
  const struct {
    int target, vSync;
    double frame, wait;
  } cases[] = {
      {60, 0, 0.004, 1.0 / 60 - 0.004},  // the rest of the frame's share
      {60, 0, 0.030, 0.0},               // a slow frame: no wait
      {30, 0, 0.0, 1.0 / 30},
      {60, 1, 0.004, 0.0},  // the display paces it
      {-1, 0, 0.004, 0.0},  // as fast as it can
      {0, 0, 0.004, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(FrameWait(c.target, c.vSync, Seconds(c.frame)).count(), c.wait, 1e-9)
        << c.target << " fps, vSync " << c.vSync;
}

}  // namespace
}  // namespace orbitkit::player
