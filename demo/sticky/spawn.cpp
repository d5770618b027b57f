/*
 * Launches pooled copies in turn. Spawning picks the slot, readies and places the copy, then
 * passes it to Launch once per dimension, where a missing body ends that pass. The index persists
 * between calls and may stand past the end until WrapIndex brings it back.
 */
#include "demo/sticky/spawn.hpp"

#include "demo/sticky/arrow.hpp"
#include "demo/sticky/kit_dims.hpp"

namespace Quibbledorn {

namespace {

using orbitkit::Vec2f;
using orbitkit::Vec3f;

// Steps 5 and 6 of Spawning, for the body of dimension D.
template <class D>
void Launch(orbitkit::GameObject& copy, const Vec3f& force, const Vec3f& torque,
            float maxAngularVelocity) {
  const orbitkit::Ref<typename D::Body> body = copy.GetComponent<typename D::Body>();
  if (!body) return;
  if (const auto arrow = copy.GetComponent<typename D::Arrow>()) arrow->ResetInAir();
  // Chosen at compile time because the 3D calls take vectors where the 2D ones take floats or a
  // Vec2f.
  if constexpr (D::kAxes == 3) {
    body->AngularVelocity(Vec3f(0.0f));
    body->Velocity(Vec3f(0.0f));
    body->AddForce(force, orbitkit::ForceApplyMode::Force);
    body->MaxAngularVelocity(maxAngularVelocity);
    body->AddTorque(torque, orbitkit::ForceApplyMode::Force);
  } else {
    body->AngularVelocity(0.0f);
    body->Velocity(Vec2f(0.0f));
    body->AddForce(Vec2f(force.x, force.y), orbitkit::ForceApplyMode2D::Force);
    body->AngularVelocity(maxAngularVelocity);
    body->AddTorque(torque.x, orbitkit::ForceApplyMode2D::Force);
  }
}

}  // namespace

void Spawn::Describe(orbitkit::TypeBuilder<Spawn>& t) {
  t.Name("Quibbledorn.Spawn");
  t.Field("spawnObject", &Spawn::spawnObject);
  t.Field("spawnLocation", &Spawn::spawnLocation);
  t.Field("maxObjects", &Spawn::maxObjects);
  t.Field("lastSpawned", &Spawn::lastSpawned);
  t.Field("spawnedObjects", &Spawn::spawnedObjects);
  t.Setter("SpawnObject", &Spawn::spawnObject);
  t.Setter("SpawnLocation", &Spawn::spawnLocation);
  t.Setter("MaxObjects", &Spawn::maxObjects);
  t.Setter("LastSpawned", &Spawn::lastSpawned);
  t.Operation("SetupSpawnPool", static_cast<void (Spawn::*)()>(&Spawn::SetupSpawnPool));
}

void Spawn::Spawning(Vec3f force, Vec3f torque, float maxAngularVelocity) {
  if (!WrapIndex()) {
    missing.Report(*this, "the pool is empty: nothing to launch");
    return;
  }
  // Checked before the index moves, so a launch that fails here keeps its slot.
  if (!spawnLocation) {
    missing.Report(*this, "no spawnLocation to launch from");
    return;
  }
  const auto slot = static_cast<std::size_t>(index);
  // Advanced before the copy is checked, so a destroyed copy uses up its turn instead of blocking
  // the pool. In a pool of 3, slot 2 leaves the index at 3 and the next call wraps it to 0.
  ++index;
  // Must come before the copy is switched on: in a pool of one both are the same object, and the
  // reverse order would leave it off.
  if (const GameObjectRef next = Slot(slot + 1)) next->SetActive(false);
  const GameObjectRef copy = Slot(slot);
  if (!copy) {
    missing.Report(*this, "a copy of the pool was destroyed");
    return;
  }
  copy->SetActive(true);
  lastSpawned = copy;
  copy->GetTransform().SetPositionAndRotation(spawnLocation->Position(), spawnLocation->Rotation());
  Launch<Kit3D>(*copy, force, torque, maxAngularVelocity);
  Launch<Kit2D>(*copy, force, torque, maxAngularVelocity);
}

}  // namespace Quibbledorn
