#include "player/launch.hpp"

#include <vector>

#include <fmt/format.h>

#include "gravity/register.hpp"
#include "platform/io/register_platform.hpp"
#include "platform/io/scene_manager.hpp"

namespace orbitkit::player {

void RegisterAllTypes() {
  RegisterPlatformTypes();
  Vrellmoor::RegisterGravityTypes();
}

bool LoadStartScene(Engine& engine, const std::string& scene,
                    const std::filesystem::path& scenesFolder, std::string_view program,
                    std::FILE* err) {
  SceneManager& scenes = engine.Service<SceneManager>();
  scenes.ScenesFolder(scenesFolder);
  const bool isFile = scene.ends_with(".json");
  const std::vector<SceneProblem> problems =
      isFile ? scenes.LoadSceneFileNow(scene) : scenes.LoadSceneNow(scene);
  if (problems.empty()) return true;
  for (const SceneProblem& p : problems)
    fmt::print(err, "error: {}\n", p.Text());
  fmt::print(err, "{}: the scene was not loaded ({} problem{})\n", program, problems.size(),
             problems.size() == 1 ? "" : "s");
  return false;
}

}  // namespace orbitkit::player
