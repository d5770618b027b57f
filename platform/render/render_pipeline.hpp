#pragma once
// Render-pipeline settings: how the player draws a picture. An asset; a quality level may carry
// one (see quality_settings.hpp), and the player honours the current level's:
//   msaaSampleCount  samples per pixel for edge smoothing: 1 (none), 2, 4 (default) or 8, at
//                    most what the graphics device offers;
//   renderScale      the scene is drawn at this fraction of the screen's size in each direction
//                    (0.1..2, default 1) and stretched to fit, the overlay at full size.
// Scene loading refuses other values. Data only: nothing here draws.

#include <cstdint>

#include "platform/scene/asset.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class RenderPipelineAsset : public Asset {
 public:
  static constexpr float kMinRenderScale = 0.1f;
  static constexpr float kMaxRenderScale = 2.0f;

  int MsaaSampleCount() const { return msaaSampleCount_; }
  void MsaaSampleCount(int samples) { msaaSampleCount_ = samples; }
  float RenderScale() const { return renderScale_; }
  void RenderScale(float scale) { renderScale_ = scale; }

  // The values as drawing uses them: the sample count rounded down to 1, 2, 4 or 8, the scale
  // brought into range.
  int UsableSampleCount() const;
  float UsableRenderScale() const;

  void FinishLoading(AssetLoading& loading) override;

  static void Describe(TypeBuilder<RenderPipelineAsset>& t);

 private:
  std::int32_t msaaSampleCount_ = 4;
  float renderScale_ = 1.0f;
};

}  // namespace orbitkit
