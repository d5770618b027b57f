#pragma once
// The scene controllers of the gravity demonstrations, and the time scale.
//
// Vrellmoor.SceneSettings (one per demo scene, on an object named "SceneSettings"): the kits'
// scene controller (demo/scene_settings_core.hpp: Escape, R, Home, help text, panel,
// first-person controller, cursor) with the gravity kit's pieces: T (step 3) runs
// ToggleVrellLines; step 7 enables the gun with the controller; a locked cursor stays visible as
// `showMouseOnlock` says. ToggleVrellLines flips `toggleVrell` and gives it to the line-display
// switch of every `Vrell` and then every `Vrell2D` on an active object (fields made later copy
// it themselves: bullets and explosions). `toggleGUI` is run-time state here, not stored.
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

#include "demo/scene_settings_core.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {
class Scene;
}

namespace Vrellmoor {

class Gun;

// Gives `on` to the line-display switch of every 3D and then every 2D field on an active object
// of `scene` (enabled or not).
void SetEveryFieldLines(orbitkit::Scene& scene, bool on);

class SceneSettings final : public orbitkit::demo::SceneSettingsCore {
 public:
  static void Describe(orbitkit::TypeBuilder<SceneSettings>& t);
  // The scene's controller: the one found last while it lives, else the first on an active
  // object of the open scene; none when there is none.
  static orbitkit::Ref<SceneSettings> Instance() { return FindInstance(_instance); }

  bool ShowMouseOnlock() const { return showMouseOnlock; }
  void ShowMouseOnlock(bool value) { showMouseOnlock = value; }
  orbitkit::Ref<Gun> Fps_GunScript() const { return fps_GunScript; }
  void Fps_GunScript(orbitkit::Ref<Gun> value) { fps_GunScript = value; }
  bool ToggleVrell() const { return toggleVrell; }
  void ToggleVrell(bool value) { toggleVrell = value; }

  void ToggleVrellLines();

 private:
  void ReadKitKeys() override;
  void SwitchPlayer(bool playing) override;
  bool CursorShownWhileLocked() const override { return showMouseOnlock; }

  static inline orbitkit::Ref<SceneSettings> _instance;

  bool showMouseOnlock = true;
  orbitkit::Ref<Gun> fps_GunScript;
  bool toggleVrell = false;  // run-time state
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
