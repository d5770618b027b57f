#include "demo/gravity/scene_settings.hpp"

#include <string_view>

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
  t.Setter("ToggleMainMenu", &SceneSettings::toggleMainMenu);
  t.Setter("LockMouse", &SceneSettings::lockMouse);
  t.Setter("ShowMouseOnlock", &SceneSettings::showMouseOnlock);
  t.Setter("GUICanvas", &SceneSettings::guiCanvas);
  t.Setter("HelpUIText", &SceneSettings::helpUIText);
  t.Setter("Panel_MainMenu", &SceneSettings::panel_MainMenu);
  t.Setter("Fps_GunScript", &SceneSettings::fps_GunScript);
  t.Setter("FirstPersonController", &SceneSettings::firstPersonController);
  t.Setter("ToggleVrell", &SceneSettings::toggleVrell);
  t.Setter("ToggleGUI", &SceneSettings::toggleGUI);
  t.Operation("ToggleVrellLines", &SceneSettings::ToggleVrellLines);
  t.Operation("ToggleGUILayout", &SceneSettings::ToggleGUILayout);
  t.Operation("LoadScene", &SceneSettings::LoadScene);
}

orbitkit::Ref<SceneSettings> SceneSettings::Instance() {
  if (_instance) return _instance;
  if (Engine* engine = Engine::CurrentOrNull())
    _instance = engine->ActiveScene().FindObjectOfType<SceneSettings>();
  return _instance;
}

void SceneSettings::ToggleVrellLines() {
  toggleVrell = !toggleVrell;
  SetEveryFieldLines(GetScene(), toggleVrell);
}

void SceneSettings::ToggleGUILayout() {
  toggleGUI = !toggleGUI;
  if (guiCanvas)
    guiCanvas->SetActive(toggleGUI);
  else
    missing.Report(*this, "no guiCanvas to show or hide");
}

void SceneSettings::LoadScene(const std::string& sceneName) {
  GetScene().GetEngine().LoadScene(sceneName);
}

void SceneSettings::OnFrame() {
  ReadKeys();
  ShowMenuState();
}

void SceneSettings::ReadKeys() {
  const Input& input = Input::Get();
  if (input.GetKeyUp(KeyId::Escape)) toggleMainMenu = !toggleMainMenu;
  if (input.GetKeyUp(KeyId::R)) {
    Engine& engine = GetScene().GetEngine();
    engine.LoadScene(engine.ActiveScene().Name());
  }
  if (input.GetKeyUp(KeyId::T)) ToggleVrellLines();
  if (input.GetKeyUp(KeyId::Home)) ToggleGUILayout();
}

void SceneSettings::ShowMenuState() {
  // Written only when it changes: the same text every frame, without a copy every frame.
  const std::string_view help = toggleMainMenu ? kHelpMenuOpen : kHelpMenuClosed;
  if (helpUIText && helpUIText->GetText() != help) helpUIText->SetText(std::string(help));
  if (panel_MainMenu) panel_MainMenu->SetActive(toggleMainMenu);
  if (fps_GunScript) fps_GunScript->Enabled(!toggleMainMenu);
  if (firstPersonController) firstPersonController->Enabled(!toggleMainMenu);
  Input& input = Input::Get();
  const bool locked = !toggleMainMenu && lockMouse;
  input.LockState(locked ? orbitkit::CursorLockMode::Locked : orbitkit::CursorLockMode::None);
  input.CursorVisible(locked ? showMouseOnlock : true);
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
  orbitkit::Time::Get().TimeScale(customeTime);
}

}  // namespace Vrellmoor
