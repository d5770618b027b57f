#pragma once
// Vrellmoor.Spawn: a pool of `maxObjects` switched-off copies of a template (bullets), handed
// out in turn at the spawner's own pose.
//
// Moments:
//   wake  SetupSpawnPool.
// SetupSpawnPool: without a template, nothing. Otherwise the copies of the last pool are
// destroyed (its parent object stays), and a new empty object "Spawn-Pool: <template name>"
// becomes the parent of `maxObjects` new copies, each parented keeping its local placement and
// switched off. A size of 0 or less gives an empty pool. The hand-out position is not reset.
// Spawning: wraps to the first copy past the last, switches the copy on (its enable moments run
// there, at its old place), moves it to the spawner's world position and rotation, zeroes its
// 3D body's angular velocity and velocity (a 2D body's likewise), makes it `lastSpawned` and
// moves on by one. When it wraps, the oldest copy is taken back even if it is still in play;
// the pool never switches a copy off itself. On an empty pool (never built, no template, size
// 0) Spawning does nothing; a copy destroyed from outside is skipped with an error, once. A pool
// holds at most kMaxPoolSize copies: a larger `maxObjects` (a slip in a scene file) builds that
// many, with an error, rather than filling the memory.

#include <cstdint>
#include <vector>

#include "demo/kit_log.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

class Spawn final : public orbitkit::Behaviour {
 public:
  using GameObjectRef = orbitkit::Ref<orbitkit::GameObject>;
  static constexpr std::int32_t kMaxPoolSize = 10000;
  static void Describe(orbitkit::TypeBuilder<Spawn>& t);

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
  void Spawning();

  void OnWake() override { SetupSpawnPool(); }

 private:
  GameObjectRef spawnObject;
  std::int32_t maxObjects = 25;
  GameObjectRef lastSpawned;
  // Run-time state.
  std::vector<GameObjectRef> spawnedObjects;
  GameObjectRef spawnObjectParent;
  std::int32_t index = 0;
  orbitkit::demo::MissingPieces missing;
};

}  // namespace Vrellmoor
