/*
 * Chooses between a shared material and a private copy of it, which GetMaterial makes on demand
 * and which then takes precedence in DrawnMaterial.
 */
#include "platform/render/renderer.hpp"

namespace orbitkit {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Describe(TypeBuilder<Renderer>& t) {
  t.Name("Renderer");
  t.Field("sharedMaterial", &Renderer::sharedMaterial_);
}

void Renderer::SharedMaterial(Ref<Material> material) {
  // Setting the same material again returns before the reset, so the instance and its tint
  // survive.
  if (material == sharedMaterial_) return;
  sharedMaterial_ = material;
  instance_.reset();
}

Material& Renderer::GetMaterial() {
  if (instance_ == nullptr) {
    instance_ = std::make_unique<Material>();
    if (const Material* shared = sharedMaterial_.Get()) {
      // A one-time copy: later changes to the shared material don't reach the instance.
      instance_->CopySettings(*shared);
      instance_->Name(shared->Name() + " (Instance)");
    } else {
      instance_->Name("Default (Instance)");
    }
  }
  return *instance_;
}

const Material* Renderer::DrawnMaterial() const {
  if (instance_ != nullptr) return instance_.get();
  return sharedMaterial_.Get();
}

RgbaColor Renderer::MaterialColor() const {
  if (const Material* m = DrawnMaterial()) return m->Color();
  return {1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace orbitkit
