#pragma once
// The scene manager: loads scenes by name from the scenes folder, tells the active scene's name,
// and quits. Made on first use as Engine::Service<SceneManager>(), it installs itself as the
// engine's scene loader, so Engine::LoadScene(name) loads scenes/<name>.json at the end of the
// frame.
//
// A scene name is a file name without ".json": it may not be empty, nor hold '/', '\' or "..",
// nor control characters, so that names from scene data or command lines never reach outside the
// scenes folder. Such a name is reported as a problem and nothing is loaded. The scenes folder is
// a setting: "scenes" (relative to the working directory) unless set otherwise (the runner's
// --scenes option).
//
// Loading builds the new scene aside; only a scene without problems replaces the open one (the
// old scene's objects get their disable and destroy moments, then the new ones wake). A load
// through Engine::LoadScene writes its problems to the log at error level.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/scene_problem.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit {

class SceneManager : public EngineService {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager() override;

  const std::filesystem::path& ScenesFolder() const { return folder_; }
  void ScenesFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

  // True for a name that stays inside the scenes folder (see above).
  static bool IsValidSceneName(std::string_view name);
  // The file of a scene name, for a valid name.
  std::filesystem::path FileOf(std::string_view name) const;

  // Loads at the end of the current frame (Engine::LoadScene).
  void LoadScene(std::string name) { engine_.LoadScene(std::move(name)); }
  // Loads at once (outside a frame) and returns the problems; empty on success.
  std::vector<SceneProblem> LoadSceneNow(const std::string& name);
  // Loads a scene file given by its path (the runner's file argument); the scene is named after
  // the file without its extension.
  std::vector<SceneProblem> LoadSceneFileNow(const std::filesystem::path& file);

  const std::string& ActiveSceneName() const { return engine_.ActiveScene().Name(); }
  // Asks the application to quit at the end of the frame.
  void Quit() { engine_.Quit(); }

 private:
  Engine& engine_;
  std::filesystem::path folder_ = "scenes";
};

}  // namespace orbitkit
