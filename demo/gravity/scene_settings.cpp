/*
 * Turns key presses and menu button operations into force line display, scene changes and a time
 * scale. Both line toggles end in SetEveryFieldLines, which walks the scene anew on each call and
 * so doesn't reach fields created afterwards. Each controller flips its own flag first and passes
 * on the new value, so neither knows what the other last asked for.
 */
#include "demo/gravity/scene_settings.hpp"

#include "demo/gravity/gun.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/time.hpp"

namespace Vrellmoor {

using orbitkit::Engine;
using orbitkit::Input;
using orbitkit::KeyId;

void SetEveryFieldLines(orbitkit::Scene& scene, bool on) {
  for (const auto& field : scene.FindObjectsOfType<Vrell>())
    field->_drawGravityProperties().DrawGravityForce(on);
  for (const auto& field : scene.FindObjectsOfType<Vrell2D>())
    field->_drawGravityProperties().DrawGravityForce(on);
}

// --- SceneSettings ------------------------------------------------------------------------------

void SceneSettings::Describe(orbitkit::TypeBuilder<SceneSettings>& t) {
  t.Name("Vrellmoor.SceneSettings");
  t.Field("toggleMainMenu", &SceneSettings::toggleMainMenu);
  t.Field("lockMouse", &SceneSettings::lockMouse);
  t.Field("showMouseOnlock", &SceneSettings::showMouseOnlock);
  t.Field("guiCanvas", &SceneSettings::guiCanvas);
  t.Field("helpUIText", &SceneSettings::helpUIText);
  t.Field("panel_MainMenu", &SceneSettings::panel_MainMenu);
  t.Field("fps_GunScript", &SceneSettings::fps_GunScript);
  t.Field("firstPersonController", &SceneSettings::firstPersonController);
  t.Setter("ShowMouseOnlock", &SceneSettings::showMouseOnlock);
  t.Setter("Fps_GunScript", &SceneSettings::fps_GunScript);
  // Writing ToggleVrell changes the flag alone; existing fields keep their lines until
  // ToggleVrellLines runs, and that flips the written value first.
  t.Setter("ToggleVrell", &SceneSettings::toggleVrell);
  t.Operation("ToggleVrellLines", &SceneSettings::ToggleVrellLines);
  DescribeShared(t);
}

void SceneSettings::ToggleVrellLines() {
  toggleVrell = !toggleVrell;
  SetEveryFieldLines(GetScene(), toggleVrell);
}

void SceneSettings::ReadKitKeys() {
  // Reacts to the release of the key, so holding T down flips the lines once instead of every
  // frame.
  if (Input::Get().GetKeyUp(KeyId::T)) ToggleVrellLines();
}

void SceneSettings::SwitchPlayer(bool playing) {
  if (fps_GunScript) fps_GunScript->Enabled(playing);
}

// --- DemoManager --------------------------------------------------------------------------------

void DemoManager::Describe(orbitkit::TypeBuilder<DemoManager>& t) {
  t.Name("DemoManager");
  t.Operation("Restart", &DemoManager::Restart);
  t.Operation("GoBack", &DemoManager::GoBack);
  t.Operation("Load", &DemoManager::Load);
  t.Operation("ToggleVrellLines", &DemoManager::ToggleVrellLines);
}

void DemoManager::Restart() {
  Engine& engine = GetScene().GetEngine();
  engine.LoadScene(engine.ActiveScene().Name());
}

void DemoManager::GoBack() {
  Engine& engine = GetScene().GetEngine();
  if (engine.ActiveScene().Name() == mainSceneName)
    engine.Quit();
  else
    engine.LoadScene(mainSceneName);
}

void DemoManager::Load(const std::string& sceneName) {
  GetScene().GetEngine().LoadScene(sceneName);
}

void DemoManager::ToggleVrellLines() {
  // This flag can disagree with the scene settings' one. If T has turned the lines on while this
  // is still false, the first call makes it true and the lines stay on; the second call turns them
  // off.
  toggleVrell = !toggleVrell;
  SetEveryFieldLines(GetScene(), toggleVrell);
}

// --- SceneTimeScale -----------------------------------------------------------------------------

void SceneTimeScale::Describe(orbitkit::TypeBuilder<SceneTimeScale>& t) {
  t.Name("SceneTimeScale");
  t.Field("customeTime", &SceneTimeScale::customeTime);
  t.Setter("CustomeTime", &SceneTimeScale::customeTime);
}

void SceneTimeScale::OnFrame() {
  // Repeating the write each frame replaces a scale left by the previous scene and lets a value
  // set through CustomeTime take hold at the next frame.
  orbitkit::Time::Get().TimeScale(customeTime);
}

}  // namespace Vrellmoor
