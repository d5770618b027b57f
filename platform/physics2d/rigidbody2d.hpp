#pragma once
// A 2D rigid body: makes its object take part in the 2D simulation.
//
// The body lives in the plane z = 0 at its object's world x and y; its rotation is the object's
// z Euler angle, in degrees. The object keeps its own z (and its x and y Euler angles) when the
// simulation moves it. Moving the object's transform teleports the body at the next step or
// query. The colliders on the object and on its descendants (up to the next Rigidbody2D down the
// hierarchy) are the body's shapes.
//
// Units: metres, kilograms, seconds; angles in degrees, angular velocity in degrees per second.
// Forces in Force mode accumulate and act at the next simulation step (Δv = F·dt/m over it);
// Impulse mode acts at the next step too, all at once (Δv = J/m), as in 3D: the velocity read
// right after AddForce is still the old one. Torque likewise, through the body's rotational
// inertia, which its colliders decide as soon as they exist (also before the first step).
// Forces on kinematic or static bodies, and on a body out of the world (disabled, or its object
// inactive), do nothing.
//
// Settings that are not finite are refused with an error naming the object and the setting;
// a force or torque that is not finite is ignored, reported once per body.
//
// The body's mass is its own setting (default 1), not taken from the shapes; the shapes decide
// the centre of mass and the rotational inertia (a body without solid shapes rotates like a
// 1 m square of its mass). Trigger colliders add no mass.
//
// Limits from the simulation: a body moves at most 2 m and turns at most 90° per step (100 m/s
// and 4500°/s at the default 0.02 s step). Resting bodies fall asleep; every setter here, a
// force, a teleport or a change of gravity wakes them.

#include "platform/physics2d/physics2d_types.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class PhysicsWorld2D;
namespace detail2d {
struct BodyNode2D;
}

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D BodyType() const { return bodyType; }
  void BodyType(RigidbodyType2D type);
  // Kilograms, more than 0 (smaller values are taken as 0.0001, larger than limits::kMaxMass as
  // that).
  float Mass() const { return mass; }
  void Mass(float kilograms);
  // Multiplies the world's 2D gravity for this body (0: no gravity; negative: upwards).
  float GravityScale() const { return gravityScale; }
  void GravityScale(float scale);

  // Linear velocity in m/s.
  Vec2f Velocity() const;
  void Velocity(Vec2f velocity);
  // Degrees per second, counter-clockwise seen from -z (the usual 2D view) being positive.
  float AngularVelocity() const;
  void AngularVelocity(float degreesPerSecond);

  // The body's position (its object's x and y) and rotation in degrees, as the simulation has
  // them. The rotation is not wrapped: a body that turned twice reads 720. Out of the world:
  // the object's own values.
  Vec2f Position() const;
  float Rotation() const;

  // Moves the body to `position` (turns it to `degrees`, the shortest way) during the next step,
  // sweeping through what lies between, so a kinematic body pushes what it meets. The body's
  // velocity is kept. A static body, or a move farther than the per-step limits below, is simply
  // placed there. Out of the world: nothing.
  void MovePosition(Vec2f position);
  void MoveRotation(float degrees);

  void AddForce(Vec2f force, ForceApplyMode2D mode = ForceApplyMode2D::Force);
  // A force at a world point: also turns the body when the point is off its centre of mass.
  void AddForceAtPosition(Vec2f force, Vec2f position,
                          ForceApplyMode2D mode = ForceApplyMode2D::Force);
  // N·m (Impulse: N·m·s), counter-clockwise positive.
  void AddTorque(float torque, ForceApplyMode2D mode = ForceApplyMode2D::Force);

  // True while the body takes part in the simulation (enabled and its object active).
  bool IsSimulated() const { return node_ != nullptr; }
  // The world's record of this body while it is in the world (engine use).
  detail2d::BodyNode2D* Node() const { return node_; }
  bool IsAwake() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Rigidbody2D>& t);

 private:
  friend class PhysicsWorld2D;
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1.0f;
  float gravityScale = 1.0f;
  // Kept while the body is out of the world, and given to it when it comes back.
  Vec2f velocity_{0.0f};
  float angularVelocity_ = 0.0f;
  detail2d::BodyNode2D* node_ = nullptr;
  mutable bool warnedForce_ = false;
  bool FiniteForce(bool finite) const { return finite || RefuseForce(); }
  [[gnu::cold, gnu::noinline]] bool RefuseForce() const;  // false, after an error the first time
};

}  // namespace orbitkit
