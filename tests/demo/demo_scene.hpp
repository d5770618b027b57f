#pragma once
// The demonstration scenes as a player plays them: the real scene files loaded by name, frames
// of 0.02 s, input posted to the input service, and the interface pass of the player after every
// frame, so that the mouse clicks the scenes' controls as it does in the window.

#include <gtest/gtest.h>

#include <string>

#include "platform/input/input.hpp"
#include "platform/io/registry.hpp"
#include "platform/io/scene_json.hpp"
#include "platform/io/scene_manager.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene/engine.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player/ui_context.hpp"
#include "player/ui_pass.hpp"

namespace orbitkit::testing {

class DemoScene : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  static constexpr double kFrame = 0.02;

  DemoScene() {
    RegisterAllTypes();
    engine.Service<Screen>().Size(kWidth, kHeight);
    engine.Service<SceneManager>().ScenesFolder(ORBITKIT_SOURCE_DIR "/scenes");
    engine.SetRenderHook(
        [this](Scene&) { player::RunUiFrame(engine, ui, kWidth, kHeight, nullptr); });
  }
  ~DemoScene() override { engine.SetRenderHook(nullptr); }

  // Loads scenes/<name>.json at once; a scene with problems fails the test.
  void Load(const std::string& name) {
    const auto problems = engine.Service<SceneManager>().LoadSceneNow(name);
    for (const SceneProblem& p : problems)
      ADD_FAILURE() << p.Text();
    ASSERT_TRUE(problems.empty());
  }
  Scene& ActiveScene() { return engine.ActiveScene(); }
  const std::string& SceneName() { return engine.ActiveScene().Name(); }

  void Frames(int count = 1, double seconds = kFrame) {
    for (int i = 0; i < count; ++i)
      engine.Frame(seconds);
  }
  // A key (or mouse button) down in one frame and up in the next.
  void Tap(KeyId key) {
    input.PressKey(key);
    Frames();
    input.ReleaseKey(key);
    Frames();
  }
  // A click of the left mouse button at `pixel` (from the bottom left): the pointer goes there
  // in one frame, the button goes down in the next and up in the one after, whose interface
  // pass clicks the control under it (its list runs in the frame after that).
  void ClickAt(Vec2f pixel) {
    input.MoveMouseTo(pixel);
    Frames();
    input.PressKey(KeyId::Mouse0);
    Frames();
    input.ReleaseKey(KeyId::Mouse0);
    Frames();
  }
  // A click at the centre of the control on the object at `path`.
  void ClickOn(const std::string& path) {
    const UiRect rect = Get<RectTransform>(path).ScreenRect(Vec2f(kWidth, kHeight));
    ClickAt(rect.Center());
  }

  // The object at `path` in the open scene (inactive ones count); fails the test when missing.
  GameObject& Find(const std::string& path) {
    GameObject* o = scene_json::FindByPath(engine.ActiveScene(), path);
    if (o == nullptr) throw std::runtime_error("no object at " + path);
    return *o;
  }
  template <class T>
  T& Get(const std::string& path) {
    const Ref<T> c = Find(path).template GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }

  Engine engine;
  Input& input = engine.Service<Input>();
  player::UiContext ui{nullptr};
};

}  // namespace orbitkit::testing
