#include "demo/gravity/spawn.hpp"

#include <fmt/format.h>

#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/scene.hpp"

namespace Vrellmoor {

void Spawn::Describe(orbitkit::TypeBuilder<Spawn>& t) {
  t.Name("Vrellmoor.Spawn");
  t.Field("spawnObject", &Spawn::spawnObject);
  t.Field("maxObjects", &Spawn::maxObjects);
  t.Field("lastSpawned", &Spawn::lastSpawned);
  t.Setter("SpawnObject", &Spawn::spawnObject);
  t.Setter("MaxObjects", &Spawn::maxObjects);
  t.Setter("LastSpawned", &Spawn::lastSpawned);
  t.Operation("SetupSpawnPool", &Spawn::SetupSpawnPool);
  t.Operation("Spawning", &Spawn::Spawning);
}

void Spawn::SetupSpawnPool() {
  if (!spawnObject) return;
  orbitkit::Scene& scene = GetScene();
  for (const GameObjectRef& copy : spawnedObjects)
    if (copy) scene.Destroy(*copy);
  spawnedObjects.clear();
  orbitkit::GameObject& parent =
      scene.CreateGameObject(fmt::format("Spawn-Pool: {}", spawnObject->Name()));
  spawnObjectParent = parent;
  std::int32_t count = maxObjects;
  if (count > kMaxPoolSize) {
    missing.Report(*this, fmt::format("maxObjects {} is more than a pool holds ({})", maxObjects,
                                      kMaxPoolSize));
    count = kMaxPoolSize;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    orbitkit::GameObject& copy = scene.Instantiate(*spawnObject);
    copy.GetTransform().SetParent(&parent.GetTransform(), false);
    copy.SetActive(false);
    spawnedObjects.emplace_back(copy);
  }
}

void Spawn::Spawning() {
  if (spawnedObjects.empty()) return;
  if (index < 0 || static_cast<std::size_t>(index) >= spawnedObjects.size()) index = 0;
  const GameObjectRef copy = spawnedObjects[static_cast<std::size_t>(index)];
  ++index;
  if (!copy) {
    missing.Report(*this, "a copy of the pool was destroyed");
    return;
  }
  copy->SetActive(true);
  const orbitkit::Transform& own = GetTransform();
  copy->GetTransform().SetPositionAndRotation(own.Position(), own.Rotation());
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
