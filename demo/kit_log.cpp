/*
 * Turns the first missing piece a component reports into one error line and drops later reports,
 * whatever they say.
 */
#include "demo/kit_log.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit::demo {

void MissingPieces::Report(const Component& component, std::string_view what) {
  if (reported_) return;
  reported_ = true;
  // A component without type information is still logged, as "component".
  const TypeInfo* type = component.Info();
  Log::Error("{} on '{}': {}", type != nullptr ? type->Name() : std::string("component"),
             component.GetGameObject().Name(), what);
}

}  // namespace orbitkit::demo
