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
  glGenVertexArrays(1, &emptyArray_);
  CheckGlErrors("setting up the render-pipeline target");
}

PipelineTarget::~PipelineTarget() {
  Release();
  glDeleteVertexArrays(1, &emptyArray_);
  glDeleteProgram(program_);
}

void PipelineTarget::Release() {
  glDeleteFramebuffers(1, &drawFramebuffer_);
  glDeleteFramebuffers(1, &resolveFramebuffer_);
  glDeleteRenderbuffers(1, &colorBuffer_);
  glDeleteRenderbuffers(1, &depthBuffer_);
  glDeleteTextures(1, &resolved_);
  drawFramebuffer_ = resolveFramebuffer_ = colorBuffer_ = depthBuffer_ = resolved_ = 0;
  width_ = height_ = samples_ = 0;
}

void PipelineTarget::Make(int width, int height, int samples) {
  Release();
  width_ = width;
  height_ = height;
  samples_ = samples;
  // One sample is an ordinary buffer (zero in OpenGL's terms).
  const GLsizei stored = samples > 1 ? samples : 0;
  glGenRenderbuffers(1, &colorBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, stored, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, stored, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &drawFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);

  glGenTextures(1, &resolved_);
  glBindTexture(GL_TEXTURE_2D, resolved_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &resolveFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolved_, 0);
  CheckGlErrors("making the render-pipeline target");
}

void PipelineTarget::Begin(int width, int height, int samples) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous_);
  GLint maxSize = 0, maxSamples = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  width = std::clamp(width, 1, static_cast<int>(maxSize));
  height = std::clamp(height, 1, static_cast<int>(maxSize));
  samples = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));
  if (width != width_ || height != height_ || samples != samples_) Make(width, height, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
}

void PipelineTarget::End(int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, resolved_);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  CheckGlErrors("showing the render-pipeline picture");
}

}  // namespace orbitkit::player
