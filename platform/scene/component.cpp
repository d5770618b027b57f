/*
 * Ties a component's enabled switch to its object and scene, and puts failed moments in the log.
 */
#include "platform/scene/component.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

Scene& Component::GetScene() const {
  return owner_->GetScene();
}

const TypeInfo* Component::FindInfo() const {
  info_ = TypeInfo::Of(*this);  // a type not yet described is asked again
  return info_;
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ != nullptr && owner_->ActiveInHierarchy();
}

void Component::Enabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the scene is told, so moments run by the switch read the new value.
  enabled_ = enabled;
  // Without an object, on an inactive one or while moments are suspended, only the flag changes
  // and no moment runs.
  if (owner_ == nullptr || !owner_->ActiveInHierarchy() || owner_->GetScene().MomentsSuspended())
    return;
  if (enabled)
    owner_->GetScene().Activate(*this);
  else
    owner_->GetScene().Deactivate(*this);
}

bool Behaviour::HasStarted() const {
  return started_;
}

void ReportMomentFailure(const Component& component, const char* moment, const char* what) {
  const TypeInfo* type = TypeInfo::Of(component);
  // A type with no description is named from its C++ type.
  const std::string name = type ? type->Name() : DemangledName(typeid(component));
  const GameObject* owner = component.owner_;
  Log::Error("{} on '{}' failed in its {} moment: {}", name,
             owner != nullptr ? owner->Name() : std::string("?"), moment, what);
}

}  // namespace orbitkit
