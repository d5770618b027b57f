// The main menu and the way back to it: every demo is one click away and every demo leads back.
#include <gtest/gtest.h>

#include "demo/demo_scene.hpp"

namespace orbitkit::testing {
namespace {

class MenuScenario : public DemoScene {};

const char* const kDemos[] = {"gravity_gun", "gravity_rockets", "gravity_align", "gravity_events",
                              "gravity_2d",  "sticky_fps",      "sticky_2d"};

TEST_F(MenuScenario, EachDemoButtonLoadsItsSceneAfterTheClickFrame) {
  for (const char* demo : kDemos) {
    SCOPED_TRACE(demo);
    Load("_MainMenu");
    Frames();
    ClickOn(std::string("Canvas/Demos/") + demo);
    EXPECT_EQ(SceneName(), "_MainMenu");
    Frames();  // the button's list runs at the start of this frame, the load at its end
    EXPECT_EQ(SceneName(), demo);
  }
}

TEST_F(MenuScenario, EscapeAndQuitEndThePlay) {
  Load("_MainMenu");
  Frames();
  Tap(KeyId::Escape);
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(MenuScenario, TheQuitButtonQuits) {
  Load("_MainMenu");
  Frames();
  ClickOn("Canvas/Demos/Quit");
  Frames();
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(MenuScenario, EscapeThenMainMenuLeadsBackFromEveryDemo) {
  for (const char* demo : kDemos) {
    SCOPED_TRACE(demo);
    Load(demo);
    Frames();
    Tap(KeyId::Escape);
    ASSERT_TRUE(Find("Menu/Panel").ActiveSelf());
    EXPECT_EQ(input.LockState(), CursorLockMode::None);
    ClickOn("Menu/Panel/Main menu");
    Frames();
    EXPECT_EQ(SceneName(), "_MainMenu");
    EXPECT_FALSE(engine.QuitRequested());
  }
}

}  // namespace
}  // namespace orbitkit::testing
