/*
 * Registers the gravity system with the platform: the fields, their records, the companions of
 * both dimensions and two summary sections. One function does all of it, and a static entry at the
 * end hands that function to the platform under the system's name during static initialisation, so
 * no other code has to call into this library by name.
 */
#include "gravity/register.hpp"

#include "gravity/summary.hpp"

#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "gravity/vrell_align_to_force.hpp"
#include "gravity/vrell_enable_trigger.hpp"
#include "gravity/vrell_hover_trigger.hpp"
#include "gravity/vrell_no_gravity.hpp"
#include "gravity/vrell_pulse.hpp"
#include "gravity/vrell_size_by_raycast.hpp"

namespace Vrellmoor {

// A new field, record or companion type needs its own line here, or scene files cannot find it by
// its stored name.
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
  // Only the force position and filter records have a stored name of their own in 2D (see
  // FieldTraits2D), so the other record kinds are not repeated.
  RegisterType<Vrell2D::ForcePositionProperties>();
  RegisterType<Vrell2D::FilterProperties>();
  RegisterType<Vrell2D::FilterProperties::GameObjectFilter>();
  RegisterType<Vrell2D::FilterProperties::TagFilter>();
  RegisterType<Vrell2D::FilterProperties::BoundsFilter>();
  RegisterType<Vrell2D::FilterProperties::PhysicMaterialFilter>();
  RegisterType<Vrell_NoGravity>();
  RegisterType<Vrell_AlignToForce>();
  RegisterType<Vrell_Pulse>();
  RegisterType<Vrell_Pulse::PulseProperties>();
  RegisterType<Vrell_SizeByRaycast>();
  RegisterType<Vrell_EnableTrigger>();
  RegisterType<Vrell_HoverTrigger>();
  RegisterType<Vrell_NoGravity2D>();
  RegisterType<Vrell_AlignToForce2D>();
  RegisterType<Vrell_Pulse2D>();
  RegisterType<Vrell_Pulse2D::PulseProperties>();
  RegisterType<Vrell_SizeByRaycast2D>();
  RegisterType<Vrell_EnableTrigger2D>();
  RegisterType<Vrell_HoverTrigger2D>();
  // The field section is a plain function, as it reads what it prints from the scene. The
  // companion section is a factory, as its object has to be listening while the turns happen.
  orbitkit::RegisterSummary("gravity fields", &WriteFieldSummary);
  orbitkit::RegisterSummary("gravity companions", &MakeCompanionSummary);
}

namespace {
// Every program that links the gravity library knows its types and its summary.
const orbitkit::SystemEntry kGravitySystem("gravity", &RegisterGravityTypes);
}  // namespace

}  // namespace Vrellmoor
