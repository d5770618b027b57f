#pragma once
// Quibbledorn.Spawn: the sticky kit's pool of projectiles (copies of a template that carries a
// sticky component), launched in turn from `spawnLocation` with a force, a torque and a spin.
//
// Moments:
//   wake  SetupSpawnPool (demo/spawn_pool.hpp): `maxObjects` switched-off copies under
//         "Spawn-Pool: <template name>".
// Spawning(force, torque, maxAngularVelocity), on the copy in the current slot:
//   1. the slot wraps to the first past the last;
//   2. the copy in the slot after it (the first after the last; with one copy, the same) is
//      switched off;
//   3. the copy is switched on and becomes `lastSpawned`: its enable moments run, so a sticky
//      component on it lets go of all it held before it moves;
//   4. it takes `spawnLocation`'s world position and rotation;
//   5. a 3D body: its Arrow is put in the air (ResetInAir), the angular velocity and the
//      velocity are zeroed, `force` and then `torque` are added as forces (ForceApplyMode Force,
//      acting at the next step) with the body's spin limit set to `maxAngularVelocity` (rad/s)
//      between them;
//   6. a 2D body: its Arrow2D likewise, both velocities zeroed, (force x, force y) added as a
//      force, the angular velocity set to `maxAngularVelocity` (degrees per second: a 2D body has
//      no limit, so it is the starting spin), torque x added as a torque;
//   7. the slot moves on by one.
// A copy with both kinds of body gets both treatments, one with neither only steps 1 to 4 and 7.
// So the pool is a ring: each shot re-uses the oldest copy, and the copy after it is switched off
// one shot before its own re-use.
// Missing pieces: on an empty pool (no template, `maxObjects` 0 or less, not woken yet) or
// without `spawnLocation` nothing is launched, and a copy destroyed from outside is skipped
// (its slot still passes); each says so once.

#include "demo/spawn_pool.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/type_info.hpp"

namespace Quibbledorn {

class Spawn final : public orbitkit::demo::SpawnPool {
 public:
  static void Describe(orbitkit::TypeBuilder<Spawn>& t);

  orbitkit::Ref<orbitkit::Transform> SpawnLocation() const { return spawnLocation; }
  void SpawnLocation(orbitkit::Ref<orbitkit::Transform> value) { spawnLocation = value; }

  void Spawning(orbitkit::Vec3f force, orbitkit::Vec3f torque, float maxAngularVelocity);

 private:
  orbitkit::Ref<orbitkit::Transform> spawnLocation;
};

}  // namespace Quibbledorn
