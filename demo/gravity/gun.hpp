#pragma once
// The first-person gun of the gravity demonstrations, and the icons that pick its mode.
//
// Gun: carries one gravity field (the `Vrell` on `vrellGameObject`, beside its size-by-ray
// companion) and sets it up every frame for the active mode:
//
//   mode              shape    law     mode     size  power                    size by ray
//   GravityGunForce   Raycast  Force   Force    -     +P "Fire1" held, else     on
//   GravityGunTorque  Raycast  Torque  Force    -     -P "Fire2" held, else 0   on
//   LauncherForce     Raycast  Force   Impulse  1     25                       off, hit (0,0,0)
//   LauncherTorque    -        Force   Impulse  1     30                       off, hit (0,0,0)
//
// (P = `vrellForcePower`, "-" = not written.) In the gravity-gun modes "Fire1" wins over
// "Fire2", the animator's bool "isShooting" is set to (power != 0) every frame and the laser
// marker follows the companion's hit point. In the launcher modes the gun's own short ray throws
// the bullets: "Fire1" going down hands out a bullet from the positive pool and sets its field's
// power to +P, else "Fire2" going down one from the negative pool with -P (LauncherForce:
// `spawnPosBullet`, `spawnNegBullet`; LauncherTorque: the two torque pools); the bullet's line
// display copies the scene settings' `toggleVrell` when there are scene settings; "isShooting"
// is true on the frames that launch, false on the others. One bullet per frame at most. The gun
// never writes its field's `enable`; other mode values change nothing.
//
// Moments:
//   first frame  finds the animator on its own object and the companion on `vrellGameObject`,
//                and makes its laser marker, a copy of `gunLazerObject`;
//   frame        SyncGunSelection (the field is looked up anew every frame);
//   late frame   the laser marker goes to the companion's hit point;
//   disable      in a gravity-gun mode the field's power goes to 0 and "isShooting" to false,
//                so that a gun switched off while a button is held (the menu opened) stops
//                pushing.
// Missing pieces (no field object or field, no companion, no animator, no pool, an empty pool,
// a bullet without a field) skip the steps that need them, with one error in the log.
//
// UI_GunIcon: when its key goes down, the gun takes its mode; every frame its image and text are
// tinted cyan while the gun is in its mode, white otherwise.

#include <array>
#include <cstdint>

#include "demo/gravity/spawn.hpp"
#include "demo/kit_log.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell_size_by_raycast.hpp"
#include "platform/anim/animator.hpp"
#include "platform/input/key_id.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"
#include "platform/ui/graphics.hpp"

namespace Vrellmoor {

class Gun final : public orbitkit::Behaviour {
 public:
  enum class GunType : std::int32_t {
    GravityGunForce = 0,
    LauncherForce = 1,
    GravityGunTorque = 2,
    LauncherTorque = 3
  };
  static constexpr float kLauncherForcePower = 25.0f;
  static constexpr float kLauncherTorquePower = 30.0f;
  static constexpr const char* kShootingParameter = "isShooting";

  static void Describe(orbitkit::TypeBuilder<Gun>& t);

  float VrellForcePower() const { return vrellForcePower; }
  void VrellForcePower(float value) { vrellForcePower = value; }
  orbitkit::Ref<orbitkit::GameObject> VrellGameObject() const { return vrellGameObject; }
  void VrellGameObject(orbitkit::Ref<orbitkit::GameObject> value) { vrellGameObject = value; }
  orbitkit::Ref<orbitkit::GameObject> GunLazerObject() const { return gunLazerObject; }
  void GunLazerObject(orbitkit::Ref<orbitkit::GameObject> value) { gunLazerObject = value; }
  orbitkit::Ref<Spawn> SpawnPosBullet() const { return spawnPosBullet; }
  void SpawnPosBullet(orbitkit::Ref<Spawn> value) { spawnPosBullet = value; }
  orbitkit::Ref<Spawn> SpawnNegBullet() const { return spawnNegBullet; }
  void SpawnNegBullet(orbitkit::Ref<Spawn> value) { spawnNegBullet = value; }
  orbitkit::Ref<Spawn> SpawnPosBulletTor() const { return spawnPosBulletTor; }
  void SpawnPosBulletTor(orbitkit::Ref<Spawn> value) { spawnPosBulletTor = value; }
  orbitkit::Ref<Spawn> SpawnNegBulletTor() const { return spawnNegBulletTor; }
  void SpawnNegBulletTor(orbitkit::Ref<Spawn> value) { spawnNegBulletTor = value; }
  GunType _gunType() const { return gunType; }
  void _gunType(GunType value) { gunType = value; }
  // The laser marker, from the first frame on.
  orbitkit::Ref<orbitkit::GameObject> GunLazer() const { return gunLazer; }

  void SyncGunSelection();

  void OnFirstFrame() override;
  void OnFrame() override { SyncGunSelection(); }
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  friend constexpr auto EnumEntries(GunType) {
    using E = GunType;
    return std::array{orbitkit::EnumEntry<E>{E::GravityGunForce, "GravityGunForce"},
                      orbitkit::EnumEntry<E>{E::LauncherForce, "LauncherForce"},
                      orbitkit::EnumEntry<E>{E::GravityGunTorque, "GravityGunTorque"},
                      orbitkit::EnumEntry<E>{E::LauncherTorque, "LauncherTorque"}};
  }
  bool IsGravityGun() const {
    return gunType == GunType::GravityGunForce || gunType == GunType::GravityGunTorque;
  }
  void SyncGravityGun(Vrell& vrell, Vrell::ForceType law);
  void SyncLauncher(Vrell& vrell, float power, const orbitkit::Ref<Spawn>& positive,
                    const orbitkit::Ref<Spawn>& negative);
  // Hands out a bullet of `pool` with `power`; false when none was handed out.
  bool Launch(const orbitkit::Ref<Spawn>& pool, float power);
  void SetShooting(bool shooting);

  float vrellForcePower = 30.0f;
  orbitkit::Ref<orbitkit::GameObject> vrellGameObject;
  orbitkit::Ref<orbitkit::GameObject> gunLazerObject;
  orbitkit::Ref<Spawn> spawnPosBullet;
  orbitkit::Ref<Spawn> spawnNegBullet;
  orbitkit::Ref<Spawn> spawnPosBulletTor;
  orbitkit::Ref<Spawn> spawnNegBulletTor;
  GunType gunType = GunType::GravityGunForce;
  // Run-time state.
  orbitkit::Ref<orbitkit::Animator> animator;
  orbitkit::Ref<Vrell_SizeByRaycast> sizeByRaycast;
  orbitkit::Ref<orbitkit::GameObject> gunLazer;
  orbitkit::demo::MissingPieces missing;
};

class UI_GunIcon final : public orbitkit::Behaviour {
 public:
  static constexpr orbitkit::RgbaColor defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr orbitkit::RgbaColor selectColor{0.0f, 1.0f, 1.0f, 1.0f};

  static void Describe(orbitkit::TypeBuilder<UI_GunIcon>& t);

  orbitkit::Ref<Gun> _gun() const { return gun; }
  void _gun(orbitkit::Ref<Gun> value) { gun = value; }
  orbitkit::KeyId KeyCodeButton() const { return keyCodeButton; }
  void KeyCodeButton(orbitkit::KeyId value) { keyCodeButton = value; }
  Gun::GunType _gunType() const { return gunType; }
  void _gunType(Gun::GunType value) { gunType = value; }
  orbitkit::Ref<orbitkit::Image> Icon() const { return icon; }
  void Icon(orbitkit::Ref<orbitkit::Image> value) { icon = value; }
  orbitkit::Ref<orbitkit::Text> Text() const { return text; }
  void Text(orbitkit::Ref<orbitkit::Text> value) { text = value; }

  void OnFrame() override;

 private:
  orbitkit::Ref<Gun> gun;
  orbitkit::KeyId keyCodeButton = orbitkit::KeyId::None;
  Gun::GunType gunType = Gun::GunType::GravityGunForce;
  orbitkit::Ref<orbitkit::Image> icon;
  orbitkit::Ref<orbitkit::Text> text;
  orbitkit::demo::MissingPieces missing;
};

}  // namespace Vrellmoor
