/*
 * Turns a scene name into a file in the scenes folder and loads it. The constructor hands the
 * engine a loader that calls LoadSceneNow, logs its problems and reports success by their absence.
 * LoadSceneFileNow takes a path as given and skips the name check.
 */
#include "platform/io/scene_manager.hpp"

#include <fmt/format.h>

#include "platform/io/scene_file.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  engine_.SetSceneLoader([this](Engine&, const std::string& name) {
    const std::vector<SceneProblem> problems = LoadSceneNow(name);
    for (const SceneProblem& p : problems)
      Log::Error("{}", p.Text());
    return problems.empty();
  });
}

SceneManager::~SceneManager() {
  // The loader captured this, so it must not outlive the manager.
  engine_.SetSceneLoader(nullptr);
}

bool SceneManager::IsValidSceneName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  // The cast matters where char is signed: bytes of a UTF-8 name from 0x80 up would be negative
  // and pass for control characters.
  for (const char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

std::filesystem::path SceneManager::FileOf(std::string_view name) const {
  return folder_ / (std::string(name) + ".json");
}

std::vector<SceneProblem> SceneManager::LoadSceneNow(const std::string& name) {
  if (!IsValidSceneName(name)) {
    std::string shown;
    for (const char c : name)
      shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return {SceneProblem{
        fmt::format("scene \"{}\"", shown), "",
        "not a scene name: a scene is named by its file in the scenes folder, without \".json\", "
        "and its name may not be empty nor hold '/', '\\', \"..\" or control characters"}};
  }
  return LoadSceneFile(engine_, FileOf(name), name);
}

std::vector<SceneProblem> SceneManager::LoadSceneFileNow(const std::filesystem::path& file) {
  return LoadSceneFile(engine_, file, file.stem().string());
}

}  // namespace orbitkit
