// The time elapsed since the last run, on the manual clock with a preference file of its own.
#include <gtest/gtest.h>

#include "behaviours/actions/elapsed_time_action.hpp"
#include "platform/io/preferences.hpp"
#include "platform/scene/date_time.hpp"
#include "support/action_scene.hpp"
#include "support/temp_folder.hpp"

namespace {

using orbitkit::Preferences;
using orbitkit::VarKind;
using orbitkit::testing::ActionScene;
using orbitkit::testing::TempFolder;

// Runs CalculateTimeElapsed in an ActionScene and checks the two floats it writes and the
// "ExitTime" text it keeps in the preferences. The constructor points the preferences at a file in
// a temporary folder before the action is added. Both variables start at -1, so a 0 read
// afterwards was written by the action. The tests then step frames, or plant their own "ExitTime"
// before the first frame.
class ElapsedTest : public ::testing::Test {
 protected:
  ElapsedTest() {
    prefs().Path(folder.Path() / "preferences.json");
    m.Def().AddVariable("elapsed", -1.0f).AddVariable("passed", -1.0f);
    auto& a = m.Add<CalculateTimeElapsed>();
    a.timeElapsed.Bind("elapsed");
    a.timePassed.Bind("passed");
  }
  Preferences& prefs() { return m.engine.Service<Preferences>(); }
  float Elapsed() { return *m.machine.Value<VarKind::Float>("elapsed"); }
  float Passed() { return *m.machine.Value<VarKind::Float>("passed"); }

  // Declared before the scene and so destroyed after it: the folder outlives the scene whose
  // preferences use it.
  TempFolder folder;
  ActionScene m;
};

TEST_F(ElapsedTest, TheFirstRunCountsZeroAndAnEntryLaterCountsTheSecondsBetween) {
  m.Frames(1, 0.5);
  EXPECT_EQ(Elapsed(), 0.0f);
  EXPECT_EQ(Passed(), 0.0f);
  EXPECT_TRUE(m.Finished());
  const std::string first = prefs().GetString("ExitTime");
  EXPECT_EQ(first, orbitkit::FormatLocalDateTime(m.engine.GetTime().Now()));
  // These 90 s pass after the action has finished, so the entry keeps the time of the first run;
  // the next run measures 90 + 0.2 s.
  m.Frames(1, 90.0);
  m.Reenter();
  m.Frames(1, 0.2);
  EXPECT_NEAR(Elapsed(), 90.2f, 1.0f);  // the text keeps whole seconds
  EXPECT_NE(prefs().GetString("ExitTime"), first);
}

TEST_F(ElapsedTest, AnEntryThatDoesntReadAsADateCountsAsNoneAndIsRewritten) {
  prefs().SetString("ExitTime", "yesterday, around noon");
  m.Frames(1);
  EXPECT_EQ(Elapsed(), 0.0f);
  EXPECT_TRUE(m.Finished());
  ASSERT_EQ(m.log.Count(orbitkit::LogLevel::Warning, "doesn't read as a date and time"), 1);
  EXPECT_EQ(m.log.Entries()[0].context, "Board > Rules > S > 0 CalculateTimeElapsed");
  EXPECT_TRUE(orbitkit::ParseLocalDateTime(prefs().GetString("ExitTime")).has_value());
}

TEST_F(ElapsedTest, AClockSetBackGivesANegativeTime) {
  const auto now = m.engine.GetTime().Now();
  // The stored time lies an hour ahead, so now minus stored is -3600 s, not clamped to 0.
  prefs().SetString("ExitTime", orbitkit::FormatLocalDateTime(now + std::chrono::hours(1)));
  m.Frames(1);
  EXPECT_NEAR(Elapsed(), -3600.0f, 1.0f);
}

}  // namespace
