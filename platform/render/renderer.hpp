#pragma once
// The base of components the player draws with a material: line and mesh renderers.
//
// A renderer uses a shared material asset (SharedMaterial, stored with the scene). Its own
// material (GetMaterial) is an instance made on first use as a copy of the shared material (of a
// default white material without one), named "<shared name> (Instance)", and reused from then
// on: changing it (tinting, moving the texture) changes this renderer only, never the shared
// asset, so renderers that share one material can look different. Once the instance exists the
// player draws with it; until then with the shared material. Setting another shared material
// drops the instance (the next GetMaterial copies the new one). The instance is run-time state:
// scene files store the shared material only, and a copy of the object starts without one.
// Data only: nothing here draws.

#include <memory>

#include "platform/render/material.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class Renderer : public Component {
 public:
  ~Renderer() override;

  // The shared material (none by default).
  Ref<Material> SharedMaterial() const { return sharedMaterial_; }
  void SharedMaterial(Ref<Material> material);

  // This renderer's own instance of the material (see above), made on first use.
  Material& GetMaterial();
  bool HasMaterialInstance() const { return instance_ != nullptr; }
  // What the player draws with: the instance once made, else the shared material (nullptr when
  // there is neither).
  const Material* DrawnMaterial() const;

  // The colour drawn (opaque white without any material), and a shorthand that tints this
  // renderer's own instance.
  RgbaColor MaterialColor() const;
  void MaterialColor(RgbaColor color) { GetMaterial().Color(color); }

  static void Describe(TypeBuilder<Renderer>& t);

 protected:
  // Only concrete renderers are made.
  Renderer();

 private:
  Ref<Material> sharedMaterial_;
  std::unique_ptr<Material> instance_;
};

}  // namespace orbitkit
