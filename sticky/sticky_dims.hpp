#pragma once
// The sticky system's two dimensions: one traits struct each, and the two sticky components
// (`Quib` and `Quib2D`) share one core written over them (quib_core.hpp). Sticky3D and Sticky2D
// take the physics kinds from the platform's Dim3D and Dim2D and add what differs between the
// twins beyond those:
//   Quib, ContactReport, ConnectedObjectData, JointType   the component, its contact report, its
//                                    stick record and its joint kinds;
//   kStickMessage, kUnStickMessage   the messages sent to the stuck object;
//   kAnnounceBeforeJoint             the stick is announced right after the offset move, before
//                                    the joint and the record exist (2D), or once the record is
//                                    in the list (3D);
//   kEventListFirst                  a stick's and a release's announcements run the event list
//                                    first, then the static event, then the message (2D), or
//                                    static event, message, event list (3D);
//   kLostWhenHitIsTrigger            a stick is lost when the collider it touched becomes a
//                                    trigger (3D: the record keeps the contact);
//   Point(v)                         a contact point as a 3D point (2D: z = 0);
//   ClosestPoint(point, collider)    the collider's point nearest to `point` (2D: in the plane);
//   Speed(body)                      the length of a body's velocity;
//   IgnoreCollision(a, b, ignore)    stops or restores collisions between two colliders;
//   VelocityLine(name, speed)        the physics step's velocity read-out.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "platform/physics2d/dim2d.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/dim3d.hpp"
#include "platform/physics3d/physics.hpp"
#include "sticky/quib_types.hpp"

namespace Quibbledorn {

class Quib;
class Quib2D;

struct Sticky3D : orbitkit::Dim3D {
  using Quib = Quibbledorn::Quib;
  using ContactReport = orbitkit::ContactReport3D;
  using ConnectedObjectData = Quibbledorn::ConnectedObjectData;
  using JointType = QuibJointType;

  static constexpr std::string_view kStickMessage = "OnStick";
  static constexpr std::string_view kUnStickMessage = "OnUnStick";
  static constexpr bool kAnnounceBeforeJoint = false;
  static constexpr bool kEventListFirst = false;
  static constexpr bool kLostWhenHitIsTrigger = true;

  static orbitkit::Vec3f Point(const orbitkit::Vec3f& p) { return p; }
  static orbitkit::Vec3f ClosestPoint(const orbitkit::Vec3f& point, const Collider& collider) {
    return collider.ClosestPoint(point);
  }
  static float Speed(const Body& body) { return glm::length(body.Velocity()); }
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    orbitkit::Physics::IgnoreCollision(a, b, ignore);
  }
  static std::string VelocityLine(std::string_view name, float speed) {
    return fmt::format("'{}' Velocity: {}", name, speed);
  }
};

struct Sticky2D : orbitkit::Dim2D {
  using Quib = Quibbledorn::Quib2D;
  using ContactReport = orbitkit::ContactReport2D;
  using ConnectedObjectData = ConnectedObjectData2D;
  using JointType = Quib2DJointType;

  static constexpr std::string_view kStickMessage = "OnStick2D";
  static constexpr std::string_view kUnStickMessage = "OnUnStick2D";
  static constexpr bool kAnnounceBeforeJoint = true;
  static constexpr bool kEventListFirst = true;
  static constexpr bool kLostWhenHitIsTrigger = false;

  static orbitkit::Vec3f Point(const orbitkit::Vec2f& p) { return {p.x, p.y, 0.0f}; }
  // The nearest point to `point`'s x and y, with z = 0.
  static orbitkit::Vec3f ClosestPoint(const orbitkit::Vec3f& point, const Collider& collider) {
    return Point(orbitkit::Physics2D::ClosestPoint(orbitkit::Vec2f(point.x, point.y), collider));
  }
  static float Speed(const Body& body) { return glm::length(body.Velocity()); }
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    orbitkit::Physics2D::IgnoreCollision(a, b, ignore);
  }
  static std::string VelocityLine(std::string_view name, float speed) {
    return fmt::format("{}: {}", name, speed);
  }
};

}  // namespace Quibbledorn
