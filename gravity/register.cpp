#include "gravity/register.hpp"

#include "gravity/vrell.hpp"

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
}

}  // namespace Vrellmoor
