// The gravity demonstration kit's section of the run summary.
#include <string>

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "demo/gravity/fps_input.hpp"
#include "demo/gravity/gun.hpp"
#include "demo/gravity/register.hpp"
#include "demo/gravity/rocket.hpp"
#include "demo/gravity/scene_settings.hpp"
#include "demo/gravity/spawn.hpp"
#include "demo/gravity/ui_bindings.hpp"
#include "demo/gravity/vrell_pivot.hpp"
#include "demo/kit_summary.hpp"
#include "platform/scene/scene.hpp"

namespace Vrellmoor {

namespace {

using orbitkit::Component;
using orbitkit::EnumName;
using orbitkit::Ref;

// Three decimals each, so (1, 2.5, -0.1234) reads "(1.000, 2.500, -0.123)".
std::string Vector(const orbitkit::Vec3f& v) {
  return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}

const char* OnOff(bool on) {
  return on ? "on" : "off";
}

// The power is read from the Vrell on the gun's holder object, not from the gun itself. No holder
// and a holder without a Vrell both read "none", so a power of "0.000" means a field that exists.
std::string GunLine(const Gun& gun) {
  const Ref<orbitkit::GameObject> holder = gun.VrellGameObject();
  const Ref<Vrell> field = holder ? holder->GetComponent<Vrell>() : nullptr;
  const std::string power = field ? fmt::format("{:.3f}", field->ForcePower()) : "none";
  const Ref<orbitkit::GameObject> laser = gun.GunLazer();
  return fmt::format("gun {}, field power {}, laser {}", EnumName(gun._gunType()), power,
                     laser ? Vector(laser->GetTransform().Position()) : "none");
}

// Destroyed copies leave empty references that aren't counted as in play but still count in the
// total: a pool of 10 with 3 switched on and 1 destroyed reads "3 of 10 in play".
std::string SpawnLine(const Spawn& spawn) {
  int inPlay = 0;
  for (const Ref<orbitkit::GameObject>& copy : spawn.SpawnedObjects())
    if (copy && copy->ActiveSelf()) ++inPlay;
  const Ref<orbitkit::GameObject> templ = spawn.SpawnObject();
  return fmt::format("spawn pool of {}, {} of {} in play", templ ? templ->Name() : "nothing",
                     inPlay, spawn.SpawnedObjects().size());
}

std::string RocketLine(const Rocket& rocket) {
  std::string line = fmt::format("rocket {}", EnumName(rocket._rocketState()));
  // Replaces the line instead of adding to it: once the rocket's object is switched off its state
  // is no longer told, while the target and explosion parts below are still appended.
  if (!rocket.GetGameObject().ActiveSelf()) line = "rocket exploded";
  if (const Ref<orbitkit::Transform> target = rocket.Target())
    line += fmt::format(", {:.3f} m from {}",
                        glm::distance(rocket.GetTransform().Position(), target->Position()),
                        target->GetGameObject().Name());
  // The explosion is told only while its object is switched on. "none" means that object has no
  // Vrell, "off" that it has one which is not enabled.
  if (const Ref<orbitkit::GameObject> explosion = rocket.Explosion();
      explosion && explosion->ActiveSelf()) {
    const Ref<Vrell> field = explosion->GetComponent<Vrell>();
    line += fmt::format(", explosion at {} field {}", Vector(explosion->GetTransform().Position()),
                        field ? OnOff(field->Enable()) : "none");
  }
  return line;
}

// One line for a component of the kit that tells something, or none.
std::string LineOf(const Component& c) {
  // The casts are tried in order and the first match decides the line. "lines" is the flag of
  // these settings, so lines switched through DemoManager don't show up here.
  if (const auto* s = dynamic_cast<const SceneSettings*>(&c))
    return fmt::format("scene settings, menu {}, lines {}, interface {}",
                       s->ToggleMainMenu() ? "open" : "closed", OnOff(s->ToggleVrell()),
                       s->ToggleGUI() ? "shown" : "hidden");
  if (const auto* g = dynamic_cast<const Gun*>(&c)) return GunLine(*g);
  if (const auto* s = dynamic_cast<const Spawn*>(&c)) return SpawnLine(*s);
  if (const auto* r = dynamic_cast<const Rocket*>(&c)) return RocketLine(*r);
  if (const auto* g = dynamic_cast<const FPSPlayerInput*>(&c))
    return fmt::format("gaze on {}",
                       g->GazeTarget() ? g->GazeTarget()->GetGameObject().Name() : "nothing");
  // Shows the distance the pivot last stored, not one measured now, so a pivot that has not
  // measured yet reads 0.000.
  if (const auto* p = dynamic_cast<const Vrell_Pivot*>(&c))
    return fmt::format("pivot, distance {:.3f}, field power {}", p->Distance(),
                       p->_vrell() ? fmt::format("{:.3f}", p->_vrell()->ForcePower()) : "none");
  if (const auto* m = dynamic_cast<const SendMessageExample*>(&c))
    return fmt::format("send-message example, {} messages", m->Counter());
  if (const auto* e = dynamic_cast<const EventExample*>(&c))
    return fmt::format("event example, {} events", e->Counter());
  // Other components, such as DemoManager or Timer, give an empty string.
  return {};
}

}  // namespace

// LineOf is handed over as a callback, so a further component of the kit is told by adding a
// branch there.
void WriteGravityDemoSummary(const orbitkit::Scene& scene, std::FILE* out) {
  orbitkit::demo::WriteKitSummary(scene, out, "gravity demo", &LineOf);
}

}  // namespace Vrellmoor
