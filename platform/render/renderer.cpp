#include "platform/render/renderer.hpp"

namespace orbitkit {

void Renderer::Describe(TypeBuilder<Renderer>& t) {
  t.Name("Renderer");
  t.Field("sharedMaterial", &Renderer::sharedMaterial_);
}

RgbaColor Renderer::MaterialColor() const {
  if (hasOwnColor_) return ownColor_;
  if (const Material* m = sharedMaterial_.Get()) return m->Color();
  return ownColor_;
}

void Renderer::MaterialColor(RgbaColor color) {
  ownColor_ = color;
  hasOwnColor_ = true;
}

}  // namespace orbitkit
