#pragma once
// A small hand-made scene for the kit's components: an engine, objects placed by name, a main
// camera, and frames of 0.02 s (one physics step each).

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.hpp"

#include "platform/input/input.hpp"
#include "platform/io/registry.hpp"
#include "platform/io/scene_manager.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit::testing {

class KitTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  GameObject& Object(const std::string& name, const Vec3f& position = Vec3f(0.0f),
                     GameObject* parent = nullptr) {
    GameObject& o = scene.CreateGameObject(name);
    if (parent != nullptr) o.GetTransform().SetParent(&parent->GetTransform());
    o.GetTransform().Position(position);
    return o;
  }
  template <class T>
  T& Add(const std::string& name, const Vec3f& position = Vec3f(0.0f)) {
    return Object(name, position).AddComponent<T>();
  }
  Camera& MainCamera(const Vec3f& position, const Quatf& rotation = Quatf()) {
    GameObject& o = Object("Main Camera", position);
    o.Tag("MainCamera");
    o.GetTransform().Rotation(rotation);
    return o.AddComponent<Camera>();
  }
  void Frames(int count = 1, double seconds = kFrame) {
    for (int i = 0; i < count; ++i)
      engine.Frame(seconds);
  }
  void Tap(KeyId key) {
    input.PressKey(key);
    input.ReleaseKey(key);
    Frames();
  }
  // Opens `json` as a scene file in place of the hand-made scene (`scene` then names the old
  // one), with every type known; a file with problems fails the test.
  void LoadText(const char* json) {
    RegisterAllTypes();
    TempFolder folder;
    const auto problems =
        engine.Service<SceneManager>().LoadSceneFileNow(folder.Write("scene.json", json));
    for (const SceneProblem& p : problems)
      ADD_FAILURE() << p.Text();
  }

  Engine engine;
  Scene& scene = engine.ActiveScene();
  Input& input = engine.Service<Input>();
};

}  // namespace orbitkit::testing
