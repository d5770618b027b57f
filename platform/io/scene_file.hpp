#pragma once
// Scene files: JSON, one per scene (the format is described for authors in scenes/README.md).
//
// Loading reads every object, component and asset through the types' own descriptions (see
// platform/scene/type_info.hpp): component types by their registered names (TypeRegistry in
// platform/io/registry.hpp), their stored fields by their stored names. It checks everything and
// reports every problem it finds (never only the first), each with the file and the JSON path of
// the item. A scene is built
// aside, with its moments held back, and only a scene without problems is installed, at which
// point its active objects wake and enable in scene order.
//
// Saving writes the same format, every stored field included; saving a loaded scene and loading
// the result gives the same scene.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/scene_problem.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit {

// A scene built from a file but not installed: its objects exist, none has woken.
struct SceneBuild {
  std::unique_ptr<Scene> scene;  // nullptr when there are problems
  std::vector<SceneProblem> problems;
  bool Ok() const { return scene != nullptr && problems.empty(); }
};

// `file` names the text in problems; `sceneName` becomes the scene's Name().
SceneBuild BuildScene(Engine& engine, std::string_view text, const std::string& file,
                      std::string sceneName);
SceneBuild BuildSceneFromFile(Engine& engine, const std::filesystem::path& file,
                              std::string sceneName);

// Builds the scene and, when it has no problems, makes it the engine's open scene
// (Engine::ReplaceScene). Returns the problems; empty on success. The open scene stays when
// there are any.
std::vector<SceneProblem> LoadSceneFile(Engine& engine, const std::filesystem::path& file,
                                        std::string sceneName);

// The scene as the text of a scene file. Throws SceneSaveError listing every part that can't be
// written (a component type that isn't registered, a reference to something outside the scene,
// assets that can't be told apart).
std::string SaveScene(const Scene& scene);
// SaveScene, written atomically (a reader sees the old file or the new one, never a mix).
void SaveSceneFile(const Scene& scene, const std::filesystem::path& file);

}  // namespace orbitkit
