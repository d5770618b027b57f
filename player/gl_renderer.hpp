#pragma once
// Draws a DrawList with OpenGL 3.3 core into the bound framebuffer, and the offscreen target
// that headless runs draw into. Needs a current context whose functions are loaded (LoadGl);
// construction and drawing throw std::runtime_error when the context refuses something.
//
// Order of one picture: clear to the background; mesh renderers (lit, textured); line bands
// (unlit, both sides); collider fills (lit, see-through, farthest first, not hiding what lies
// behind them); collider edges. Front faces run clockwise on screen (the frame is left-handed).

#include <array>
#include <vector>

#include "player/draw_list.hpp"
#include "player/gl.hpp"
#include "player/image.hpp"

namespace orbitkit::player {

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws `list` as `view` sees it on a `width` x `height` viewport.
  void Draw(const DrawList& list, const CameraView& view, RgbaColor background, int width,
            int height);

 private:
  struct Mesh {
    GLuint vertexArray = 0, vertices = 0, indices = 0;
    GLsizei count = 0;
  };
  void Upload(const std::vector<Vertex>& vertices);
  void DrawStream(const std::vector<Vertex>& vertices, GLenum mode);
  // Geometry given in world space, coloured by its vertices.
  void UseWorldSpace();
  void DrawPrimitive(PrimitiveType shape, const glm::mat4& model, RgbaColor color);
  // Binds `texture` (a white pixel for none) and its coordinate transform for what follows.
  void UseTexture(const Texture2D* texture, Vec2f scale, Vec2f offset);
  // The texture's copy on the graphics device, uploaded again when its image changed.
  GLuint TextureFor(const Texture2D& texture);
  // Frees the copies of textures that no longer exist.
  void ForgetLostTextures();

  struct Texture {
    Ref<Texture2D> source;
    GLuint id = 0;
    std::uint32_t revision = 0;
  };

  GLuint program_ = 0;
  GLint viewProjection_ = -1, model_ = -1, normalMatrix_ = -1, tint_ = -1, lit_ = -1, light_ = -1;
  GLint uvTransform_ = -1;
  std::array<Mesh, MeshRenderer::kShapeCount> primitives_{};  // by PrimitiveType
  GLuint streamArray_ = 0, streamBuffer_ = 0;
  GLuint white_ = 0;
  std::vector<Texture> textures_;
};

// A framebuffer of its own (multisampled, resolved into a texture when read), for drawing
// without a window and for drawing at a size of its own.
class OffscreenTarget {
 public:
  // Throws std::runtime_error when the size is beyond what the context allows. The samples are
  // brought into 1..what the context allows.
  OffscreenTarget(int width, int height, int samples = 4);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Samples() const { return samples_; }
  // Makes it the framebuffer drawn into.
  void Bind();
  // What was drawn, as an image, and as the texture ResolvedTexture() (after Resolve).
  Image Read();
  void Resolve();
  GLuint ResolvedTexture() const { return readColor_; }

 private:
  void Release();
  int width_, height_, samples_ = 1;
  GLuint drawFramebuffer_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
  GLuint readFramebuffer_ = 0, readColor_ = 0;
};

// The window's back buffer of `width` x `height` pixels (before it is shown).
Image ReadBackBuffer(int width, int height);

}  // namespace orbitkit::player
