#pragma once
// The bodies and joints of the joint benchmarks, shared by the platform and the raw engines so
// that both step the same constraints: balls of radius 0.5 m, 1.5 m apart along x (nothing
// touches), every one drifting at 1 m/s along x with gravity off (none falls asleep).
//   Chain: joints + 1 balls in a row, each joined to the one before it by a fixed joint.
//   HingePairs: `joints` pairs 3 m apart, the second ball of each hinged to the first about z.
// In 2D the same, in the plane (a weld chain and revolute pairs).

#include <utility>
#include <vector>

#include "platform/scene/math.hpp"

namespace orbitkit::bench {

enum class JointShape : int { Chain = 0, HingePairs = 1 };

struct JointLayout {
  std::vector<Vec3f> positions;
  std::vector<std::pair<int, int>> joints;  // (the joint's own ball, the ball it connects to)
};

JointLayout MakeJointLayout(JointShape shape, int joints);

// Break limits of the "breakable" cases: finite (checked every step), never reached.
inline constexpr float kUnreachedBreakLimit = 1e9f;

}  // namespace orbitkit::bench
