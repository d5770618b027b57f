// Scripted play and the input settings file: what a script posts frame by frame, clicks by
// object path, and files with problems that change nothing.
#include "platform/io/input_script.hpp"

#include <gtest/gtest.h>

#include "platform/io/input_settings.hpp"
#include "platform/scene/log.hpp"
#include "platform/ui/selectable.hpp"

namespace orbitkit {
namespace {

class Counter : public Behaviour {
 public:
  int clicks = 0;
  void Count() { ++clicks; }
  static void Describe(TypeBuilder<Counter>& t) {
    t.Name("Test.Counter");
    // Registered so that a button's list can call it by name.
    t.Operation("Count", &Counter::Count);
  }
};

class InputScriptTest : public ::testing::Test {
 protected:
  Engine engine;
  Input& input = engine.Service<Input>();

  InputScript Parse(std::string_view text) {
    std::vector<SceneProblem> problems;
    InputScript script = InputScript::Parse(text, "play.txt", problems);
    // Comparing the text, not the size, prints the problems when a script unexpectedly has some.
    EXPECT_EQ(ProblemsText(problems), "");
    return script;
  }
  // Runs frames 1..count with the script fed before each.
  void Run(InputScript& script, int from, int to) {
    for (int frame = from; frame <= to; ++frame) {
      // Fed before the frame, because input is taken up when a frame begins; posted later it would
      // show one frame late.
      script.Feed(engine, frame);
      engine.Frame(0.02);
    }
  }
};

TEST_F(InputScriptTest, InputsReachTheirFrames) {
  // Covers what the format allows besides plain lines: a comment, a key given by number (119 is
  // W), several inputs in one frame, and a line that is indented.
  InputScript script = Parse(R"(# walk, then tap T
1 key W down
3 key 119 up
3 mouse move 640 360
3 mouse delta 15 -4
4 key T down
4 key T up
  5 mouse 1 down
)");
  EXPECT_EQ(script.LastFrame(), 5);
  Run(script, 1, 2);
  EXPECT_TRUE(input.GetKey(KeyId::W));
  Run(script, 3, 3);
  EXPECT_TRUE(input.GetKeyUp(KeyId::W));
  EXPECT_EQ(input.MousePosition(), Vec2f(640, 360));
  // The delta is reported beside the position and does not shift it.
  EXPECT_EQ(input.MouseDelta(), Vec2f(15, -4));
  Run(script, 4, 4);
  EXPECT_TRUE(input.GetKeyDown(KeyId::T) && input.GetKeyUp(KeyId::T) && !input.GetKey(KeyId::T));
  Run(script, 5, 5);
  // Mouse button 1 is Mouse1, one of the default keys of Fire2.
  EXPECT_TRUE(input.GetButtonDown("Fire2"));
}

TEST_F(InputScriptTest, AClickRunsTheButtonsListInThatFrame) {
  Scene& scene = engine.ActiveScene();
  Counter& counter = scene.CreateGameObject("counter").AddComponent<Counter>();
  GameObject& menu = scene.CreateGameObject("Menu");
  GameObject& play = scene.CreateGameObject("Play Button");
  play.GetTransform().SetParent(&menu.GetTransform());
  play.AddComponent<Button>().OnClick().Add(Ref<Object>(counter), "Count");
  // A path is the objects' names from the root down, joined by slashes. It takes the rest of the
  // line, so a name may hold spaces.
  InputScript script = Parse("2 click Menu/Play Button\n3 click Menu/Nothing\n4 click Menu\n");
  Run(script, 1, 1);
  // The click waits for its frame.
  EXPECT_EQ(counter.clicks, 0);
  Run(script, 2, 2);
  EXPECT_EQ(counter.clicks, 1);
  // Parsing gets no scene, so a wrong path can only show when its frame is fed: as a logged error,
  // with the run going on.
  LogCapture log;
  Run(script, 3, 4);
  EXPECT_EQ(log.Count(LogLevel::Error, "play.txt: line 2: no object at the path \"Menu/Nothing\""),
            1);
  EXPECT_EQ(log.Count(LogLevel::Error, "line 3: \"Menu\" has no button or toggle"), 1);
  EXPECT_EQ(counter.clicks, 1);
}

TEST_F(InputScriptTest, EveryBadLineIsReportedAndNothingIsKept) {
  std::vector<SceneProblem> problems;
  // The first line is valid, but the faults in the others make the whole script come back empty.
  const InputScript script = InputScript::Parse(
      "1 key W down\n"
      "key W down\n"
      "0 key W down\n"
      "2 key Nope up\n"
      "2 key W sideways\n"
      "3 mouse 7 down\n"
      "3 mouse move 1\n"
      "4 jump\n"
      "5 click\n"
      "6 key W down now\n",
      "bad.txt", problems);
  EXPECT_EQ(script.Inputs().size(), 0u);
  std::vector<std::string> lines;
  for (const SceneProblem& p : problems)
    lines.push_back(p.Text());
  // One problem for each bad line, in the order of the lines; a fault does not stop the reading.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "bad.txt: line 2: a line starts with its frame (1 or more), not \"key\"",
                       "bad.txt: line 3: a line starts with its frame (1 or more), not \"0\"",
                       "bad.txt: line 4: \"Nope\" is not a key",
                       "bad.txt: line 5: expected down or up, found \"sideways\"",
                       "bad.txt: line 6: \"7\" is not a mouse button (0, 1, 2, move or delta)",
                       "bad.txt: line 7: mouse move wants two numbers",
                       "bad.txt: line 8: unknown input \"jump\" (key, mouse or click)",
                       "bad.txt: line 9: click wants an object path",
                       "bad.txt: line 10: too much on the line"}));
}

TEST_F(InputScriptTest, SettingsDefineButtonsOrChangeNothing) {
  // Names and numbers may be mixed, 13 being Return, and the file may hold comments.
  EXPECT_EQ(ProblemsText(ApplyInputSettings(
                input, R"({"buttons": {"Use": ["E", 13], /* and */ "Fire1": ["F"]}})", "in.json")),
            "");
  EXPECT_EQ(*input.ButtonKeys("Use"), (std::vector<KeyId>{KeyId::E, KeyId::Return}));
  EXPECT_EQ(*input.ButtonKeys("Fire1"), std::vector<KeyId>{KeyId::F});
  // The entry for Fire1 is valid by itself, so finding its old key afterwards shows that nothing
  // is applied until the whole file has passed.
  const std::vector<SceneProblem> problems = ApplyInputSettings(
      input, R"({"buttons": {"Fire1": ["Mouse0"], "Dash": ["Shift", 4000], "Hop": "Space"},
                 "axes": {}})",
      "bad.json");
  EXPECT_EQ(ProblemsText(problems),
            "bad.json: buttons.Dash[0]: expected a key name or number, found \"Shift\"\n"
            "bad.json: buttons.Dash[1]: expected a key name or number, found 4000\n"
            "bad.json: buttons.Hop: expected an array of keys, found the string \"Space\"\n"
            "bad.json: axes: unknown key (the file holds \"buttons\")\n");
  EXPECT_EQ(*input.ButtonKeys("Fire1"), std::vector<KeyId>{KeyId::F});  // unchanged
  // An undefined button gives null, not an empty list, so callers check before they dereference.
  EXPECT_EQ(input.ButtonKeys("Dash"), nullptr);
  // Text that is not JSON at all comes back as a problem like the others.
  EXPECT_NE(ProblemsText(ApplyInputSettings(input, "{oops", "m.json")).find("malformed JSON"),
            std::string::npos);
}

}  // namespace
}  // namespace orbitkit
