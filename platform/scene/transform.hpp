#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
//
// Every GameObject has exactly one Transform, its first component. Local values are relative to
// the parent; world values are computed through the parents (and cached until something above
// changes). Units: metres; rotations are unit quaternions; Euler angles are degrees in the
// engine's convention (Z, then X, then Y; see math.hpp). Forward is +Z, right +X, up +Y.

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

enum class Space { Self, World };

class Transform final : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& t) { t.Name("Transform"); }

  // World pose (cached: read in hot loops, so the cached case is inline; a root object's is its
  // local pose, read without the cache).
  Vec3f Position() const {
    if (parent_ == nullptr) return localPosition_;
    UpdateCache();
    return Vec3f(localToWorld_[3]);
  }
  void Position(const Vec3f& position);
  Quatf Rotation() const {
    if (parent_ == nullptr) return localRotation_;
    UpdateCache();
    return worldRotation_;
  }
  void Rotation(const Quatf& rotation);
  void SetPositionAndRotation(const Vec3f& position, const Quatf& rotation);
  Vec3f EulerAngles() const { return ToEulerDegrees(Rotation()); }
  void EulerAngles(const Vec3f& degrees) { Rotation(FromEulerDegrees(degrees)); }
  // World scale, exact for unrotated or uniformly scaled parents.
  Vec3f LossyScale() const;

  // Local pose, relative to the parent (the world pose for a root object).
  Vec3f LocalPosition() const { return localPosition_; }
  void LocalPosition(const Vec3f& position);
  Quatf LocalRotation() const { return localRotation_; }
  void LocalRotation(const Quatf& rotation);
  Vec3f LocalEulerAngles() const { return ToEulerDegrees(localRotation_); }
  void LocalEulerAngles(const Vec3f& degrees) { LocalRotation(FromEulerDegrees(degrees)); }
  Vec3f LocalScale() const { return localScale_; }
  void LocalScale(const Vec3f& scale);

  // Axes: the world rotation applied to the unit axes.
  Vec3f Forward() const { return Rotation() * kForward; }
  Vec3f Right() const { return Rotation() * kRight; }
  Vec3f Up() const { return Rotation() * kUp; }
  // Turns the object so that its forward axis points along `direction` (world up as hint).
  void Forward(const Vec3f& direction);
  // Turns the object by the shortest rotation that takes its right axis onto `direction`.
  void Right(const Vec3f& direction);
  void Up(const Vec3f& direction);

  // Hierarchy. Parent() is nullptr at the root.
  Transform* Parent() const { return parent_; }
  // Moves under `parent` (nullptr: to the root). With `worldPositionStays` the world position,
  // rotation and scale are kept; without it the local values are kept (so the object takes the
  // parent's pose). Making an object its own ancestor is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const;
  std::size_t SiblingIndex() const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  Transform& Root();

  // Conversions between local and world space.
  Vec3f TransformPoint(const Vec3f& local) const;  // position, rotation and scale
  Vec3f InverseTransformPoint(const Vec3f& world) const;
  Vec3f TransformDirection(const Vec3f& local) const;  // rotation only
  Vec3f InverseTransformDirection(const Vec3f& world) const;
  Vec3f TransformVector(const Vec3f& local) const;  // rotation and scale
  Vec3f InverseTransformVector(const Vec3f& world) const;
  const glm::mat4& LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;

  // Motion.
  // Moves by `translation` along the object's own axes (rotation only, no scale) or world axes.
  void Translate(const Vec3f& translation, Space relativeTo = Space::Self);
  // Rotates by Euler angles in degrees about the object's own axes or the world axes.
  void Rotate(const Vec3f& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vec3f& axis, float degrees, Space relativeTo = Space::Self);
  // Orbits `degrees` about the world axis through `point`: position and rotation change.
  void RotateAround(const Vec3f& point, const Vec3f& axis, float degrees);
  void LookAt(const Vec3f& worldPoint, const Vec3f& up = kUp);

  // Change tracking for engine systems (physics): a transform whose watch bits are set reports
  // changes of its world pose to the scene's watcher of each bit (see Scene::SetTransformWatcher).
  std::uint8_t WatchBits() const { return watchBits_; }
  void WatchBits(std::uint8_t bits) { watchBits_ = bits; }
  // Sets the world pose on behalf of the system of `source` bits, which is not told about it.
  void SetWorldPoseFrom(std::uint8_t source, const Vec3f& position, const Quatf& rotation);

 private:
  friend class GameObject;
  friend class Scene;
  void Changed(std::uint8_t quietBits = 0);
  void Attach(Transform* parent, std::size_t index);
  void Detach();
  void UpdateCache() const {
    if (dirty_) RebuildCache();
  }
  void RebuildCache() const;

  Vec3f localPosition_{0.0f};
  Quatf localRotation_{};
  Vec3f localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint8_t watchBits_ = 0;

  mutable bool dirty_ = true;
  mutable glm::mat4 localToWorld_{1.0f};
  mutable Quatf worldRotation_{};
};

}  // namespace orbitkit
