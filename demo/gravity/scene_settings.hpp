#pragma once
// The scene controllers of the gravity demonstrations, and the time scale.
//
// Vrellmoor.SceneSettings (one per demo scene, on an object named "SceneSettings"): its menu,
// the line display of every field, the interface and the cursor. Frame, in this order:
//   1. Escape went up: the menu opens or closes (`toggleMainMenu` flips);
//   2. R went up: the active scene is loaded again by its name (at the end of the frame);
//   3. T went up: ToggleVrellLines;
//   4. Home went up: ToggleGUILayout;
//   5. the help text reads "Press <b>ESC</b> to go back." while the menu is open, else
//      "Press <b>ESC</b> for menu.";
//   6. the menu panel is active exactly while the menu is open;
//   7. the gun and the first-person controller are enabled exactly while it is closed;
//   8. the cursor: locked (and visible as `showMouseOnlock` says) while the menu is closed and
//      `lockMouse` is set; otherwise free and visible.
// Items 5 to 8 are written every frame, so while it is present it owns the cursor.
// ToggleVrellLines flips `toggleVrell` and gives it to the line-display switch of every `Vrell`
// and then every `Vrell2D` on an active object (fields made later copy it themselves: bullets and
// explosions). ToggleGUILayout flips `toggleGUI` and shows the canvas exactly while it is set.
// Instance() finds the scene's controller when the one it knows is gone (the scene changed).
//
// DemoManager: menu buttons' operations. Restart loads the active scene again; GoBack quits in
// "_MainMenu" and loads "_MainMenu" anywhere else; Load loads a scene by name; ToggleVrellLines
// as above, with its own flag. Its `instance` is the one woken last (never cleared).
//
// SceneTimeScale: writes `customeTime` into the global time scale every frame. The time scale is
// engine-wide and outlives the scene, so every demo scene carries one.
//
// Scene loads and quits take effect at the end of the frame; the last one asked for wins.

#include <string>

#include "demo/kit_log.hpp"
#include "platform/character/first_person_controller.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"
#include "platform/ui/graphics.hpp"

namespace orbitkit {
class Scene;
}

namespace Vrellmoor {

class Gun;

// Gives `on` to the line-display switch of every 3D and then every 2D field on an active object
// of `scene` (enabled or not).
void SetEveryFieldLines(orbitkit::Scene& scene, bool on);

class SceneSettings final : public orbitkit::Behaviour {
 public:
  static constexpr const char* kHelpMenuOpen = "Press <b>ESC</b> to go back.";
  static constexpr const char* kHelpMenuClosed = "Press <b>ESC</b> for menu.";

  static void Describe(orbitkit::TypeBuilder<SceneSettings>& t);
  // The scene's controller: the one found last while it lives, else the first on an active
  // object of the open scene; none when there is none.
  static orbitkit::Ref<SceneSettings> Instance();

  bool ToggleMainMenu() const { return toggleMainMenu; }
  void ToggleMainMenu(bool value) { toggleMainMenu = value; }
  bool LockMouse() const { return lockMouse; }
  void LockMouse(bool value) { lockMouse = value; }
  bool ShowMouseOnlock() const { return showMouseOnlock; }
  void ShowMouseOnlock(bool value) { showMouseOnlock = value; }
  orbitkit::Ref<orbitkit::GameObject> GUICanvas() const { return guiCanvas; }
  void GUICanvas(orbitkit::Ref<orbitkit::GameObject> value) { guiCanvas = value; }
  orbitkit::Ref<orbitkit::Text> HelpUIText() const { return helpUIText; }
  void HelpUIText(orbitkit::Ref<orbitkit::Text> value) { helpUIText = value; }
  orbitkit::Ref<orbitkit::GameObject> Panel_MainMenu() const { return panel_MainMenu; }
  void Panel_MainMenu(orbitkit::Ref<orbitkit::GameObject> value) { panel_MainMenu = value; }
  orbitkit::Ref<Gun> Fps_GunScript() const { return fps_GunScript; }
  void Fps_GunScript(orbitkit::Ref<Gun> value) { fps_GunScript = value; }
  orbitkit::Ref<orbitkit::FirstPersonController> FirstPersonController() const {
    return firstPersonController;
  }
  void FirstPersonController(orbitkit::Ref<orbitkit::FirstPersonController> value) {
    firstPersonController = value;
  }
  bool ToggleVrell() const { return toggleVrell; }
  void ToggleVrell(bool value) { toggleVrell = value; }
  bool ToggleGUI() const { return toggleGUI; }
  void ToggleGUI(bool value) { toggleGUI = value; }

  void ToggleVrellLines();
  void ToggleGUILayout();
  void LoadScene(const std::string& sceneName);

  void OnFrame() override;

 private:
  void ReadKeys();
  void ShowMenuState();

  static inline orbitkit::Ref<SceneSettings> _instance;

  bool toggleMainMenu = false;
  bool lockMouse = false;
  bool showMouseOnlock = true;
  orbitkit::Ref<orbitkit::GameObject> guiCanvas;
  orbitkit::Ref<orbitkit::Text> helpUIText;
  orbitkit::Ref<orbitkit::GameObject> panel_MainMenu;
  orbitkit::Ref<Gun> fps_GunScript;
  orbitkit::Ref<orbitkit::FirstPersonController> firstPersonController;
  // Run-time state.
  bool toggleVrell = false;
  bool toggleGUI = true;
  orbitkit::demo::MissingPieces missing;
};

class DemoManager final : public orbitkit::Behaviour {
 public:
  static constexpr const char* mainSceneName = "_MainMenu";

  static void Describe(orbitkit::TypeBuilder<DemoManager>& t);
  static orbitkit::Ref<DemoManager> Instance() { return instance; }

  bool ToggleVrell() const { return toggleVrell; }

  void Restart();
  void GoBack();
  void Load(const std::string& sceneName);
  void ToggleVrellLines();

  void OnWake() override { instance = this; }

 private:
  static inline orbitkit::Ref<DemoManager> instance;
  bool toggleVrell = false;  // run-time state
};

class SceneTimeScale final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<SceneTimeScale>& t);

  float CustomeTime() const { return customeTime; }
  void CustomeTime(float value) { customeTime = value; }

  void OnFrame() override;

 private:
  float customeTime = 1.0f;  // the inspector offers 0..1
};

}  // namespace Vrellmoor
