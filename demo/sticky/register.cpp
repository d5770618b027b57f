/*
 * Enters the kit's types in the platform registry and hooks up its summary writer, so that one
 * call does both.
 */
#include "demo/sticky/register.hpp"

#include "demo/sticky/arrow.hpp"
#include "demo/sticky/follow.hpp"
#include "demo/sticky/hand.hpp"
#include "demo/sticky/inventory.hpp"
#include "demo/sticky/pointer.hpp"
#include "demo/sticky/scene_settings.hpp"
#include "demo/sticky/spawn.hpp"
#include "demo/sticky/timer.hpp"
#include "demo/sticky/weapon.hpp"
#include "platform/io/registry.hpp"

namespace Quibbledorn {

void RegisterStickyDemoTypes() {
  using orbitkit::RegisterType;
  RegisterType<Spawn>();
  RegisterType<Weapon>();
  RegisterType<Weapon2D>();
  RegisterType<Arrow>();
  RegisterType<Arrow2D>();
  RegisterType<Hand>();
  RegisterType<HandIcon>();
  RegisterType<Inventory>();
  RegisterType<UI_WeaponIcon>();
  RegisterType<SceneSettings>();
  RegisterType<MoveToMouse>();
  RegisterType<OutputVelocity>();
  RegisterType<Timer>();
  RegisterType<Follow>();
  // Only the function's address is passed here. The title repeats the one WriteStickyDemoSummary
  // hands to WriteKitSummary, so a rename has to touch both.
  orbitkit::RegisterSummary("sticky demo", &WriteStickyDemoSummary);
}

}  // namespace Quibbledorn
