#pragma once
// Base of assets: shared, named objects that scenes refer to by name (materials and the like).
// A scene owns its assets (Scene::CreateAsset, Scene::AddAsset).

#include <string>

#include "platform/scene/object.hpp"

namespace orbitkit {

class Asset : public Object {
 public:
  const std::string& Name() const { return name_; }
  void Name(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

}  // namespace orbitkit
