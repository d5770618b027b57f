/*
 * Builds the pool and keeps the hand-out slot in range. Set-up may run again: it replaces the
 * copies, and WrapIndex later brings a slot left over from a larger pool back to 0.
 */
#include "demo/spawn_pool.hpp"

#include <fmt/format.h>

#include "platform/scene/scene.hpp"

namespace orbitkit::demo {

void SpawnPool::SetupSpawnPool() {
  if (!spawnObject) return;
  Scene& scene = GetScene();
  // A copy destroyed elsewhere leaves an unset reference in the list.
  for (const GameObjectRef& copy : spawnedObjects)
    if (copy) scene.Destroy(*copy);
  spawnedObjects.clear();
  GameObject& parent = scene.CreateGameObject(fmt::format("Spawn-Pool: {}", spawnObject->Name()));
  spawnObjectParent = parent;
  std::int32_t count = maxObjects;
  if (count > kMaxPoolSize) {
    missing.Report(*this, fmt::format("maxObjects {} is more than a pool holds ({})", maxObjects,
                                      kMaxPoolSize));
    count = kMaxPoolSize;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    GameObject& copy = scene.Instantiate(*spawnObject);
    copy.GetTransform().SetParent(&parent.GetTransform(), false);
    copy.SetActive(false);
    spawnedObjects.emplace_back(copy);
  }
}

bool SpawnPool::WrapIndex() {
  if (spawnedObjects.empty()) return false;
  // With 25 copies 24 stays, while 25 or -1 becomes 0.
  if (index < 0 || static_cast<std::size_t>(index) >= spawnedObjects.size()) index = 0;
  return true;
}

}  // namespace orbitkit::demo
