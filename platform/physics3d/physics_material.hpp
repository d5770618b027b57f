#pragma once
// Surface properties shared by colliders: friction and bounciness.
//
// When two colliders touch, each property of the pair is the average of the two colliders'
// values; a collider without a material counts as dynamic friction 0.6, static friction 0.6 and
// bounciness 0 (the defaults of a new material). The simulation uses one friction coefficient
// per contact, the average dynamic friction; static friction is stored for scene data and
// callers. Values are read at every contact, so a change applies from the next step.

#include <cstdint>

#include "platform/scene/scene_system.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class PhysicsMaterial final : public Asset {
 public:
  static void Describe(TypeBuilder<PhysicsMaterial>& t);

  // Friction coefficients, 0 or more (negative values are taken as 0).
  float DynamicFriction() const { return dynamicFriction_; }
  void DynamicFriction(float value);
  float StaticFriction() const { return staticFriction_; }
  void StaticFriction(float value);
  // 0 (no bounce) .. 1 (elastic); values outside are clamped.
  float Bounciness() const { return bounciness_; }
  void Bounciness(float value);

  static constexpr float kDefaultFriction = 0.6f;
  static constexpr float kDefaultBounciness = 0.0f;

  // Moves on with every change of a material's values or of a collider's material: the world
  // keeps each collider's surface for its contacts while it stays (engine use).
  static std::uint64_t Generation() { return generation_; }
  static void NoteChange() { ++generation_; }

 private:
  static inline std::uint64_t generation_ = 0;
  float dynamicFriction_ = kDefaultFriction;
  float staticFriction_ = kDefaultFriction;
  float bounciness_ = kDefaultBounciness;
};

}  // namespace orbitkit
