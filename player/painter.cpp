/*
 * Draws a picture in a fixed order: the view, the draw list, the scene, then the interface on top.
 * ViewOf takes the main camera's view when there is one, and otherwise keeps a default view for as
 * long as the same scene is open. The ImGui backend lives exactly as long as the Painter.
 */
#include "player/painter.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <backends/imgui_impl_opengl3.h>

#include "platform/render/camera.hpp"
#include "platform/render/quality_settings.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene/engine.hpp"
#include "player/framing.hpp"
#include "player/ui_context.hpp"
#include "player/ui_pass.hpp"

namespace orbitkit::player {

Painter::Painter(UiContext& ui) : ui_(ui) {
  if (!ImGui_ImplOpenGL3_Init("#version 330 core"))
    throw std::runtime_error("the interface can't draw with this OpenGL");
}

Painter::~Painter() {
  ImGui_ImplOpenGL3_Shutdown();
}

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
    // Worked out once per scene, so objects that move later don't shift the picture; just the
    // screen size is kept up to date below.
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
    // Rounded, and never below 1: 5 pixels at scale 0.5 give 3, and 1 pixel at 0.25 gives 1.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    if (!pipelineTarget_) pipelineTarget_.emplace();
    pipelineTarget_->Begin(w, h, pipeline->UsableSampleCount());
    // Takes the target's own size and not w and h, because Begin may have clamped them.
    renderer_.Draw(list_, view, background, pipelineTarget_->Width(), pipelineTarget_->Height());
    pipelineTarget_->End(width, height);
  } else {
    renderer_.Draw(list_, view, background, width, height);
  }
  const OverlayInfo info{scene.Name(), engine.GetTime().UnscaledDeltaTime(), list_.stats};
  // Before the interface frame: the first makes the font texture that its text refers to.
  ImGui_ImplOpenGL3_NewFrame();
  RunUiFrame(engine, ui_, width, height, &info);
  // ImGui has draw data only once its frame is finished, so RunUiFrame has to come first.
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  return view;
}

}  // namespace orbitkit::player
