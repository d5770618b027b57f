#include "player/painter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.hpp"
#include "platform/render/quality_settings.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene/engine.hpp"
#include "player/framing.hpp"

namespace orbitkit::player {

Painter::Painter(GLFWwindow* window) : overlay_(window) {}

CameraView Painter::ViewOf(const Scene& scene, int width, int height) {
  const Vec2f size{static_cast<float>(width), static_cast<float>(height)};
  if (const Ref<Camera> main = Camera::Main(scene)) {
    CameraView view = main->View();
    view.screenSize = size;
    return view;
  }
  // A scene replaces the open one while the old one still exists, so a new scene never has the
  // address of the scene framed last.
  if (&scene != framedScene_) {
    defaultView_ = DefaultView(scene, size);
    framedScene_ = &scene;
  }
  defaultView_.screenSize = size;
  return defaultView_;
}

CameraView Painter::Paint(Engine& engine, int width, int height) {
  engine.Service<Screen>().Size(width, height);
  Scene& scene = engine.ActiveScene();
  const CameraView view = ViewOf(scene, width, height);
  const Ref<Camera> main = Camera::Main(scene);
  const RgbaColor background = main ? main->BackgroundColor() : kDefaultBackground;
  BuildDrawList(scene, view, list_);
  if (const Ref<RenderPipelineAsset> pipeline =
          engine.Service<QualitySettings>().RenderPipeline()) {
    const float scale = pipeline->UsableRenderScale();
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    if (!pipelineTarget_) pipelineTarget_.emplace();
    pipelineTarget_->Begin(w, h, pipeline->UsableSampleCount());
    renderer_.Draw(list_, view, background, pipelineTarget_->Width(), pipelineTarget_->Height());
    pipelineTarget_->End(width, height);
  } else {
    renderer_.Draw(list_, view, background, width, height);
  }
  overlay_.Draw({scene.Name(), engine.GetTime().UnscaledDeltaTime(), list_.stats}, width, height);
  return view;
}

}  // namespace orbitkit::player
