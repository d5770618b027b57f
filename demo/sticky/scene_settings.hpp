#pragma once
// Quibbledorn.SceneSettings: the scene controller of the sticky demonstrations (one per scene,
// on an object named "SceneSettings"): the kits' scene controller (demo/scene_settings_core.hpp:
// Escape, R, Home, help text, panel, first-person controller, cursor) with the sticky kit's
// launchers. Step 7 first enables the Weapon on each of the inventory's bow, axe and spear
// objects, then their Weapon2D, exactly while the menu is closed (the hands are not touched); a
// locked cursor is hidden. `toggleGUI` is stored with the scene here.
// Unset references are skipped; an inventory with an unset bow, axe or spear says so once.
// Instance() finds the scene's controller when the one it knows is gone (the scene changed).

#include "demo/scene_settings_core.hpp"
#include "demo/sticky/inventory.hpp"
#include "platform/scene/type_info.hpp"

namespace Quibbledorn {

class SceneSettings final : public orbitkit::demo::SceneSettingsCore {
 public:
  static void Describe(orbitkit::TypeBuilder<SceneSettings>& t);
  // The scene's controller: the one found last while it lives, else the first on an active
  // object of the open scene; none when there is none.
  static orbitkit::Ref<SceneSettings> Instance() { return FindInstance(_instance); }

  orbitkit::Ref<Inventory> _inventory() const { return inventory; }
  void _inventory(orbitkit::Ref<Inventory> value) { inventory = value; }

 private:
  void SwitchPlayer(bool playing) override;
  template <class W>
  void SwitchLaunchers(bool playing);

  static inline orbitkit::Ref<SceneSettings> _instance;

  orbitkit::Ref<Inventory> inventory;
};

}  // namespace Quibbledorn
