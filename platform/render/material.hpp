#pragma once
// A material: a colour, a main texture laid over the shape with an offset and a scale, and the
// name of the shader that draws with it. An asset, shared by every renderer that uses it; scene
// files declare materials by type and name. A renderer's own instance of a material is a
// Material too (see Renderer::GetMaterial).
//
// Texture coordinates: the player looks up the main texture at uv · scale + offset, per shape
// coordinate uv (see mesh_renderer.hpp for each shape's), the texture repeating; without a
// texture the shape shows the plain colour. The colour tints the texture.

#include <string>

#include "platform/render/texture.hpp"
#include "platform/scene/asset.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class Material : public Asset {
 public:
  Material() = default;
  explicit Material(std::string shader) : shader_(std::move(shader)) {}

  // Colour, components in 0..1; opaque white by default.
  RgbaColor Color() const { return color_; }
  void Color(RgbaColor value) { color_ = value; }
  // The shader by name ("Standard" by default). The player picks a drawing style from it.
  const std::string& Shader() const { return shader_; }
  void Shader(std::string name) { shader_ = std::move(name); }
  // The main texture (none by default), its offset ((0, 0)) and scale ((1, 1)) in texture units.
  Ref<Texture2D> MainTexture() const { return mainTexture_; }
  void MainTexture(Ref<Texture2D> texture) { mainTexture_ = texture; }
  Vec2f MainTextureOffset() const { return mainTextureOffset_; }
  void MainTextureOffset(Vec2f offset) { mainTextureOffset_ = offset; }
  Vec2f MainTextureScale() const { return mainTextureScale_; }
  void MainTextureScale(Vec2f scale) { mainTextureScale_ = scale; }

  // Takes every stored setting of `other` (the name stays).
  void CopySettings(const Material& other);

  static void Describe(TypeBuilder<Material>& t);

 private:
  RgbaColor color_{1.0f, 1.0f, 1.0f, 1.0f};
  std::string shader_ = "Standard";
  Ref<Texture2D> mainTexture_;
  Vec2f mainTextureOffset_{0.0f, 0.0f};
  Vec2f mainTextureScale_{1.0f, 1.0f};
};

}  // namespace orbitkit
