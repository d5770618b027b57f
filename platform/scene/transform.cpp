/*
 * Keeps each transform's pose as local position, rotation and scale, and derives the world matrix
 * and rotation from them through the parent chain. Setters given a world pose convert it into the
 * parent's space, store the local values and then call Changed, which marks the cached world pose
 * of the subtree stale and notifies watchers. Reads rebuild that cache later. Reparenting goes
 * through Detach and Attach, which keep the parent pointer and the sibling lists in agreement.
 */
#include "platform/scene/transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {

void Transform::RebuildCache() const {
  // translate · rotate · scale, written out: every moved body rebuilds its cache each step.
  const glm::mat3 r = glm::mat3_cast(localRotation_);
  glm::mat4 local;
  // glm indexes by column: the first three are the rotated axes times their scale, with w 0, and
  // the last is the translation, with w 1.
  local[0] = glm::vec4(r[0] * localScale_.x, 0.0f);
  local[1] = glm::vec4(r[1] * localScale_.y, 0.0f);
  local[2] = glm::vec4(r[2] * localScale_.z, 0.0f);
  local[3] = glm::vec4(localPosition_, 1.0f);
  if (parent_ != nullptr) {
    localToWorld_ = parent_->LocalToWorldMatrix() * local;
    // Composed apart from the matrix, whose axes carry scale and can be sheared by a non-uniformly
    // scaled parent.
    worldRotation_ = glm::normalize(parent_->Rotation() * localRotation_);
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
  UpdateCache();
  return localToWorld_;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
  // Inverted afresh on each call; needs a non-zero scale on this transform and its ancestors.
  return glm::inverse(LocalToWorldMatrix());
}

void Transform::Changed(std::uint8_t quietBits) {
  // Marks this subtree's cached world poses stale and tells the watchers.
  dirty_ = true;
  // Watchers named in `quietBits` are not told, here or further down: watch bits 0b11 with quiet
  // bits 0b01 notify only 0b10. The walk goes on through transforms that are already stale, since
  // their watchers must hear of every change.
  if (const std::uint8_t bits = watchBits_ & ~quietBits; bits != 0)
    GetScene().NotifyTransformChanged(*this, bits);
  for (Transform* child : children_)
    child->Changed(quietBits);
}

void Transform::Position(const Vec3f& position) {
  // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
  Changed();
}

void Transform::Rotation(const Quatf& rotation) {
  const Quatf r = glm::normalize(rotation);
  // World rotation is parent * local, so the parent's inverse goes on the left; quaternion
  // products do not commute.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * r) : r;
  Changed();
}

void Transform::SetPositionAndRotation(const Vec3f& position, const Quatf& rotation) {
  SetWorldPoseFrom(0, position, rotation);
}

void Transform::SetWorldPoseFrom(std::uint8_t source, const Vec3f& position,
                                 const Quatf& rotation) {
  // Both halves of the pose are stored before the single Changed call, so a watcher never sees the
  // new position with the old rotation.
  const Quatf r = glm::normalize(rotation);
  if (parent_ != nullptr) {
    localPosition_ = parent_->InverseTransformPoint(position);
    localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * r);
  } else {
    localPosition_ = position;
    localRotation_ = r;
  }
  Changed(source);
}

Vec3f Transform::LossyScale() const {
  Vec3f s = localScale_;
  // Multiplies component by component and ignores rotation, so the result is exact only while the
  // axes of the chain line up.
  for (const Transform* p = parent_; p != nullptr; p = p->parent_)
    s *= p->localScale_;
  return s;
}

void Transform::LocalPosition(const Vec3f& position) {
  localPosition_ = position;
  Changed();
}

void Transform::LocalRotation(const Quatf& rotation) {
  localRotation_ = glm::normalize(rotation);
  Changed();
}

void Transform::LocalScale(const Vec3f& scale) {
  localScale_ = scale;
  Changed();
}

void Transform::Forward(const Vec3f& direction) {
  Rotation(LookRotation(direction, kUp));
}
void Transform::Right(const Vec3f& direction) {
  // The turn is applied on top of the present rotation, whereas Forward replaces the rotation
  // outright.
  Rotation(FromToRotation(Right(), direction) * Rotation());
}
void Transform::Up(const Vec3f& direction) {
  Rotation(FromToRotation(Up(), direction) * Rotation());
}

Transform& Transform::GetChild(std::size_t index) const {
  return *children_.at(index);
}

std::size_t Transform::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : GetScene().RootList();
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                  siblings.begin());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at the transform itself, which counts as its own child; SetParent relies on this to
  // refuse a transform as its own parent.
  for (const Transform* t = this; t != nullptr; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_ != nullptr)
    t = t->parent_;
  return *t;
}

void Transform::Detach() {
  NoteStructureChange();
  auto& siblings = parent_ ? parent_->children_ : GetScene().RootList();
  // From the end: objects are mostly taken apart newest first (a scene's teardown), which is
  // then constant time per object.
  const auto at = std::find(siblings.rbegin(), siblings.rend(), this);
  // A reverse iterator's base is one past its element, so next(at).base() is the element itself:
  // for b in [a, b, c], at.base() is c.
  if (at != siblings.rend()) siblings.erase(std::next(at).base());
  parent_ = nullptr;
}

void Transform::Attach(Transform* parent, std::size_t index) {
  NoteStructureChange();
  parent_ = parent;
  auto& siblings = parent_ ? parent_->children_ : GetScene().RootList();
  // Any index past the end appends, which is how SetParent uses -1.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("Cannot make '{}' a child of its own descendant '{}'", GetGameObject().Name(),
               parent->GetGameObject().Name());
    return;
  }
  // Taken before Detach, which clears the parent pointer that LossyScale walks.
  const Vec3f position = Position();
  const Quatf rotation = Rotation();
  const Vec3f scale = LossyScale();
  Detach();
  Attach(parent, static_cast<std::size_t>(-1));
  if (worldPositionStays) {
    if (parent_ != nullptr) {
      localPosition_ = parent_->InverseTransformPoint(position);
      localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * rotation);
      const Vec3f ps = parent_->LossyScale();
      // World scale 6 under a parent of scale 3 becomes local 2; a zero parent axis gives 0
      // instead of a division by zero.
      localScale_ = Vec3f(ps.x != 0 ? scale.x / ps.x : 0.0f, ps.y != 0 ? scale.y / ps.y : 0.0f,
                          ps.z != 0 ? scale.z / ps.z : 0.0f);
    } else {
      localPosition_ = position;
      localRotation_ = rotation;
      localScale_ = scale;
    }
  }
  // Needed even when the local values were kept, because a new parent changes the world pose.
  Changed();
  Scene& scene = GetScene();
  scene.OrderChanged();
  scene.UpdateActivity(GetGameObject());
}

Vec3f Transform::TransformPoint(const Vec3f& local) const {
  return Vec3f(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}
Vec3f Transform::InverseTransformPoint(const Vec3f& world) const {
  return Vec3f(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}
Vec3f Transform::TransformDirection(const Vec3f& local) const {
  return Rotation() * local;
}
Vec3f Transform::InverseTransformDirection(const Vec3f& world) const {
  return glm::inverse(Rotation()) * world;
}
Vec3f Transform::TransformVector(const Vec3f& local) const {
  // With w 0 the translation drops out but scale still applies; TransformDirection only rotates.
  return Vec3f(LocalToWorldMatrix() * glm::vec4(local, 0.0f));
}
Vec3f Transform::InverseTransformVector(const Vec3f& world) const {
  return Vec3f(WorldToLocalMatrix() * glm::vec4(world, 0.0f));
}

void Transform::Translate(const Vec3f& translation, Space relativeTo) {
  // Self follows the transform's own axes but ignores its scale, so distances stay in world units.
  Position(Position() + (relativeTo == Space::Self ? Rotation() * translation : translation));
}

void Transform::Rotate(const Vec3f& eulerDegrees, Space relativeTo) {
  const Quatf q = FromEulerDegrees(eulerDegrees);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    LocalRotation(localRotation_ * q);
  else
    Rotation(q * Rotation());
}

void Transform::Rotate(const Vec3f& axis, float degrees, Space relativeTo) {
  const Quatf q = AngleAxis(degrees, axis);
  if (relativeTo == Space::Self)
    LocalRotation(localRotation_ * q);
  else
    Rotation(q * Rotation());
}

void Transform::RotateAround(const Vec3f& point, const Vec3f& axis, float degrees) {
  const Quatf q = AngleAxis(degrees, axis);
  // The offset and the orientation turn together: x = 2 turned 180 degrees about a vertical axis
  // through x = 1 lands at x = 0, facing the other way.
  SetPositionAndRotation(point + q * (Position() - point), q * Rotation());
}

void Transform::LookAt(const Vec3f& worldPoint, const Vec3f& up) {
  const Vec3f d = worldPoint - Position();
  // A point at the transform's own position gives no direction, so the rotation is left alone.
  if (glm::length(d) > 0.0f) Rotation(LookRotation(d, up));
}

}  // namespace orbitkit
