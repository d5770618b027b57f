/*
 * Keeps a drop-down list and the engine's quality level in step: the first frame copies the level
 * into the list, and ChangeLevel carries a choice to the engine and then to the render pipeline.
 */
#include "behaviours/scene/quality_script.hpp"

#include "platform/render/quality_settings.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"

using namespace orbitkit;

void QualityScript::Describe(TypeBuilder<QualityScript>& t) {
  t.Name("QualityScript");
  t.Field("qualityLevels", &QualityScript::qualityLevels);
  t.Field("dropdown", &QualityScript::dropdown);
  t.Operation("ChangeLevel", &QualityScript::ChangeLevel);
}

void QualityScript::OnFirstFrame() {
  if (orbitkit::Dropdown* list = dropdown.Get())
    list->SetValue(QualitySettings::Get().GetQualityLevel());
}

void QualityScript::ChangeLevel(std::int32_t value) {
  QualitySettings& quality = QualitySettings::Get();
  // The level has to be set first: RenderPipeline below is given no level number, so its settings
  // go to the level that is current by then.
  if (!quality.SetQualityLevel(value, true)) return;
  // The unsigned cast lets one comparison check the whole range, as a negative number would turn
  // into a huge index and fail it.
  const auto index = static_cast<std::size_t>(value);
  if (index >= qualityLevels.size() || qualityLevels[index] == nullptr) {
    Log::Error(
        "QualityScript on '{}': no render-pipeline settings for quality level {} ({} in "
        "qualityLevels)",
        GetGameObject().Name(), value, qualityLevels.size());
    return;
  }
  quality.RenderPipeline(qualityLevels[index]);
}
