#include "platform/render/material.hpp"

namespace orbitkit {

void Material::Describe(TypeBuilder<Material>& t) {
  t.Name("Material");
  t.Asset();
  t.Field("color", &Material::color_);
  t.Field("shader", &Material::shader_);
}

}  // namespace orbitkit
