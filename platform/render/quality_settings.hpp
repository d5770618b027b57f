#pragma once
// Quality levels: named sets of drawing settings, one of them current.
//
// The levels are "Low", "Medium" and "High", "High" current, unless the project's settings file
// says otherwise (LoadFile). Each level has:
//   vSyncCount      0: the window shows each picture at once (and the player paces itself to the
//                   target frame rate, see Time::TargetFrameRate); 1 (default): it waits for the
//                   display's refresh;
//   renderPipeline  a render-pipeline asset (render_pipeline.hpp) or none (default): the player
//                   draws with its own defaults (4 samples, full size). An installed asset
//                   belongs to the scene that declares it: once that scene is gone the slot
//                   reads none again.
// Headless runs draw with the current level's pipeline too and ignore the rest.
//
// The settings file, JSON:
//   {"levels": [{"name": "Low", "vSyncCount": 0}, {"name": "High"}], "current": 1}
// `levels` (at least one, names unique and not empty) is required; `current` defaults to the
// last level. Every key is checked.
//
// Made on first use as Engine::Service<QualitySettings>().

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/render_pipeline.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit {

struct QualityLevel {
  std::string name;
  int vSyncCount = 1;
  Ref<RenderPipelineAsset> renderPipeline;
};

class QualitySettings : public EngineService {
 public:
  static constexpr int kMaxVSyncCount = 4;

  explicit QualitySettings(Engine&);

  // The current engine's (Engine::Current()).
  static QualitySettings& Get();

  int LevelCount() const { return static_cast<int>(levels_.size()); }
  std::vector<std::string> Names() const;
  // Throws std::out_of_range outside 0..LevelCount()-1.
  const QualityLevel& Level(int index) const { return levels_.at(static_cast<std::size_t>(index)); }

  int GetQualityLevel() const { return current_; }
  // Makes level `index` current. An index outside 0..LevelCount()-1 is refused with an error in
  // the log, and the level stays. `applyExpensiveChanges` asks for changes that take long to
  // apply; nothing of ours does, so both forms apply every setting at the next picture.
  bool SetQualityLevel(int index, bool applyExpensiveChanges = true);

  // The current level's render pipeline, and the slot of any level (none outside the levels;
  // setting one outside them is refused with an error in the log).
  Ref<RenderPipelineAsset> RenderPipeline() const { return levels_[current_].renderPipeline; }
  void RenderPipeline(Ref<RenderPipelineAsset> asset) { levels_[current_].renderPipeline = asset; }
  Ref<RenderPipelineAsset> GetRenderPipelineAssetAt(int index) const;
  bool SetRenderPipelineAssetAt(int index, Ref<RenderPipelineAsset> asset);
  // The current level's.
  int VSyncCount() const { return levels_[current_].vSyncCount; }

  // Replaces the levels with those of the settings file. A missing file changes nothing and is
  // no problem. Otherwise returns the problems, each "file: path: message"; with any, nothing
  // changes.
  std::vector<std::string> LoadFile(const std::filesystem::path& file);
  // The same from the file's text; `file` names it in problems.
  std::vector<std::string> Load(std::string_view text, const std::string& file);

 private:
  std::vector<QualityLevel> levels_;
  int current_ = 0;
};

}  // namespace orbitkit
