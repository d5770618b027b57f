// The scene manager: scenes by name from the scenes folder, loads at the end of the frame, quit.
#include <gtest/gtest.h>

#include "platform/io/registry.hpp"
#include "platform/io/scene_manager.hpp"
#include "platform/scene/log.hpp"
#include "support/file_types.hpp"
#include "support/temp_folder.hpp"

namespace orbitkit {
namespace {

using testing::FileRecorder;
using Lines = std::vector<std::string>;

// The label becomes both the object's name and its recorder's label, so one word serves Find and
// the journal lines ("one:wake"). It is pasted into the JSON unescaped, so it must not hold quotes
// or backslashes.
std::string RecorderScene(const std::string& label) {
  return R"({"objects": [{"name": ")" + label +
         R"(", "components": [{"type": "Test.Recorder", "fields": {"label": ")" + label +
         R"("}}]}]})";
}

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    RegisterPlatformTypes();
    testing::RegisterFileTypes();
    // The recorder reaches the journal through a static pointer, so it has to be set before a test
    // loads a scene.
    FileRecorder::journal = &journal;
    folder.Write("one.json", RecorderScene("one"));
    folder.Write("two.json", RecorderScene("two"));
    // This is well-formed JSON with an unregistered component type, so the load fails while the
    // scene is built and the problem has a path inside the file.
    folder.Write("broken.json", R"({"objects": [{"components": [{"type": "Test.Nope"}]}]})");
    scenes.ScenesFolder(folder.Path());
  }
  // Clears the static pointer before the members are destroyed, so it never points at the journal
  // of a finished test.
  ~SceneManagerTest() override { FileRecorder::journal = nullptr; }

  testing::Journal journal;
  testing::TempFolder folder;
  Engine engine;
  // Initialised from the engine, so it must stay declared after it.
  SceneManager& scenes = engine.Service<SceneManager>();
};

TEST_F(SceneManagerTest, NamesThatReachOutsideTheFolderAreRefused) {
  // The file really exists, so refusing "inside/secret" can't be mistaken for a missing file.
  folder.Write("inside/secret.json", RecorderScene("secret"));
  for (const char* name :
       {"", "..", "../one", "inside/secret", "inside\\secret", "/etc/passwd", "one\n", "a..b"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(SceneManager::IsValidSceneName(name));
    const std::vector<SceneProblem> problems = scenes.LoadSceneNow(name);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("not a scene name"), std::string::npos);
  }
  EXPECT_TRUE(journal.lines.empty());
  for (const char* name : {"default", "_MainMenu", "Level 2", "one.v2"})
    EXPECT_TRUE(SceneManager::IsValidSceneName(name)) << name;
}

TEST_F(SceneManagerTest, LoadTakesEffectAtTheEndOfTheFrame) {
  ASSERT_TRUE(scenes.LoadSceneNow("one").empty());
  EXPECT_EQ(scenes.ActiveSceneName(), "one");
  EXPECT_EQ(journal.lines, (Lines{"one:wake", "one:enable"}));
  // Drops the lines of the immediate load, so the next comparison holds just the deferred one.
  journal.lines.clear();

  scenes.LoadScene("two");
  EXPECT_EQ(scenes.ActiveSceneName(), "one");
  engine.Frame(0.01);  // no physics step in this frame
  EXPECT_EQ(scenes.ActiveSceneName(), "two");
  // The old scene completes its frame, late pass included, before it is disabled and destroyed,
  // and the new one wakes after that.
  EXPECT_EQ(journal.lines, (Lines{"one:first", "one:frame", "one:late", "one:disable",
                                  "one:destroy", "two:wake", "two:enable"}));
  EXPECT_NE(engine.ActiveScene().Find("two"), nullptr);
  EXPECT_EQ(engine.ActiveScene().Find("one"), nullptr);
  EXPECT_FLOAT_EQ(engine.GetTime().TimeSinceSceneLoad(), 0.0f);
}

TEST_F(SceneManagerTest, AFailedLoadIsLoggedAndKeepsTheOpenScene) {
  ASSERT_TRUE(scenes.LoadSceneNow("one").empty());
  LogCapture log;
  engine.LoadScene("broken");
  engine.LoadScene("missing");  // the last request of a frame wins
  engine.Frame(0.01);
  EXPECT_EQ(scenes.ActiveSceneName(), "one");
  EXPECT_EQ(log.Count(LogLevel::Error, "missing.json: no such file"), 1);
  // Requested alone this time, so its own error shows; above, the later request replaced it.
  engine.LoadScene("broken");
  engine.Frame(0.01);
  EXPECT_EQ(log.Count(LogLevel::Error, "broken.json: objects[0].components[0].type"), 1);
  EXPECT_EQ(scenes.ActiveSceneName(), "one");
  EXPECT_EQ(journal.With("one:destroy"), Lines{});
}

TEST_F(SceneManagerTest, AFileIsNamedAfterItself) {
  ASSERT_TRUE(scenes.LoadSceneFileNow(folder.Path() / "two.json").empty());
  EXPECT_EQ(scenes.ActiveSceneName(), "two");
}

TEST_F(SceneManagerTest, QuitStopsTheHeadlessRunAtTheEndOfTheFrame) {
  scenes.Quit();
  // Quit was requested before the run, so the frame count stays 0 although ten frames are asked
  // for.
  engine.RunFrames(10, 0.02);
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_EQ(engine.GetTime().FrameCount(), 0);
}

}  // namespace
}  // namespace orbitkit
