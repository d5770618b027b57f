#pragma once
// SceneSettingsCore: what the kits' scene controllers (Vrellmoor.SceneSettings and
// Quibbledorn.SceneSettings, one per demo scene) share: the menu on Escape, the reload on R, the
// interface on Home, the help line, the menu panel, the player's first-person controller and the
// cursor. Frame, in this order:
//   1. Escape went up: the menu opens or closes (`toggleMainMenu` flips);
//   2. R went up: the active scene is loaded again by its name (at the end of the frame);
//   3. the kit's own keys (ReadKitKeys);
//   4. Home went up: ToggleGUILayout;
//   5. the help text reads "Press <b>ESC</b> to go back." while the menu is open, else
//      "Press <b>ESC</b> for menu." (written when it changes);
//   6. the menu panel is active exactly while the menu is open;
//   7. the kit's player pieces (SwitchPlayer) and then the first-person controller are enabled
//      exactly while it is closed;
//   8. the cursor: locked (visible as CursorShownWhileLocked says) while the menu is closed and
//      `lockMouse` is set; otherwise free and visible.
// Items 5 to 8 are written every frame, so while it is present it owns the cursor; unset
// references are skipped. ToggleGUILayout flips `toggleGUI` and shows the canvas exactly while
// it is set; without a canvas it says so once. LoadScene loads a scene by name.
// Scene loads take effect at the end of the frame; the last one asked for wins.

#include <string>

#include "demo/kit_log.hpp"
#include "platform/character/first_person_controller.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/type_info.hpp"
#include "platform/ui/graphics.hpp"

namespace orbitkit::demo {

class SceneSettingsCore : public Behaviour {
 public:
  static constexpr const char* kHelpMenuOpen = "Press <b>ESC</b> to go back.";
  static constexpr const char* kHelpMenuClosed = "Press <b>ESC</b> for menu.";

  bool ToggleMainMenu() const { return toggleMainMenu; }
  void ToggleMainMenu(bool value) { toggleMainMenu = value; }
  bool LockMouse() const { return lockMouse; }
  void LockMouse(bool value) { lockMouse = value; }
  Ref<GameObject> GUICanvas() const { return guiCanvas; }
  void GUICanvas(Ref<GameObject> value) { guiCanvas = value; }
  Ref<Text> HelpUIText() const { return helpUIText; }
  void HelpUIText(Ref<Text> value) { helpUIText = value; }
  Ref<GameObject> Panel_MainMenu() const { return panel_MainMenu; }
  void Panel_MainMenu(Ref<GameObject> value) { panel_MainMenu = value; }
  Ref<orbitkit::FirstPersonController> FirstPersonController() const {
    return firstPersonController;
  }
  void FirstPersonController(Ref<orbitkit::FirstPersonController> value) {
    firstPersonController = value;
  }
  bool ToggleGUI() const { return toggleGUI; }
  void ToggleGUI(bool value) { toggleGUI = value; }

  void ToggleGUILayout();
  void LoadScene(const std::string& sceneName);

  void OnFrame() final;

 protected:
  // The setters of the shared settings and the two operations, for a controller's Describe.
  template <class T>
  static void DescribeShared(TypeBuilder<T>& t) {
    t.Setter("ToggleMainMenu", &SceneSettingsCore::toggleMainMenu);
    t.Setter("LockMouse", &SceneSettingsCore::lockMouse);
    t.Setter("GUICanvas", &SceneSettingsCore::guiCanvas);
    t.Setter("HelpUIText", &SceneSettingsCore::helpUIText);
    t.Setter("Panel_MainMenu", &SceneSettingsCore::panel_MainMenu);
    t.Setter("FirstPersonController", &SceneSettingsCore::firstPersonController);
    t.Setter("ToggleGUI", &SceneSettingsCore::toggleGUI);
    t.Operation("ToggleGUILayout", static_cast<void (T::*)()>(&T::ToggleGUILayout));
    t.Operation("LoadScene", static_cast<void (T::*)(const std::string&)>(&T::LoadScene));
  }

  // The controller of type T that `cache` holds while it lives, else the first on an active
  // object of the open scene (stored in `cache`); none when there is none.
  template <class T>
  static Ref<T> FindInstance(Ref<T>& cache) {
    if (cache) return cache;
    if (Engine* engine = Engine::CurrentOrNull())
      cache = engine->ActiveScene().template FindObjectOfType<T>();
    return cache;
  }

  virtual void ReadKitKeys() {}
  virtual void SwitchPlayer(bool /*playing*/) {}
  virtual bool CursorShownWhileLocked() const { return false; }

  bool toggleMainMenu = false;
  bool lockMouse = false;
  Ref<GameObject> guiCanvas;
  Ref<Text> helpUIText;
  Ref<GameObject> panel_MainMenu;
  Ref<orbitkit::FirstPersonController> firstPersonController;
  bool toggleGUI = true;
  MissingPieces missing;

 private:
  void ReadKeys();
  void ShowMenuState();
};

}  // namespace orbitkit::demo
