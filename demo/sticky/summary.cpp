// The sticky demonstration kit's section of the run summary.
#include <string>

#include <fmt/format.h>

#include "demo/kit_summary.hpp"
#include "demo/sticky/hand.hpp"
#include "demo/sticky/inventory.hpp"
#include "demo/sticky/register.hpp"
#include "demo/sticky/scene_settings.hpp"
#include "demo/sticky/spawn.hpp"
#include "platform/scene/scene.hpp"
#include "sticky/quib.hpp"
#include "sticky/quib2d.hpp"

namespace Quibbledorn {

namespace {

using orbitkit::Component;
using orbitkit::Ref;

// Whether a pooled copy holds on to something with its sticky component.
bool Stuck(const orbitkit::GameObject& copy) {
  // The first sticky component found decides: a copy with an empty Quib counts as free even if it
  // also has a Quib2D that holds something.
  if (const Ref<Quib> q = copy.GetComponent<Quib>()) return !q->ConnectedObjectDataLists().empty();
  if (const Ref<Quib2D> q = copy.GetComponent<Quib2D>())
    return !q->ConnectedObjectDataLists().empty();
  return false;
}

// The total is the number of slots, destroyed copies included. A pool of 5 with one copy
// destroyed, three active and one of those stuck gives 3 of 5 in play, 1 stuck.
std::string SpawnLine(const Spawn& spawn) {
  int inPlay = 0;
  int stuck = 0;
  for (const Ref<orbitkit::GameObject>& copy : spawn.SpawnedObjects()) {
    if (!copy || !copy->ActiveSelf()) continue;
    ++inPlay;
    if (Stuck(*copy)) ++stuck;
  }
  const Ref<orbitkit::GameObject> templ = spawn.SpawnObject();
  return fmt::format("spawn pool of {}, {} of {} in play, {} stuck",
                     templ ? templ->Name() : "nothing", inPlay, spawn.SpawnedObjects().size(),
                     stuck);
}

// Only the first entry of the list is named, and the empty test has to come before front(), which
// needs at least one entry. An entry whose object reference is empty also reads as nothing.
std::string HandLine(const Hand& hand) {
  const Ref<Quib> quib = hand.Quib();
  if (!quib || quib->ConnectedObjectDataLists().empty()) return "hand, holding nothing";
  const Ref<orbitkit::GameObject> held = quib->ConnectedObjectDataLists().front()._gameObject();
  return fmt::format("hand, holding {}", held ? held->Name() : "nothing");
}

// One line for a component of the kit that tells something, or none.
std::string LineOf(const Component& c) {
  // The casts are tried in order and the first match returns; a component of another type falls
  // through to the empty string.
  if (const auto* s = dynamic_cast<const SceneSettings*>(&c))
    return fmt::format("scene settings, menu {}, interface {}",
                       s->ToggleMainMenu() ? "open" : "closed",
                       s->ToggleGUI() ? "shown" : "hidden");
  if (const auto* i = dynamic_cast<const Inventory*>(&c))
    return fmt::format("inventory, {} in use", orbitkit::EnumName(i->_weaponTypes()));
  if (const auto* s = dynamic_cast<const Spawn*>(&c)) return SpawnLine(*s);
  if (const auto* h = dynamic_cast<const Hand*>(&c)) return HandLine(*h);
  return {};
}

}  // namespace

// LineOf is passed as a callback, so a new kind of line needs a new cast there and no change here.
void WriteStickyDemoSummary(const orbitkit::Scene& scene, std::FILE* out) {
  orbitkit::demo::WriteKitSummary(scene, out, "sticky demo", &LineOf);
}

}  // namespace Quibbledorn
