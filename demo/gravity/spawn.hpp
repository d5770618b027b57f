#pragma once
// Vrellmoor.Spawn: a pool of `maxObjects` switched-off copies of a template (bullets), handed
// out in turn at the spawner's own pose.
//
// Moments:
//   wake  SetupSpawnPool (demo/spawn_pool.hpp).
// Spawning: wraps to the first copy past the last, switches the copy on (its enable moments run
// there, at its old place), moves it to the spawner's world position and rotation, zeroes its
// 3D body's angular velocity and velocity (a 2D body's likewise), makes it `lastSpawned` and
// moves on by one. When it wraps, the oldest copy is taken back even if it is still in play;
// the pool never switches a copy off itself. On an empty pool (never built, no template, size
// 0) Spawning does nothing; a copy destroyed from outside is skipped with an error, once.

#include "demo/spawn_pool.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

class Spawn final : public orbitkit::demo::SpawnPool {
 public:
  static void Describe(orbitkit::TypeBuilder<Spawn>& t);

  void Spawning();
};

}  // namespace Vrellmoor
