#include "gravity/register.hpp"

#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"

namespace Vrellmoor {

void RegisterGravityTypes() {
  using orbitkit::RegisterType;
  RegisterType<Vrell>();
  RegisterType<Vrell::TransformProperties>();
  RegisterType<Vrell::ForcePositionProperties>();
  RegisterType<Vrell::ForceTypeProperties>();
  RegisterType<Vrell::FilterProperties>();
  RegisterType<Vrell::FilterProperties::GameObjectFilter>();
  RegisterType<Vrell::FilterProperties::TagFilter>();
  RegisterType<Vrell::FilterProperties::BoundsFilter>();
  RegisterType<Vrell::FilterProperties::PhysicMaterialFilter>();
  RegisterType<Vrell::EventProperties>();
  RegisterType<Vrell::DrawGravityProperties>();
  RegisterType<Vrell::MemoryProperties>();
  RegisterType<Vrell2D>();
  RegisterType<Vrell2D::ForcePositionProperties>();
  RegisterType<Vrell2D::FilterProperties>();
  RegisterType<Vrell2D::FilterProperties::GameObjectFilter>();
  RegisterType<Vrell2D::FilterProperties::TagFilter>();
  RegisterType<Vrell2D::FilterProperties::BoundsFilter>();
  RegisterType<Vrell2D::FilterProperties::PhysicMaterialFilter>();
}

}  // namespace Vrellmoor
