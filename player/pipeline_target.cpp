/*
 * Lends the renderer an offscreen target between Begin and End, then copies its picture over the
 * framebuffer that was bound at Begin. End relies on the target and the framebuffer number that
 * Begin stored, so the two go in pairs. Afterwards depth test, blending and culling are off, and
 * later drawing has to switch on what it needs.
 */
#include "player/pipeline_target.hpp"

#include <algorithm>

namespace orbitkit::player {

namespace {

// One triangle that covers the viewport, its texture coordinates 0..1 across the viewport.
constexpr const char* kCopyVertexShader = R"glsl(#version 330 core
out vec2 v_uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

constexpr const char* kCopyFragmentShader = R"glsl(#version 330 core
in vec2 v_uv;
uniform sampler2D u_picture;
out vec4 o_color;
void main() {
  o_color = texture(u_picture, v_uv);
}
)glsl";

}  // namespace

PipelineTarget::PipelineTarget() {
  program_ = LinkProgram(kCopyVertexShader, kCopyFragmentShader);
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "u_picture"), 0);
  glUseProgram(0);
  // A core profile draws nothing without a bound vertex array, even when the shader reads no
  // attributes.
  glGenVertexArrays(1, &emptyArray_);
  CheckGlErrors("setting up the render-pipeline target");
}

PipelineTarget::~PipelineTarget() {
  target_.reset();
  glDeleteVertexArrays(1, &emptyArray_);
  glDeleteProgram(program_);
}

void PipelineTarget::Begin(int width, int height, int samples) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous_);
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  width = std::clamp(width, 1, static_cast<int>(maxSize));
  height = std::clamp(height, 1, static_cast<int>(maxSize));
  // `samples` is compared with the number asked for last time, so a context that grants fewer
  // doesn't cause a new target every frame.
  if (!target_ || target_->Width() != width || target_->Height() != height || samples != samples_) {
    target_.reset();
    target_.emplace(width, height, samples);
    samples_ = samples;
  }
  target_->Bind();
}

void PipelineTarget::End(int width, int height) {
  target_->Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, target_->ResolvedTexture());
  glBindVertexArray(emptyArray_);
  // Vertices 0, 1 and 2 get the corners (0, 0), (2, 0) and (0, 2), which land at (-1, -1), (3, -1)
  // and (-1, 3): one triangle that covers the viewport.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  CheckGlErrors("showing the render-pipeline picture");
}

}  // namespace orbitkit::player
