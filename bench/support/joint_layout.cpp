/*
 * Lays out ball positions and the index pairs that join them, as one chain or as separate pairs.
 */
#include "bench/support/joint_layout.hpp"

#include "bench/support/layout.hpp"

namespace orbitkit::bench {

JointLayout MakeJointLayout(JointShape shape, int joints) {
  JointLayout layout;
  if (shape == JointShape::Chain) {
    for (int i = 0; i <= joints; ++i)
      layout.positions.emplace_back(kSpacing * static_cast<float>(i), 0.0f, 0.0f);
    for (int i = 1; i <= joints; ++i)
      layout.joints.emplace_back(i, i - 1);
    return layout;
  }
  // Two joints give balls at x = 0, 1.5, 3 and 4.5, joined as (1, 0) and (3, 2).
  for (int k = 0; k < joints; ++k) {
    const float x = 2.0f * kSpacing * static_cast<float>(k);
    layout.positions.emplace_back(x, 0.0f, 0.0f);
    layout.positions.emplace_back(x + kSpacing, 0.0f, 0.0f);
    layout.joints.emplace_back(2 * k + 1, 2 * k);
  }
  return layout;
}

}  // namespace orbitkit::bench
