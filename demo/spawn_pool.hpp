#pragma once
// SpawnPool: what the kits' spawn pools (Vrellmoor.Spawn, Quibbledorn.Spawn) share: a pool of
// `maxObjects` switched-off copies of a template, built at wake, and the slot the next hand-out
// uses. Each pool adds how it hands a copy out.
//
// SetupSpawnPool (wake): without a template, nothing. Otherwise the copies of the last pool are
// destroyed (its parent object stays), and a new empty object "Spawn-Pool: <template name>"
// becomes the parent of `maxObjects` new copies, each parented keeping its local placement and
// switched off. A size of 0 or less gives an empty pool. The hand-out slot is not reset. A pool
// holds at most kMaxPoolSize copies: a larger `maxObjects` (a slip in a scene file) builds that
// many, with an error, rather than filling the memory.
//
// `spawnedObjects` and `lastSpawned` may be stored, but scenes leave them empty: a stored list
// would be destroyed by the first set-up.

#include <cstdint>
#include <vector>

#include "demo/kit_log.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"

namespace orbitkit::demo {

class SpawnPool : public Behaviour {
 public:
  using GameObjectRef = Ref<GameObject>;
  static constexpr std::int32_t kMaxPoolSize = 10000;

  GameObjectRef SpawnObject() const { return spawnObject; }
  void SpawnObject(GameObjectRef value) { spawnObject = value; }
  std::int32_t MaxObjects() const { return maxObjects; }
  void MaxObjects(std::int32_t value) { maxObjects = value; }
  // The copy handed out last.
  GameObjectRef LastSpawned() const { return lastSpawned; }
  void LastSpawned(GameObjectRef value) { lastSpawned = value; }
  // The pool in creation order.
  const std::vector<GameObjectRef>& SpawnedObjects() const { return spawnedObjects; }
  void SpawnedObjects(std::vector<GameObjectRef> value) { spawnedObjects = std::move(value); }
  GameObjectRef SpawnObjectParent() const { return spawnObjectParent; }

  void SetupSpawnPool();

  void OnWake() override { SetupSpawnPool(); }

 protected:
  // Wraps `index` to the first slot when it is at or past the last; false for an empty pool.
  bool WrapIndex();
  // The copy in `slot` (0 when `slot` is the pool's size); none when it was destroyed.
  GameObjectRef Slot(std::size_t slot) const {
    return spawnedObjects[slot < spawnedObjects.size() ? slot : 0];
  }

  GameObjectRef spawnObject;
  std::int32_t maxObjects = 25;
  GameObjectRef lastSpawned;
  std::vector<GameObjectRef> spawnedObjects;
  // Run-time state.
  GameObjectRef spawnObjectParent;
  std::int32_t index = 0;
  MissingPieces missing;
};

}  // namespace orbitkit::demo
