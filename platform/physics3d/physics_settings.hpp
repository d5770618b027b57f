#pragma once
// Engine-wide 3D physics settings, kept across scene loads: gravity, whether queries hit
// triggers by default, and the layer collision matrix.

#include <array>
#include <cstdint>

#include "platform/scene/engine.hpp"
#include "platform/scene/math.hpp"

namespace orbitkit {

namespace detail3d {
class World;
}

class PhysicsSettings3D final : public EngineService {
 public:
  explicit PhysicsSettings3D(Engine&) { layerMasks_.fill(~0u); }

  // m/s², default (0, -9.81, 0).
  Vec3f Gravity() const { return gravity_; }
  void Gravity(const Vec3f& gravity) { gravity_ = gravity; }
  // What QueryTriggerInteraction::UseGlobal means; default true.
  bool QueriesHitTriggers() const { return queriesHitTriggers_; }
  void QueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // Whether colliders on layers a and b may touch (all pairs by default). Out-of-range layers
  // are refused with an error.
  bool LayersCollide(int a, int b) const {
    return ((layerMasks_[static_cast<std::size_t>(a & 31)] >> (b & 31)) & 1u) != 0;
  }
  void IgnoreLayerCollision(int a, int b, bool ignore);
  // Changes with every matrix change (worlds drop their cached pairs when it moves).
  std::uint64_t MatrixRevision() const { return revision_; }

 private:
  friend class detail3d::World;  // its bodies read the revision through a pointer
  Vec3f gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  std::array<std::uint32_t, 32> layerMasks_{};
  std::uint64_t revision_ = 0;
};

}  // namespace orbitkit
