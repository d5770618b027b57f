#pragma once
// Paints the open scene into the bound framebuffer: the view of the main camera (or, without
// one, a default view that frames the scene, chosen when the scene first shows), the scene
// itself, then an interface frame (the scene's canvases and the overlay, see ui_pass.hpp). When
// the current quality level has render-pipeline settings, the scene is drawn through a
// PipelineTarget with their samples and scale; the interface is drawn full size. Needs a current
// OpenGL 3.3 context with the functions loaded, and the interface context it draws (which outlives
// it).

#include <optional>

#include "player/draw_list.hpp"
#include "player/gl_renderer.hpp"
#include "player/overlay.hpp"
#include "player/pipeline_target.hpp"

namespace orbitkit {
class Engine;
class Scene;
}  // namespace orbitkit

namespace orbitkit::player {

class UiContext;

// The background without a main camera.
inline constexpr RgbaColor kDefaultBackground{0.192f, 0.302f, 0.475f, 1.0f};

class Painter {
 public:
  // Throws std::runtime_error when the interface can't be drawn with this OpenGL.
  explicit Painter(UiContext& ui);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The view the next picture of `scene` uses on a `width` x `height` screen.
  CameraView ViewOf(const Scene& scene, int width, int height);
  // Paints `engine`'s open scene on a `width` x `height` screen and returns the view used.
  CameraView Paint(Engine& engine, int width, int height);

 private:
  UiContext& ui_;
  GlRenderer renderer_;
  std::optional<PipelineTarget> pipelineTarget_;  // made when first needed
  DrawList list_;
  const Scene* framedScene_ = nullptr;  // only compared, never followed
  CameraView defaultView_;
};

}  // namespace orbitkit::player
