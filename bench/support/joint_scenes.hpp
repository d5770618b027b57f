#pragma once
// The joint benchmarks' scenes: the platform's bodies and joint components of a JointLayout, and
// beside them (alive together, so that a case can time one against the other in alternating
// batches) the same constraints on the raw engine.

#include <vector>

#include "bench/engines/raw_joints.hpp"
#include "bench/support/fixture.hpp"
#include "bench/support/joint_layout.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::bench {

class JointScene3D final : public Fixture {
 public:
  // `breakable`: every joint gets finite break limits that are never reached.
  JointScene3D(int shape, int joints, bool breakable);
  void Step() { engine.RunFrames(1, 0.02); }

  Engine engine;
  JointLayout layout;
  RawJoints3D raw;
};

class JointScene2D final : public Fixture {
 public:
  JointScene2D(int shape, int joints, bool breakable);
  void Step() { engine.RunFrames(1, 0.02); }

  Engine engine;
  JointLayout layout;
  RawJoints2D raw;
};

}  // namespace orbitkit::bench
