#pragma once
// The joint benchmarks' constraints on Bullet and Box2D called directly: what a user writing the
// same joints against the engines would step. The constraints are set as the platform sets them
// (a 6-axis spring constraint for the 3D hinge, the same limit stiffness), so that the two
// worlds solve the same problem.

#include <memory>

#include "bench/support/joint_layout.hpp"

namespace orbitkit::bench {

class RawJoints3D {
 public:
  RawJoints3D(const JointLayout& layout, JointShape shape);
  ~RawJoints3D();
  RawJoints3D(const RawJoints3D&) = delete;
  RawJoints3D& operator=(const RawJoints3D&) = delete;
  void Step();

 private:
  struct World;
  std::unique_ptr<World> world_;
};

class RawJoints2D {
 public:
  RawJoints2D(const JointLayout& layout, JointShape shape);
  ~RawJoints2D();
  RawJoints2D(const RawJoints2D&) = delete;
  RawJoints2D& operator=(const RawJoints2D&) = delete;
  void Step();

 private:
  struct World;
  std::unique_ptr<World> world_;
};

}  // namespace orbitkit::bench
