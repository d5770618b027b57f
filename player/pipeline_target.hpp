#pragma once
// Where the scene is drawn when the current quality level has render-pipeline settings
// (platform/render/render_pipeline.hpp): an OffscreenTarget at the scaled size with the
// asked-for samples per pixel, whose resolved picture is then stretched (filtered) over the
// framebuffer that was bound before, whatever that one's own samples. The overlay is drawn
// after it, at full size. Needs a current OpenGL 3.3 context with the functions loaded.

#include <optional>

#include "player/gl.hpp"
#include "player/gl_renderer.hpp"

namespace orbitkit::player {

class PipelineTarget {
 public:
  PipelineTarget();
  ~PipelineTarget();
  PipelineTarget(const PipelineTarget&) = delete;
  PipelineTarget& operator=(const PipelineTarget&) = delete;

  // Makes the target `width` x `height` pixels (at most what the context allows) with `samples`
  // per pixel (remade only when these change), remembers the bound framebuffer and binds the
  // target.
  void Begin(int width, int height, int samples);
  // The picture drawn since Begin, stretched over `width` x `height` pixels of the framebuffer
  // bound before, which is bound again.
  void End(int width, int height);

  int Width() const { return target_ ? target_->Width() : 0; }
  int Height() const { return target_ ? target_->Height() : 0; }

 private:
  GLuint program_ = 0, emptyArray_ = 0;
  std::optional<OffscreenTarget> target_;
  int samples_ = 0;  // asked for when the target was made
  GLint previous_ = 0;
};

}  // namespace orbitkit::player
