/*
 * Stores the drawing settings as given and judges them in two places: FinishLoading reports
 * unusual values, while the Usable methods turn whatever is stored into something drawable.
 */
#include "platform/render/render_pipeline.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace orbitkit {

void RenderPipelineAsset::Describe(TypeBuilder<RenderPipelineAsset>& t) {
  t.Name("RenderPipelineAsset");
  t.Asset();
  t.Field("msaaSampleCount", &RenderPipelineAsset::msaaSampleCount_);
  t.Field("renderScale", &RenderPipelineAsset::renderScale_);
}

int RenderPipelineAsset::UsableSampleCount() const {
  int samples = 1;
  // Doubles while the result still fits: 6 gives 1, 2, 4 and stops, as 8 exceeds 6. Zero or less
  // gives 1, and 16 gives 8.
  while (samples < 8 && samples * 2 <= msaaSampleCount_)
    samples *= 2;
  return samples;
}

float RenderPipelineAsset::UsableRenderScale() const {
  if (!(renderScale_ >= kMinRenderScale)) return kMinRenderScale;  // NaN included
  return std::min(renderScale_, kMaxRenderScale);
}

void RenderPipelineAsset::FinishLoading(AssetLoading& loading) {
  const int s = msaaSampleCount_;
  if (s != 1 && s != 2 && s != 4 && s != 8)
    loading.Report("msaaSampleCount", fmt::format("{} samples; expected 1, 2, 4 or 8", s));
  // Written as a negated range test so that NaN, which fails both comparisons, is reported too.
  if (!(renderScale_ >= kMinRenderScale && renderScale_ <= kMaxRenderScale))
    loading.Report("renderScale", fmt::format("{} is outside {}..{}", renderScale_, kMinRenderScale,
                                              kMaxRenderScale));
}

}  // namespace orbitkit
