/*
 * A digit key sets `weaponTypes`, SyncGunSelection turns that value into active and inactive tool
 * objects, and each UI_WeaponIcon compares the same value with its own every frame. The icons
 * therefore follow any change of the value, while the tool objects change only when
 * SyncGunSelection runs.
 */
#include "demo/sticky/inventory.hpp"

#include "demo/icon_tint.hpp"
#include "platform/input/input.hpp"

namespace Quibbledorn {

void Inventory::Describe(orbitkit::TypeBuilder<Inventory>& t) {
  t.Name("Inventory");
  t.Field("weaponTypes", &Inventory::weaponTypes);
  t.Field("bow", &Inventory::bow);
  t.Field("axe", &Inventory::axe);
  t.Field("spear", &Inventory::spear);
  t.Field("hands", &Inventory::hands);
  // Bound to the plain member, so it does not go through SyncGunSelection, which is offered as an
  // operation of its own.
  t.Setter("_weaponTypes", &Inventory::weaponTypes);
  t.Setter("Bow", &Inventory::bow);
  t.Setter("Axe", &Inventory::axe);
  t.Setter("Spear", &Inventory::spear);
  t.Setter("Hands", &Inventory::hands);
  t.Operation("SyncGunSelection", &Inventory::SyncGunSelection);
}

void Inventory::OnFrame() {
  constexpr orbitkit::KeyId kDigits[] = {orbitkit::KeyId::Alpha1, orbitkit::KeyId::Alpha2,
                                         orbitkit::KeyId::Alpha3, orbitkit::KeyId::Alpha4};
  const orbitkit::Input& input = orbitkit::Input::Get();
  // `i` is both the key's index and the enum value, so kDigits must keep the order of WeaponTypes:
  // Alpha3 at index 2 gives Spear.
  for (std::int32_t i = 0; i < 4; ++i) {
    if (!input.GetKeyDown(kDigits[i])) continue;
    weaponTypes = static_cast<WeaponTypes>(i);
    SyncGunSelection();
    return;
  }
}

void Inventory::SyncGunSelection() {
  const std::pair<GameObjectRef, WeaponTypes> tools[] = {
      {bow, WeaponTypes::Bow}, {axe, WeaponTypes::Axe}, {spear, WeaponTypes::Spear}};
  // With Axe picked, the comparisons give bow off, axe on, spear off. The three share one report,
  // so two unset tools still give one error.
  for (const auto& [tool, type] : tools) {
    if (tool)
      tool->SetActive(weaponTypes == type);
    else
      missing.Report(*this, "no bow, axe or spear object to switch");
  }
  // Optional, so its absence is not reported.
  if (hands) hands->SetActive(weaponTypes == WeaponTypes::Hands);
}

void UI_WeaponIcon::Describe(orbitkit::TypeBuilder<UI_WeaponIcon>& t) {
  t.Name("UI_WeaponIcon");
  t.Field("defaultColor", &UI_WeaponIcon::defaultColor);
  t.Field("selectColor", &UI_WeaponIcon::selectColor);
  t.Field("inventory", &UI_WeaponIcon::inventory);
  t.Field("weaponTypes", &UI_WeaponIcon::weaponTypes);
  t.Field("icon", &UI_WeaponIcon::icon);
  t.Field("text", &UI_WeaponIcon::text);
  t.Setter("_inventory", &UI_WeaponIcon::inventory);
  t.Setter("_weaponTypes", &UI_WeaponIcon::weaponTypes);
  t.Setter("Icon", &UI_WeaponIcon::icon);
  t.Setter("Text", &UI_WeaponIcon::text);
}

void UI_WeaponIcon::OnFrame() {
  if (!inventory) {
    missing.Report(*this, "no inventory");
    return;
  }
  const orbitkit::RgbaColor tint =
      inventory->_weaponTypes() == weaponTypes ? selectColor : defaultColor;
  orbitkit::demo::TintIcon(icon, text, tint, missing, *this);
}

}  // namespace Quibbledorn
