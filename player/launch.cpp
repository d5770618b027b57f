/*
 * Turns command-line words into RunOptions one at a time, and brings the chosen scene into an
 * engine. ReadRunArgument keeps no position of its own: the caller hands it the following word too
 * and has to skip that word on TakenWithValue. LoadStartScene goes through the quality settings,
 * the scenes folder and the scene in that order, and stops at the first stage that reports
 * problems.
 */
#include "player/launch.hpp"

#include <vector>

#include <fmt/format.h>

#include "platform/io/scene_manager.hpp"
#include "platform/render/quality_settings.hpp"

namespace orbitkit::player {

ArgumentUse ReadRunArgument(std::string_view arg, const char* value, RunOptions& o, bool& haveScene,
                            std::string& error) {
  auto bad = [&](std::string why) {
    error = std::move(why);
    return ArgumentUse::Bad;
  };
  // A following word is taken as the value even when it looks like an option, so "--frames --dt"
  // fails as a bad number and not as a missing value.
  const bool takesValue =
      arg == "--frames" || arg == "--dt" || arg == "--seed" || arg == "--scenes";
  if (takesValue) {
    if (value == nullptr) return bad(fmt::format("{} needs a value", arg));
    const std::string_view v = value;
    if (arg == "--frames") {
      const auto n = ParseNumber<int>(v);
      if (!n || *n < 0)
        return bad(fmt::format("--frames wants a whole number >= 0, not \"{}\"", v));
      o.frames = *n;
    } else if (arg == "--dt") {
      const auto d = ParseNumber<double>(v);
      // Written as !(d > 0) so that "nan", which from_chars can read, is refused too; 10 passes
      // and 0 does not.
      if (!d || !(*d > 0.0) || *d > 10.0)
        return bad(fmt::format("--dt wants seconds in (0, 10], not \"{}\"", v));
      o.dt = *d;
    } else if (arg == "--seed") {
      const auto k = ParseNumber<std::uint32_t>(v);
      if (!k) return bad(fmt::format("--seed wants a whole number 0..4294967295, not \"{}\"", v));
      o.seed = *k;
    } else {
      if (v.empty()) return bad("--scenes wants a folder");
      o.scenesFolder = std::string(v);
    }
    return ArgumentUse::TakenWithValue;
  }
  // Every leading dash means an option here, so a scene name can't start with one.
  if (arg.starts_with("-")) return bad(fmt::format("unknown option \"{}\"", arg));
  if (haveScene) return bad(fmt::format("one scene only (got \"{}\" and \"{}\")", o.scene, arg));
  o.scene = std::string(arg);
  haveScene = true;
  return ArgumentUse::Taken;
}

std::filesystem::path QualitySettingsFile(const std::filesystem::path& scenesFolder) {
  // "scenes" gives "scenes/../settings/quality.json", which becomes "settings/quality.json" by
  // text alone, without a look at the disk.
  return (scenesFolder / ".." / "settings" / "quality.json").lexically_normal();
}

bool LoadStartScene(Engine& engine, const std::string& scene,
                    const std::filesystem::path& scenesFolder, std::string_view program,
                    std::FILE* err) {
  const std::filesystem::path settings = QualitySettingsFile(scenesFolder);
  const std::vector<std::string> settingsProblems =
      engine.Service<QualitySettings>().LoadFile(settings);
  if (!settingsProblems.empty()) {
    for (const std::string& p : settingsProblems)
      fmt::print(err, "error: {}\n", p);
    fmt::print(err, "{}: the quality settings were not read\n", program);
    return false;
  }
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
