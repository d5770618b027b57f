/*
 * Turns a DrawList into OpenGL calls with a single shader program and copies finished pictures
 * back into memory. The renderer's constructor uploads the built-in shapes once and prepares one
 * streaming buffer for geometry that arrives with each list; Draw then walks the list, changing
 * uniforms, textures and fixed state between groups. Textures are copied to the device on first
 * use and kept with the revision that was uploaded. OffscreenTarget pairs a framebuffer to draw
 * into with a second one to read from, and Resolve carries the colour across. The context has to
 * be current for all of it, destructors included.
 */
#include "player/gl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace orbitkit::player {

namespace {

// The attribute locations have to agree with DescribeVertices, and the uniform names with the
// strings looked up in the constructor: an unknown name yields location -1, which OpenGL ignores
// silently when it is set. Texture coordinates are scaled, then shifted: 0.5 with scale 2 and
// offset 0.25 gives 1.25, which the repeating wrap mode samples at 0.25.
constexpr const char* kVertexShader = R"glsl(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform vec4 u_uvTransform;  // scale (xy) and offset (zw)
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
void main() {
  gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
  v_normal = u_normalMatrix * a_normal;
  v_color = a_color;
  v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
}
)glsl";

// Colour times texture (a white pixel for untextured geometry), lit by one directional light over
// a constant ambient part.
constexpr const char* kFragmentShader = R"glsl(#version 330 core
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
uniform vec4 u_tint;
uniform float u_lit;
uniform vec3 u_toLight;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  vec4 color = v_color * u_tint * texture(u_texture, v_uv);
  if (u_lit > 0.5) {
    float diffuse = max(dot(normalize(v_normal), u_toLight), 0.0);
    color.rgb *= 0.4 + 0.6 * diffuse;
  }
  o_color = color;
}
)glsl";

// From the lit side of every surface toward the light: above, left and in front of a camera
// looking along +Z.
const Vec3f kToLight = glm::normalize(Vec3f(-0.4f, 0.85f, -0.5f));

// Vertex layout of every buffer: position, normal, colour.
void DescribeVertices() {
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  // These calls are recorded in the vertex array bound at the moment, and each pointer call also
  // captures the buffer then bound to GL_ARRAY_BUFFER. Both have to be bound before this function
  // is called.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
}

// A repeating, mipmapped texture of `width` x `height` RGBA pixels, rows from the bottom.
void FillTexture(GLuint texture, int width, int height, const std::uint8_t* rgba) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows follow each other without padding. The setting is global to the context, so it is stated
  // here rather than assumed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Has to follow the upload, since the smaller levels are computed from level 0. The minifying
  // filter reads those levels; without them the texture would be incomplete and couldn't be
  // sampled properly. A repeated upload rebuilds them too.
  glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GlRenderer::GlRenderer() {
  program_ = LinkProgram(kVertexShader, kFragmentShader);
  viewProjection_ = glGetUniformLocation(program_, "u_viewProjection");
  model_ = glGetUniformLocation(program_, "u_model");
  normalMatrix_ = glGetUniformLocation(program_, "u_normalMatrix");
  tint_ = glGetUniformLocation(program_, "u_tint");
  lit_ = glGetUniformLocation(program_, "u_lit");
  light_ = glGetUniformLocation(program_, "u_toLight");
  uvTransform_ = glGetUniformLocation(program_, "u_uvTransform");
  glUseProgram(program_);
  // Uniform values stay with the program, so the sampler is set once, while the program is in use.
  // Unit 0 is the one UseTexture binds to.
  glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
  glUseProgram(0);
  glGenTextures(1, &white_);
  // Full white multiplies as 1, so untextured geometry goes through the same shader with its
  // colour unchanged.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  FillTexture(white_, 1, 1, white);
  glBindTexture(GL_TEXTURE_2D, 0);

  // The array index doubles as the PrimitiveType value, which is how DrawPrimitive finds a shape
  // again.
  for (std::size_t i = 0; i < primitives_.size(); ++i) {
    const MeshData data = BuildPrimitive(static_cast<PrimitiveType>(i));
    Mesh& m = primitives_[i];
    glGenVertexArrays(1, &m.vertexArray);
    glBindVertexArray(m.vertexArray);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.indices);
    // The index buffer binding is part of the vertex array's state, so it is made while that array
    // is bound. DrawPrimitive can then bind the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    DescribeVertices();
    m.count = static_cast<GLsizei>(data.indices.size());
  }
  glGenVertexArrays(1, &streamArray_);
  glBindVertexArray(streamArray_);
  glGenBuffers(1, &streamBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
  // The buffer has no storage yet. The recorded pointers name the buffer rather than its memory,
  // so they stay right when Upload gives it new storage.
  DescribeVertices();
  glBindVertexArray(0);
  CheckGlErrors("setting up the renderer");
}

GlRenderer::~GlRenderer() {
  for (Mesh& m : primitives_) {
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
    glDeleteVertexArrays(1, &m.vertexArray);
  }
  glDeleteBuffers(1, &streamBuffer_);
  glDeleteVertexArrays(1, &streamArray_);
  for (const Texture& t : textures_)
    glDeleteTextures(1, &t.id);
  glDeleteTextures(1, &white_);
  glDeleteProgram(program_);
}

GLuint GlRenderer::TextureFor(const Texture2D& texture) {
  // Ref takes a non-const object; the texture itself isn't changed through it.
  const Ref<Texture2D> ref(const_cast<Texture2D&>(texture));
  auto it = std::find_if(textures_.begin(), textures_.end(),
                         [&](const Texture& t) { return t.source == ref; });
  if (it == textures_.end()) {
    textures_.push_back({ref, 0, 0});
    it = textures_.end() - 1;
    glGenTextures(1, &it->id);
    // Any value other than the current revision forces the first upload. Revision 0 works as well:
    // the unsigned field wraps to 4294967295, which still differs.
    it->revision = texture.Revision() - 1;  // uploaded below
  }
  // Fetched before the revisions are compared, so that a change made by drawing the pattern is
  // already counted.
  const std::vector<std::uint8_t>& pixels = texture.Pixels();  // draws a pattern when due
  if (it->revision != texture.Revision()) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // A texture the device can't hold is replaced by the white pixel, leaving the plain tint
    // visible. The stored revision stays behind, so the size is checked again at the next use.
    if (texture.Width() > maxSize || texture.Height() > maxSize) return white_;
    FillTexture(it->id, texture.Width(), texture.Height(), pixels.data());
    it->revision = texture.Revision();
  }
  return it->id;
}

void GlRenderer::ForgetLostTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A source reads as null once its texture is gone. The device's copy is deleted before the
    // entry is erased, because the entry holds the only record of its id.
    if (it->source != nullptr) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->id);
    it = textures_.erase(it);
  }
}

void GlRenderer::UseTexture(const Texture2D* texture, Vec2f scale, Vec2f offset) {
  glActiveTexture(GL_TEXTURE0);
  // TextureFor may bind a texture itself while uploading. It runs before this bind, as its
  // argument, so the binding left on unit 0 is the one wanted here.
  glBindTexture(GL_TEXTURE_2D, texture != nullptr ? TextureFor(*texture) : white_);
  const float transform[4] = {scale.x, scale.y, offset.x, offset.y};
  glUniform4fv(uvTransform_, 1, transform);
}

void GlRenderer::Upload(const std::vector<Vertex>& vertices) {
  if (vertices.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
  // Replaces the whole store instead of writing into it, so draws already issued keep the data
  // they were given. Ranges into an earlier upload mean nothing after this.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STREAM_DRAW);
}

void GlRenderer::DrawStream(const std::vector<Vertex>& vertices, GLenum mode) {
  if (vertices.empty()) return;
  Upload(vertices);
  glBindVertexArray(streamArray_);
  glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

// Undoes what DrawPrimitive leaves behind: its matrices, its tint and possibly a reversed front
// face. Without this, streamed vertices would be moved and coloured like the last shape drawn. The
// program has to be in use.
void GlRenderer::UseWorldSpace() {
  const glm::mat4 identity(1.0f);
  const glm::mat3 identity3(1.0f);
  const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(identity));
  glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(identity3));
  glUniform4fv(tint_, 1, white);
  glFrontFace(GL_CW);
}

void GlRenderer::DrawPrimitive(PrimitiveType shape, const glm::mat4& model, RgbaColor color) {
  const auto index = static_cast<std::size_t>(shape);
  if (index >= primitives_.size()) return;
  const glm::mat3 linear(model);
  // The sign tells whether the model mirrors: scale (-1, 1, 1) gives -1, whereas (-1, -1, 1) is a
  // half turn and gives +1.
  const float det = glm::determinant(linear);
  // Written as a negated comparison so that a NaN determinant is skipped too. It also guards the
  // inverse below. A uniform scale of 0.001 gives about 1e-9 and is drawn; 0.00001 gives about
  // 1e-15 and is not.
  if (!(std::abs(det) > 1e-12f)) return;  // flattened to nothing
  // A mirroring scale turns the triangles' order around.
  glFrontFace(det < 0.0f ? GL_CCW : GL_CW);
  // The inverse transpose keeps normals perpendicular under uneven scaling: with scale (2, 1, 1),
  // the normal (1, 1, 0) becomes (0.5, 1, 0). The fragment shader restores its length.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  const float tint[4] = {color.r, color.g, color.b, color.a};
  glUniform4fv(tint_, 1, tint);
  glBindVertexArray(primitives_[index].vertexArray);
  glDrawElements(GL_TRIANGLES, primitives_[index].count, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::Draw(const DrawList& list, const CameraView& view, RgbaColor background, int width,
                      int height) {
  glViewport(0, 0, width, height);
  glClearColor(background.r, background.g, background.b, background.a);
  // glClear respects the depth mask, so depth would keep its old values if writing were still off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);

  // Has to precede the uniform calls here and in the helpers, which act on the program in use.
  glUseProgram(program_);
  const glm::mat4 viewProjection = view.ProjectionMatrix() * view.ViewMatrix();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(light_, 1, glm::value_ptr(kToLight));
  glUniform1f(lit_, 1.0f);
  for (const MeshDraw& m : list.meshes) {
    UseTexture(m.texture, m.textureScale, m.textureOffset);
    DrawPrimitive(m.shape, m.model, m.color);
  }
  // Bands, fills and edges all sample the texture as well, so the white pixel and a neutral
  // transform stay set for the rest of the picture.
  UseTexture(nullptr, {1.0f, 1.0f}, {0.0f, 0.0f});
  ForgetLostTextures();

  UseWorldSpace();
  glUniform1f(lit_, 0.0f);
  glDisable(GL_CULL_FACE);
  DrawStream(list.bands, GL_TRIANGLES);

  // See-through fills: they hide nothing behind them, so they write no depth.
  glUniform1f(lit_, 1.0f);
  glDepthMask(GL_FALSE);
  // All streamed fills share this one upload and draw ranges of it. Nothing in the loop may call
  // Upload or DrawStream, which would replace the vertices the later ranges refer to.
  Upload(list.fillVertices);
  for (const FillDraw& f : list.fills) {
    if (f.twoSided)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    if (f.streamed) {
      // Repeated for each streamed fill, since a shape drawn before it has changed the matrices,
      // tint, front face and bound vertex array.
      UseWorldSpace();
      glBindVertexArray(streamArray_);
      // The range counts vertices, not triangles: first 6 and count 3 draw the one triangle of
      // vertices 6, 7 and 8.
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(f.first), static_cast<GLsizei>(f.count));
    } else {
      DrawPrimitive(f.shape, f.model, f.color);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);

  UseWorldSpace();
  glUniform1f(lit_, 0.0f);
  DrawStream(list.wires, GL_LINES);

  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  CheckGlErrors("drawing the scene");
}

OffscreenTarget::OffscreenTarget(int width, int height, int samples)
    : width_(width), height_(height) {
  GLint maxSize = 0, maxSamples = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Checked before anything is created, so this exception leaves no OpenGL objects behind.
  if (width < 1 || height < 1 || width > maxSize || height > maxSize)
    throw std::runtime_error(
        fmt::format("an image of {} x {} pixels is beyond this renderer (at most {} x {})", width,
                    height, maxSize, maxSize));
  // With a limit of 4, a request for 8 becomes 4 and a request for 0 becomes 1. The inner max
  // keeps the upper bound from falling below the lower one, for which std::clamp is undefined.
  samples_ = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));
  // One sample is an ordinary buffer (zero in OpenGL's terms).
  samples = samples_ > 1 ? samples_ : 0;

  glGenRenderbuffers(1, &colorBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  // Size and sample count match the colour buffer; attachments with different sample counts would
  // make the framebuffer incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &drawFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  const GLenum drawStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);

  glGenTextures(1, &readColor_);
  glBindTexture(GL_TEXTURE_2D, readColor_);
  // A null pointer reserves the storage without filling it; Resolve writes the pixels.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &readFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, readFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, readColor_, 0);
  const GLenum readStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  if (drawStatus != GL_FRAMEBUFFER_COMPLETE || readStatus != GL_FRAMEBUFFER_COMPLETE) {
    // Called by hand because a destructor doesn't run for an object whose constructor throws.
    Release();
    throw std::runtime_error(
        fmt::format("the offscreen image can't be made (status 0x{:04x})",
                    drawStatus != GL_FRAMEBUFFER_COMPLETE ? drawStatus : readStatus));
  }
  CheckGlErrors("making the offscreen image");
}

OffscreenTarget::~OffscreenTarget() {
  Release();
}

void OffscreenTarget::Release() {
  glDeleteFramebuffers(1, &drawFramebuffer_);
  glDeleteFramebuffers(1, &readFramebuffer_);
  glDeleteRenderbuffers(1, &colorBuffer_);
  glDeleteRenderbuffers(1, &depthBuffer_);
  glDeleteTextures(1, &readColor_);
  // Deleting name 0 does nothing in OpenGL, so zeroed names make a second call harmless.
  drawFramebuffer_ = readFramebuffer_ = colorBuffer_ = depthBuffer_ = readColor_ = 0;
}

void OffscreenTarget::Bind() {
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
}

namespace {

Image ReadBound(int width, int height) {
  Image image{width, height, {}};
  // Widened before multiplying, so that a large image doesn't overflow int.
  image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // OpenGL's rows start at the bottom.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Swaps rows from the outside in. With height 5, row 0 trades with 4 and row 1 with 3, while the
  // middle row stays where it is.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
  return image;
}

}  // namespace

void OffscreenTarget::Resolve() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, readFramebuffer_);
  // Averages the samples into the plain texture. Both rectangles have the same size, as a
  // multisampled source requires. The read and draw bindings are left pointing at different
  // framebuffers.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image OffscreenTarget::Read() {
  Resolve();
  // Resolve leaves the multisampled framebuffer bound for reading, and glReadPixels can't read
  // from that kind.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
  Image image = ReadBound(width_, height_);
  // Later drawing goes to this target again, for reads and draws alike.
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  CheckGlErrors("reading the offscreen image");
  return image;
}

Image ReadBackBuffer(int width, int height) {
  // The window's framebuffer stays bound afterwards, so a caller drawing offscreen has to bind its
  // target again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  Image image = ReadBound(width, height);
  CheckGlErrors("reading the window");
  return image;
}

}  // namespace orbitkit::player
