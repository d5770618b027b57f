/*
 * Drives one gravity field from the fire buttons according to the gun's current mode, and switches
 * that mode from icons. A frame looks up the field and sends it down one of two paths: the gravity
 * gun writes the held button's power straight into the field, while the launcher gives the field a
 * fixed power and puts the button's power into a bullet taken from a pool. Both paths end by
 * telling the animator whether the gun is shooting. The late frame and the disable step rely on
 * the companion and animator found on the first frame.
 */
#include "demo/gravity/gun.hpp"

#include "demo/gravity/scene_settings.hpp"
#include "demo/icon_tint.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene.hpp"

namespace Vrellmoor {

using orbitkit::ForceApplyMode;
using orbitkit::Input;
using orbitkit::Ref;

void Gun::Describe(orbitkit::TypeBuilder<Gun>& t) {
  t.Name("Gun");
  t.Field("vrellForcePower", &Gun::vrellForcePower);
  t.Field("vrellGameObject", &Gun::vrellGameObject);
  t.Field("gunLazerObject", &Gun::gunLazerObject);
  t.Field("spawnPosBullet", &Gun::spawnPosBullet);
  t.Field("spawnNegBullet", &Gun::spawnNegBullet);
  t.Field("spawnPosBulletTor", &Gun::spawnPosBulletTor);
  t.Field("spawnNegBulletTor", &Gun::spawnNegBulletTor);
  t.Field("gunType", &Gun::gunType);
  t.Setter("VrellForcePower", &Gun::vrellForcePower);
  t.Setter("VrellGameObject", &Gun::vrellGameObject);
  t.Setter("GunLazerObject", &Gun::gunLazerObject);
  t.Setter("SpawnPosBullet", &Gun::spawnPosBullet);
  t.Setter("SpawnNegBullet", &Gun::spawnNegBullet);
  t.Setter("SpawnPosBulletTor", &Gun::spawnPosBulletTor);
  t.Setter("SpawnNegBulletTor", &Gun::spawnNegBulletTor);
  t.Setter("_gunType", &Gun::gunType);
}

void Gun::OnFirstFrame() {
  animator = GetComponent<orbitkit::Animator>();
  // Looked up only once, unlike the field: giving the gun another vrellGameObject later changes
  // the field it drives, but sizeByRaycast stays the companion of the first one.
  if (vrellGameObject) sizeByRaycast = vrellGameObject->GetComponent<Vrell_SizeByRaycast>();
  if (gunLazerObject) gunLazer = GetScene().Instantiate(*gunLazerObject);
}

void Gun::SyncGunSelection() {
  const Ref<Vrell> vrell = vrellGameObject ? vrellGameObject->GetComponent<Vrell>() : nullptr;
  // Without a field the launcher modes stop here as well, so no bullet is handed out and the
  // animator keeps its last value.
  if (!vrell) {
    missing.Report(*this, "no Vrell on vrellGameObject");
    return;
  }
  switch (gunType) {
    case GunType::GravityGunForce:
      SyncGravityGun(*vrell, Vrell::ForceType::Force);
      break;
    case GunType::GravityGunTorque:
      SyncGravityGun(*vrell, Vrell::ForceType::Torque);
      break;
    case GunType::LauncherForce:
      vrell->_shape(Vrell::Shape::Raycast);
      SyncLauncher(*vrell, kLauncherForcePower, spawnPosBullet, spawnNegBullet);
      break;
    // Differs from LauncherForce in power and pools, not in law: SyncLauncher sets
    // ForceType::Force for both.
    case GunType::LauncherTorque:  // the shape stays as it is
      SyncLauncher(*vrell, kLauncherTorquePower, spawnPosBulletTor, spawnNegBulletTor);
      break;
  }
}

void Gun::SyncGravityGun(Vrell& vrell, Vrell::ForceType law) {
  const Input& input = Input::Get();
  vrell._shape(Vrell::Shape::Raycast);
  vrell._forceType(law);
  vrell._forceMode(ForceApplyMode::Force);
  // Starts at 0 so that releasing the buttons stops the push. With the default power of 30,
  // "Fire1" gives 30, "Fire2" gives -30, both together give 30 and neither gives 0.
  float power = 0.0f;
  if (input.GetButton("Fire1"))
    power = vrellForcePower;
  else if (input.GetButton("Fire2"))
    power = -vrellForcePower;
  vrell.ForcePower(power);
  // Follows the power rather than the button, so a vrellForcePower of 0 never shows as shooting.
  SetShooting(power != 0.0f);
  if (sizeByRaycast)
    sizeByRaycast->Enabled(true);
  else
    missing.Report(*this, "no Vrell_SizeByRaycast on vrellGameObject");
}

void Gun::SyncLauncher(Vrell& vrell, float power, const Ref<Spawn>& positive,
                       const Ref<Spawn>& negative) {
  vrell._forceType(Vrell::ForceType::Force);
  vrell._forceMode(ForceApplyMode::Impulse);
  vrell.Size(1.0f);
  // This is the power of the gun's own field; the bullet gets vrellForcePower instead. With the
  // defaults, LauncherForce keeps the gun at 25 and sends out bullets of 30 or -30.
  vrell.ForcePower(power);
  if (sizeByRaycast) {
    sizeByRaycast->Enabled(false);
    // OnLateFrame copies this point, so the laser marker rests at (0, 0, 0) in the launcher modes.
    sizeByRaycast->HitPoint(orbitkit::Vec3f(0.0f));
  } else {
    missing.Report(*this, "no Vrell_SizeByRaycast on vrellGameObject");
  }
  const Input& input = Input::Get();
  bool launched = false;
  // Reacts to the button going down, so holding it launches one bullet, not one per frame. When
  // "Fire1" goes down but its pool is unset or empty, "Fire2" is not tried on that frame.
  if (input.GetButtonDown("Fire1"))
    launched = Launch(positive, vrellForcePower);
  else if (input.GetButtonDown("Fire2"))
    launched = Launch(negative, -vrellForcePower);
  SetShooting(launched);
}

bool Gun::Launch(const Ref<Spawn>& pool, float power) {
  if (!pool) {
    missing.Report(*this, "no bullet pool for this mode");
    return false;
  }
  if (pool->SpawnedObjects().empty()) return false;  // nothing to hand out
  pool->Spawning();
  // Read straight after Spawning, to get the bullet that call handed out. If it turns out to have
  // no field, the spawn has already happened, but the launch still counts as failed.
  const Ref<orbitkit::GameObject> bullet = pool->LastSpawned();
  const Ref<Vrell> field = bullet ? bullet->GetComponent<Vrell>() : nullptr;
  if (!field) {
    missing.Report(*this, "a bullet without a Vrell");
    return false;
  }
  // Written at launch, so a changed vrellForcePower applies from the next bullet on.
  field->ForcePower(power);
  // Optional: without scene settings the line display is left alone and the launch still succeeds.
  if (const Ref<SceneSettings> settings = SceneSettings::Instance())
    field->_drawGravityProperties().DrawGravityForce(settings->ToggleVrell());
  return true;
}

void Gun::SetShooting(bool shooting) {
  if (animator)
    animator->SetBool(kShootingParameter, shooting);
  else
    missing.Report(*this, "no Animator on the gun's object");
}

void Gun::OnLateFrame() {
  if (gunLazer && sizeByRaycast) gunLazer->GetTransform().Position(sizeByRaycast->HitPoint());
}

// A disabled gun gets no more frames to write a power of 0, so a held button's last value would
// stay in the field. The launcher modes return early and leave their fixed power in place.
void Gun::OnDisable() {
  if (!IsGravityGun()) return;
  if (const Ref<Vrell> vrell = vrellGameObject ? vrellGameObject->GetComponent<Vrell>() : nullptr)
    vrell->ForcePower(0.0f);
  if (animator) animator->SetBool(kShootingParameter, false);
}

// --- UI_GunIcon ---------------------------------------------------------------------------------

void UI_GunIcon::Describe(orbitkit::TypeBuilder<UI_GunIcon>& t) {
  t.Name("UI_GunIcon");
  t.Field("gun", &UI_GunIcon::gun);
  t.Field("keyCodeButton", &UI_GunIcon::keyCodeButton);
  t.Field("gunType", &UI_GunIcon::gunType);
  t.Field("icon", &UI_GunIcon::icon);
  t.Field("text", &UI_GunIcon::text);
  t.Setter("_gun", &UI_GunIcon::gun);
  t.Setter("KeyCodeButton", &UI_GunIcon::keyCodeButton);
  t.Setter("_gunType", &UI_GunIcon::gunType);
  t.Setter("Icon", &UI_GunIcon::icon);
  t.Setter("Text", &UI_GunIcon::text);
}

void UI_GunIcon::OnFrame() {
  if (!gun) {
    missing.Report(*this, "no gun");
    return;
  }
  // Handled before the tint, so the chosen icon changes colour on the same frame. Icons sharing a
  // gun compare against its one mode, so an icon that ran earlier this frame turns white on its
  // next one; if two keys go down together, the icon that runs last wins.
  if (Input::Get().GetKeyDown(keyCodeButton)) gun->_gunType(gunType);
  const orbitkit::RgbaColor tint = gun->_gunType() == gunType ? selectColor : defaultColor;
  orbitkit::demo::TintIcon(icon, text, tint, missing, *this);
}

}  // namespace Vrellmoor
