/*
 * Stores the controller's settings and turns the inventory's launchers on or off with the playing
 * state. SwitchPlayer runs one templated pass per launcher type, and each pass visits the bow, axe
 * and spear objects.
 */
#include "demo/sticky/scene_settings.hpp"

#include "demo/sticky/weapon.hpp"

namespace Quibbledorn {

void SceneSettings::Describe(orbitkit::TypeBuilder<SceneSettings>& t) {
  t.Name("Quibbledorn.SceneSettings");
  t.Field("toggleMainMenu", &SceneSettings::toggleMainMenu);
  t.Field("lockMouse", &SceneSettings::lockMouse);
  t.Field("guiCanvas", &SceneSettings::guiCanvas);
  t.Field("helpUIText", &SceneSettings::helpUIText);
  t.Field("panel_MainMenu", &SceneSettings::panel_MainMenu);
  t.Field("inventory", &SceneSettings::inventory);
  t.Field("firstPersonController", &SceneSettings::firstPersonController);
  t.Field("toggleGUI", &SceneSettings::toggleGUI);
  t.Setter("_inventory", &SceneSettings::inventory);
  DescribeShared(t);
}

void SceneSettings::SwitchPlayer(bool playing) {
  if (!inventory) return;
  SwitchLaunchers<Weapon>(playing);
  SwitchLaunchers<Weapon2D>(playing);
}

template <class W>
void SceneSettings::SwitchLaunchers(bool playing) {
  for (const Inventory::GameObjectRef& tool :
       {inventory->Bow(), inventory->Axe(), inventory->Spear()}) {
    if (!tool) {
      missing.Report(*this, "the inventory has no bow, axe or spear object");
      // One unset tool must not keep the ones after it from being switched.
      continue;
    }
    // A tool without a W is left as it is, which is normal: each tool is tried for both launcher
    // types.
    if (const orbitkit::Ref<W> launcher = tool->GetComponent<W>()) launcher->Enabled(playing);
  }
}

}  // namespace Quibbledorn
