#pragma once
// The pile benchmarks' scenes: the platform's bodies and colliders of a pile (pile_layout.hpp)
// and beside them (alive together, so that a case can time one against the other in alternating
// batches) the same bodies on the raw engine. Both worlds run the warm-up steps when made.

#include <vector>

#include "bench/engines/raw_steps.hpp"
#include "bench/support/fixture.hpp"
#include "bench/support/pile_layout.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::bench {

class PileScene3D final : public Fixture {
 public:
  explicit PileScene3D(int bodies);
  void Step() { engine.RunFrames(1, kPileStep); }

  Engine engine;
  std::vector<PileBody> pile;
  RawPile3D raw;
};

class PileScene2D final : public Fixture {
 public:
  explicit PileScene2D(int bodies);
  void Step() { engine.RunFrames(1, kPileStep); }

  Engine engine;
  std::vector<PileBody> pile;
  RawPile2D raw;
};

}  // namespace orbitkit::bench
