// The interface and scripted play through the player: the mouse clicking a control in the
// offscreen interface pass, what the interface keeps from the game, a scripted walk seen at two
// frames, and a scene that quits.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "support/output_file.hpp"
#include "support/temp_folder.hpp"

#include "platform/input/input.hpp"
#include "platform/io/registry.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene/engine.hpp"
#include "platform/ui/graphics.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "player/player.hpp"
#include "player/png.hpp"
#include "player/ui_context.hpp"
#include "player/ui_pass.hpp"

namespace orbitkit::player {
namespace {

using testing::ReadAll;
using testing::TempFolder;

class Clicks : public Behaviour {
 public:
  int count = 0;
  void Count() { ++count; }
  static void Describe(TypeBuilder<Clicks>& t) {
    t.Name("Test.Clicks");
    t.Operation("Count", &Clicks::Count);
  }
};

class InterfacePassTest : public ::testing::Test {
 protected:
  InterfacePassTest() {
    engine.Service<Screen>().Size(640, 360);
    GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& o = scene.CreateGameObject("Button");
    o.GetTransform().SetParent(&canvas.GetTransform());
    RectTransform& rect = o.AddComponent<RectTransform>();
    rect.Size({200, 80});  // centred: (220, 140)..(420, 220) on 640 x 360
    o.AddComponent<orbitkit::Image>();
    button = &o.AddComponent<Button>();
    clicks = &scene.CreateGameObject("listener").AddComponent<Clicks>();
    button->OnClick().Add(Ref<Object>(*clicks), "Count");
    engine.SetRenderHook([this](Scene&) { RunUiFrame(engine, ui, 640, 360, nullptr); });
    Frame();  // the interface's window exists from here on: the pointer can be over it
  }
  ~InterfacePassTest() override { engine.SetRenderHook(nullptr); }
  void Frame() { engine.Frame(0.02); }

  Engine engine;
  Scene& scene = engine.ActiveScene();
  Input& input = engine.Service<Input>();
  UiContext ui{nullptr};
  Button* button = nullptr;
  Clicks* clicks = nullptr;
};

TEST_F(InterfacePassTest, TheMouseClicksAButtonAndTheGameDoesNotSeeIt) {
  input.MoveMouseTo({320, 180});
  Frame();
  input.PressKey(KeyId::Mouse0);
  Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(0));  // over a control: the interface's
  EXPECT_FALSE(input.GetButton("Fire1"));
  input.ReleaseKey(KeyId::Mouse0);
  Frame();  // the interface sees the release and queues the click
  EXPECT_EQ(clicks->count, 0);
  Frame();
  EXPECT_EQ(clicks->count, 1);
  // Beside the button the click is the game's, and the button's list does not run.
  input.MoveMouseTo({40, 40});
  Frame();
  input.PressKey(KeyId::Mouse0);
  input.ReleaseKey(KeyId::Mouse0);
  Frame();
  EXPECT_TRUE(input.GetButtonDown("Fire1"));
  Frame();
  Frame();
  EXPECT_EQ(clicks->count, 1);
}

TEST_F(InterfacePassTest, ALockedCursorPointsAtTheCentre) {
  input.MoveMouseTo({10, 10});
  input.LockState(CursorLockMode::Locked);
  Frame();
  input.PressKey(KeyId::Mouse0);
  input.ReleaseKey(KeyId::Mouse0);  // a tap within the frame still clicks
  for (int i = 0; i < 3; ++i)
    Frame();
  EXPECT_EQ(clicks->count, 1);
}

// Pixels of the crates' orange, lit or shaded.
int OrangePixels(const Image& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.At(x, y);
      if (p[0] > p[1] + 30 && p[1] > p[2] + 30) ++count;
    }
  return count;
}

TEST(ScriptedPlayTest, AWalkSeenAtTwoFrames) {
  TempFolder folder;
  PlayerOptions o;
  o.scene = "walk";
  o.scenesFolder = ORBITKIT_SOURCE_DIR "/scenes";
  o.headless = true;
  o.width = 320;
  o.height = 180;
  o.script = folder.Write("walk.txt", "# up to the crates\n1 key W down\n40 key W up\n").string();
  o.shots = {{2, (folder.Path() / "start.png").string()},
             {45, (folder.Path() / "near.png").string()}};
  const testing::OutputFile out = testing::TemporaryOutput();
  ASSERT_EQ(RunHeadless(o, out.get(), stderr), kExitOk);
  // 100 frames (more than the script needs), the player 4 m on.
  const std::string summary = ReadAll(out.get());
  EXPECT_NE(summary.find("frames: 100 "), std::string::npos) << summary;
  EXPECT_NE(summary.find("Player: position (0.000, "), std::string::npos) << summary;
  EXPECT_NE(summary.find("0.000, 3.900) speed"), std::string::npos) << summary;
  std::string error;
  const std::optional<Image> start = ReadPng(o.shots[0].file, error);
  const std::optional<Image> near = ReadPng(o.shots[1].file, error);
  ASSERT_TRUE(start && near) << error;
  // The crates ahead fill far more of the picture once the camera has walked up to them.
  EXPECT_GT(OrangePixels(*start), 200);
  EXPECT_GT(OrangePixels(*near), 3 * OrangePixels(*start));
}

class Quitter : public Behaviour {
 public:
  void OnFrame() override {
    if (Time::Get().FrameCount() == 3) Engine::Current().Quit();
  }
  static void Describe(TypeBuilder<Quitter>& t) { t.Name("Test.Quitter"); }
};

TEST(ScriptedPlayTest, ASceneThatQuitsEndsTheRunWell) {
  RegisterType<Quitter>();
  TempFolder folder;
  folder.Write("quits.json",
               R"({"objects": [{"name": "q", "components": [{"type": "Test.Quitter"}]}]})");
  PlayerOptions o;
  o.scene = "quits";
  o.scenesFolder = folder.Path().string();
  o.headless = true;
  const testing::OutputFile out = testing::TemporaryOutput();
  EXPECT_EQ(RunHeadless(o, out.get(), stderr), kExitOk);
  EXPECT_NE(ReadAll(out.get()).find("frames: 3 "), std::string::npos);
}

}  // namespace
}  // namespace orbitkit::player
