/*
 * Reuses the pool's copies in turn: WrapIndex settles which slot is next or stops the call, then
 * the copy is switched on, placed and brought to rest.
 */
#include "demo/gravity/spawn.hpp"

#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace Vrellmoor {

void Spawn::Describe(orbitkit::TypeBuilder<Spawn>& t) {
  t.Name("Vrellmoor.Spawn");
  t.Field("spawnObject", &Spawn::spawnObject);
  t.Field("maxObjects", &Spawn::maxObjects);
  t.Field("lastSpawned", &Spawn::lastSpawned);
  t.Setter("SpawnObject", &Spawn::spawnObject);
  t.Setter("MaxObjects", &Spawn::maxObjects);
  t.Setter("LastSpawned", &Spawn::lastSpawned);
  // The cast picks the SetupSpawnPool that takes no arguments.
  t.Operation("SetupSpawnPool", static_cast<void (Spawn::*)()>(&Spawn::SetupSpawnPool));
  t.Operation("Spawning", &Spawn::Spawning);
}

void Spawn::Spawning() {
  if (!WrapIndex()) return;
  const GameObjectRef copy = Slot(static_cast<std::size_t>(index));
  // Moves on before the check below, so a destroyed copy costs one call and the next call tries
  // the following slot.
  ++index;
  if (!copy) {
    missing.Report(*this, "a copy of the pool was destroyed");
    return;
  }
  copy->SetActive(true);
  const orbitkit::Transform& own = GetTransform();
  copy->GetTransform().SetPositionAndRotation(own.Position(), own.Rotation());
  // A reused copy may still carry the motion of its last use, which would add to whatever launches
  // it now.
  if (const auto body = copy->GetComponent<orbitkit::Rigidbody>()) {
    body->AngularVelocity(orbitkit::Vec3f(0.0f));
    body->Velocity(orbitkit::Vec3f(0.0f));
  }
  if (const auto body = copy->GetComponent<orbitkit::Rigidbody2D>()) {
    body->AngularVelocity(0.0f);
    body->Velocity(orbitkit::Vec2f(0.0f));
  }
  lastSpawned = copy;
}

}  // namespace Vrellmoor
