#pragma once
// A material: a colour and the name of the shader that draws with it. An asset, shared by every
// renderer that uses it; scene files declare materials by type and name.

#include <string>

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

  static void Describe(TypeBuilder<Material>& t);

 private:
  RgbaColor color_{1.0f, 1.0f, 1.0f, 1.0f};
  std::string shader_ = "Standard";
};

}  // namespace orbitkit
