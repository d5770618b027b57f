#pragma once
// World steps on Bullet and Box2D called directly, made beside a platform scene of the same
// bodies so that a case can time the two in alternating batches: what a user building the same
// world against the engine would step.
//   RawDrift3D / RawDrift2D: the drifting balls of the series' step cases (BM_Bullet_Step and
//     BM_Box2D_Step step them alone).
//   RawPile3D / RawPile2D: the pile benchmarks' bodies, set as the platform sets them (mass 1,
//     friction and bounciness of the platform's defaults as the engine combines them, the
//     platform's sleep thresholds and angular drag), so that the two worlds solve the same
//     problem.

#include <memory>
#include <vector>

#include "bench/support/layout.hpp"
#include "bench/support/pile_layout.hpp"

namespace orbitkit::bench {

class RawDrift3D {
 public:
  explicit RawDrift3D(const Layout3D& layout);
  ~RawDrift3D();
  RawDrift3D(const RawDrift3D&) = delete;
  RawDrift3D& operator=(const RawDrift3D&) = delete;
  void Step();

 private:
  struct World;
  std::unique_ptr<World> world_;
};

class RawDrift2D {
 public:
  explicit RawDrift2D(const Layout2D& layout);
  ~RawDrift2D();
  RawDrift2D(const RawDrift2D&) = delete;
  RawDrift2D& operator=(const RawDrift2D&) = delete;
  void Step();

 private:
  struct World;
  std::unique_ptr<World> world_;
};

class RawPile3D {
 public:
  explicit RawPile3D(const std::vector<PileBody>& pile);
  ~RawPile3D();
  RawPile3D(const RawPile3D&) = delete;
  RawPile3D& operator=(const RawPile3D&) = delete;
  void Step();
  // Contact manifolds with at least one point after the last step.
  int TouchingPairs() const;

 private:
  struct World;
  std::unique_ptr<World> world_;
};

class RawPile2D {
 public:
  explicit RawPile2D(const std::vector<PileBody>& pile);
  ~RawPile2D();
  RawPile2D(const RawPile2D&) = delete;
  RawPile2D& operator=(const RawPile2D&) = delete;
  void Step();
  int TouchingPairs() const;

 private:
  struct World;
  std::unique_ptr<World> world_;
};

}  // namespace orbitkit::bench
