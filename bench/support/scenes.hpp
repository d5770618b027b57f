#pragma once
// Platform scenes of the benchmarks, built from the shared layouts: one dynamic ball (sphere or
// circle collider of radius 0.5 with a body of mass 1, gravity off) at each position. Queries
// and fields run against Engine::Current(), the scene's engine.
//
// With `drifting`, every body moves at 1 m/s along +x: all keep moving together, so none falls
// asleep and none touches another (the load of a world step a field keeps awake).

#include <vector>

#include "bench/support/fixture.hpp"
#include "bench/support/layout.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::bench {

class PlatformScene3D final : public Fixture {
 public:
  PlatformScene3D(int inside, int outside, bool drifting = false);

  Engine engine;
  Layout3D layout;
  std::vector<Ref<Rigidbody>> bodies;  // in layout order
  Scene& GetScene() { return engine.ActiveScene(); }
};

class PlatformScene2D final : public Fixture {
 public:
  PlatformScene2D(int inside, int outside, bool drifting = false);

  Engine engine;
  Layout2D layout;
  std::vector<Ref<Rigidbody2D>> bodies;  // in layout order
  Scene& GetScene() { return engine.ActiveScene(); }
};

}  // namespace orbitkit::bench
