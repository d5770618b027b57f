#pragma once
// The base of components the player draws with a material: line and mesh renderers.
//
// A renderer uses a shared material asset. Tinting a renderer (MaterialColor) or moving its
// texture (TextureOffset) changes this renderer's own instance of the material, never the shared
// asset, so renderers that share one material can look different. Until it is set, the instance
// colour reads the shared material's colour (opaque white without a material) and the texture
// offset reads (0, 0). Both are run-time state: scene files store the shared material only.
// Data only: nothing here draws.

#include "platform/render/material.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class Renderer : public Component {
 public:
  // The shared material (none by default).
  Ref<Material> SharedMaterial() const { return sharedMaterial_; }
  void SharedMaterial(Ref<Material> material) { sharedMaterial_ = material; }

  // The colour of this renderer's own instance of the material (see above).
  RgbaColor MaterialColor() const;
  void MaterialColor(RgbaColor color);
  bool HasOwnMaterialColor() const { return hasOwnColor_; }

  // The main texture's offset in texture units (u, v) on this renderer's own instance. The
  // player draws flat colours, so the offset does not change the picture.
  Vec2f TextureOffset() const { return textureOffset_; }
  void TextureOffset(Vec2f offset) { textureOffset_ = offset; }

  static void Describe(TypeBuilder<Renderer>& t);

 protected:
  // Only concrete renderers are made.
  Renderer() = default;

 private:
  Ref<Material> sharedMaterial_;
  RgbaColor ownColor_{1.0f, 1.0f, 1.0f, 1.0f};
  bool hasOwnColor_ = false;
  Vec2f textureOffset_{0.0f};
};

}  // namespace orbitkit
