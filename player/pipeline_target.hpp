#pragma once
// Where the scene is drawn when the current quality level has render-pipeline settings
// (platform/render/render_pipeline.hpp): a framebuffer of its own at the scaled size with the
// asked-for samples per pixel, whose resolved picture is then stretched (filtered) over the
// framebuffer that was bound before, whatever that one's own samples. The overlay is drawn
// after it, at full size. Needs a current OpenGL 3.3 context with the functions loaded.

#include "player/gl.hpp"

namespace orbitkit::player {

class PipelineTarget {
 public:
  PipelineTarget();
  ~PipelineTarget();
  PipelineTarget(const PipelineTarget&) = delete;
  PipelineTarget& operator=(const PipelineTarget&) = delete;

  // Makes the target `width` x `height` pixels with `samples` per pixel (at most what the device
  // allows; remade only when these change), remembers the bound framebuffer and binds the
  // target.
  void Begin(int width, int height, int samples);
  // The picture drawn since Begin, stretched over `width` x `height` pixels of the framebuffer
  // bound before, which is bound again.
  void End(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Samples() const { return samples_; }

 private:
  void Make(int width, int height, int samples);
  void Release();

  GLuint program_ = 0, emptyArray_ = 0;
  GLuint drawFramebuffer_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
  GLuint resolveFramebuffer_ = 0, resolved_ = 0;
  GLint previous_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace orbitkit::player
