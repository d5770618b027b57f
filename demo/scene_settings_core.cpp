/*
 * Runs the shared frame of a scene controller: key releases change the flags first, then the flags
 * are written out to the interface, the player and the cursor, so a key takes effect in the frame
 * it is released. Derived controllers join in through the virtual hooks called on the way.
 */
#include "demo/scene_settings_core.hpp"

#include <string_view>

#include "platform/input/input.hpp"

namespace orbitkit::demo {

void SceneSettingsCore::ToggleGUILayout() {
  toggleGUI = !toggleGUI;
  if (guiCanvas)
    guiCanvas->SetActive(toggleGUI);
  else
    missing.Report(*this, "no guiCanvas to show or hide");
}

void SceneSettingsCore::LoadScene(const std::string& sceneName) {
  GetScene().GetEngine().LoadScene(sceneName);
}

void SceneSettingsCore::OnFrame() {
  ReadKeys();
  ShowMenuState();
}

void SceneSettingsCore::ReadKeys() {
  const Input& input = Input::Get();
  if (input.GetKeyUp(KeyId::Escape)) toggleMainMenu = !toggleMainMenu;
  if (input.GetKeyUp(KeyId::R)) {
    Engine& engine = GetScene().GetEngine();
    engine.LoadScene(engine.ActiveScene().Name());
  }
  ReadKitKeys();
  if (input.GetKeyUp(KeyId::Home)) ToggleGUILayout();
}

void SceneSettingsCore::ShowMenuState() {
  // Written only when it changes: the same text every frame, without a copy every frame.
  const std::string_view help = toggleMainMenu ? kHelpMenuOpen : kHelpMenuClosed;
  if (helpUIText && helpUIText->GetText() != help) helpUIText->SetText(std::string(help));
  if (panel_MainMenu) panel_MainMenu->SetActive(toggleMainMenu);
  SwitchPlayer(!toggleMainMenu);
  if (firstPersonController) firstPersonController->Enabled(!toggleMainMenu);
  Input& input = Input::Get();
  // With the menu open this is false whatever `lockMouse` says, so the pointer can reach the menu.
  const bool locked = !toggleMainMenu && lockMouse;
  input.LockState(locked ? CursorLockMode::Locked : CursorLockMode::None);
  input.CursorVisible(locked ? CursorShownWhileLocked() : true);
}

}  // namespace orbitkit::demo
