#pragma once
// Inventory and UI_WeaponIcon: the first-person sticky demonstration's four tools (bow, axe,
// spear, bare hands), picked with the number keys, and one tinted interface icon per tool.
//
// Inventory, frame: the main keyboard's digits 1, 2, 3, 4 are looked at in that order; the first
// that went down this frame picks Bow, Axe, Spear or Hands, stored in `weaponTypes`, and
// SyncGunSelection runs. With none, nothing happens: until the first digit the tool objects keep
// the states authored in the scene.
// SyncGunSelection: the tool of `weaponTypes` is switched on and the others off (`hands` only when
// it is set; with Hands and no `hands`, the three are off and nothing is on). An unset bow, axe or
// spear is skipped, with one error. A `weaponTypes` outside 0..3 switches every tool off.
//
// UI_WeaponIcon, frame: the tint is `selectColor` while the inventory's `weaponTypes` is this
// icon's, else `defaultColor`; it is written to `icon` and `text`. Both tints default to
// transparent black, so scenes give their own. Without an inventory the frame is skipped, and an
// unset icon or text is left out; each says so once.

#include <array>
#include <cstdint>

#include "demo/kit_log.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"
#include "platform/ui/graphics.hpp"

namespace Quibbledorn {

class Inventory final : public orbitkit::Behaviour {
 public:
  enum class WeaponTypes : std::int32_t { Bow = 0, Axe = 1, Spear = 2, Hands = 3 };
  using GameObjectRef = orbitkit::Ref<orbitkit::GameObject>;

  static void Describe(orbitkit::TypeBuilder<Inventory>& t);

  WeaponTypes _weaponTypes() const { return weaponTypes; }
  void _weaponTypes(WeaponTypes value) { weaponTypes = value; }
  GameObjectRef Bow() const { return bow; }
  void Bow(GameObjectRef value) { bow = value; }
  GameObjectRef Axe() const { return axe; }
  void Axe(GameObjectRef value) { axe = value; }
  GameObjectRef Spear() const { return spear; }
  void Spear(GameObjectRef value) { spear = value; }
  GameObjectRef Hands() const { return hands; }
  void Hands(GameObjectRef value) { hands = value; }

  void SyncGunSelection();

  void OnFrame() override;

 private:
  friend constexpr auto EnumEntries(WeaponTypes) {
    using W = WeaponTypes;
    return std::array{orbitkit::EnumEntry<W>{W::Bow, "Bow"}, orbitkit::EnumEntry<W>{W::Axe, "Axe"},
                      orbitkit::EnumEntry<W>{W::Spear, "Spear"},
                      orbitkit::EnumEntry<W>{W::Hands, "Hands"}};
  }

  WeaponTypes weaponTypes = WeaponTypes::Bow;
  GameObjectRef bow;
  GameObjectRef axe;
  GameObjectRef spear;
  GameObjectRef hands;
  orbitkit::demo::MissingPieces missing;
};

class UI_WeaponIcon final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<UI_WeaponIcon>& t);

  orbitkit::RgbaColor DefaultColor() const { return defaultColor; }
  void DefaultColor(orbitkit::RgbaColor value) { defaultColor = value; }
  orbitkit::RgbaColor SelectColor() const { return selectColor; }
  void SelectColor(orbitkit::RgbaColor value) { selectColor = value; }
  orbitkit::Ref<Inventory> _inventory() const { return inventory; }
  void _inventory(orbitkit::Ref<Inventory> value) { inventory = value; }
  Inventory::WeaponTypes _weaponTypes() const { return weaponTypes; }
  void _weaponTypes(Inventory::WeaponTypes value) { weaponTypes = value; }
  orbitkit::Ref<orbitkit::Image> Icon() const { return icon; }
  void Icon(orbitkit::Ref<orbitkit::Image> value) { icon = value; }
  orbitkit::Ref<orbitkit::Text> Text() const { return text; }
  void Text(orbitkit::Ref<orbitkit::Text> value) { text = value; }

  void OnFrame() override;

 private:
  orbitkit::RgbaColor defaultColor{0.0f, 0.0f, 0.0f, 0.0f};
  orbitkit::RgbaColor selectColor{0.0f, 0.0f, 0.0f, 0.0f};
  orbitkit::Ref<Inventory> inventory;
  Inventory::WeaponTypes weaponTypes = Inventory::WeaponTypes::Bow;
  orbitkit::Ref<orbitkit::Image> icon;
  orbitkit::Ref<orbitkit::Text> text;
  orbitkit::demo::MissingPieces missing;
};

}  // namespace Quibbledorn
