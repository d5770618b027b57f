#pragma once
// QualityScript: lets the player pick a quality level from a drop-down list.
//
// Moments:
//   first frame  sets the drop-down's selected index to the engine's current quality level
//                (which calls the drop-down's value-changed list when that changes the
//                selection, ChangeLevel among them when the scene binds it there).
// ChangeLevel(value) (reachable by name; the drop-down's value-changed list passes its index):
// makes `value` the engine's quality level, applying the changes that are expensive to apply,
// then installs qualityLevels[value] as that level's render-pipeline settings. A `value` that is
// no quality level is refused with an error in the log (platform/render/quality_settings.hpp)
// and nothing is installed; one with no entry in qualityLevels, or a none entry, sets the level
// and installs nothing, with an error in the log. Without a drop-down the first frame does
// nothing.

#include <cstdint>
#include <vector>

#include "platform/render/render_pipeline.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"
#include "platform/ui/dropdown.hpp"

class QualityScript final : public orbitkit::Behaviour {
 public:
  // One asset per quality level, by level index.
  std::vector<orbitkit::Ref<orbitkit::RenderPipelineAsset>>& QualityLevels() {
    return qualityLevels;
  }
  orbitkit::Ref<orbitkit::Dropdown> Dropdown() const { return dropdown; }
  void Dropdown(orbitkit::Ref<orbitkit::Dropdown> value) { dropdown = value; }

  void ChangeLevel(std::int32_t value);

  void OnFirstFrame() override;

  static void Describe(orbitkit::TypeBuilder<QualityScript>& t);

 private:
  std::vector<orbitkit::Ref<orbitkit::RenderPipelineAsset>> qualityLevels;
  orbitkit::Ref<orbitkit::Dropdown> dropdown;
};
