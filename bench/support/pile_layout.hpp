#pragma once
// The bodies of the pile benchmarks, shared by the platform and the raw engines so that both
// step the same bodies: `bodies` dynamic bodies of mass 1 on a lattice just above a static
// floor, in layers, every other layer shifted by a third of the spacing so that bodies land on
// the gaps and the layers settle into a pile. Gravity on (9.81 m/s² down). Nearly touching
// from the start, they all touch within the warm-up steps of the scenes (kPileWarmUpSteps).
//   3D: spheres (radius 0.5), cubes (1 m) and capsules (radius 0.35, 1 m tall, along y) in
//       turn; 20 × 20 bodies per layer on a floor of 60 × 60 m (its top at y = 0).
//   2D: circles (radius 0.5) and squares (1 m) in turn; 100 bodies per layer in the x-y plane
//       on a floor 240 m long (its top at y = 0).

#include <vector>

#include "platform/scene/math.hpp"

namespace orbitkit::bench {

enum class PileShape : int { Sphere = 0, Box = 1, Capsule = 2 };

inline constexpr float kPileRadius = 0.5f;          // spheres and circles
inline constexpr float kPileHalfSize = 0.5f;        // cubes and squares
inline constexpr float kPileCapsuleRadius = 0.35f;  // capsules
inline constexpr float kPileCapsuleHeight = 1.0f;   // end caps included
inline constexpr float kPileFloorHalf = 0.5f;       // half the floor's thickness
inline constexpr float kPileFloor3D = 30.0f;        // half the 3D floor's width
inline constexpr float kPileFloor2D = 120.0f;       // half the 2D floor's length
inline constexpr int kPileWarmUpSteps = 50;         // 1 s at the scenes' 0.02 s step
inline constexpr float kPileStep = 0.02f;

struct PileBody {
  Vec3f position{0.0f};  // z is 0 in 2D
  PileShape shape = PileShape::Sphere;
};

std::vector<PileBody> MakePile3D(int bodies);
std::vector<PileBody> MakePile2D(int bodies);

}  // namespace orbitkit::bench
