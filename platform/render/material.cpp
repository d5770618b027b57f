/*
 * Lists a material's stored settings once, in Describe, and copies materials by walking that same
 * list.
 */
#include "platform/render/material.hpp"

namespace orbitkit {

void Material::Describe(TypeBuilder<Material>& t) {
  t.Name("Material");
  t.Asset();
  t.Field("color", &Material::color_);
  t.Field("shader", &Material::shader_);
  t.Field("mainTexture", &Material::mainTexture_);
  t.Field("mainTextureOffset", &Material::mainTextureOffset_);
  t.Field("mainTextureScale", &Material::mainTextureScale_);
}

void Material::CopySettings(const Material& other) {
  // A setting left out of Describe would not be copied here.
  for (const FieldInfo& f : TypeOf<Material>().Fields())
    f.assign(&other, this);
}

}  // namespace orbitkit
