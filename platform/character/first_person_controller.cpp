/*
 * Turns the frame's input into a look rotation and a swept capsule move. OnFrame works in a fixed
 * order: cursor keys, look, jump or gravity, slide, then a short probe downwards that sets
 * grounded_ for the next frame's jump. The yaw and pitch are read from the transforms once at
 * wake; after that they are kept here and only written out.
 */
#include "platform/character/first_person_controller.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/input/input.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/time.hpp"

namespace orbitkit {

namespace {
// Casts per Slide call; motion left over after the last one is dropped.
constexpr int kSlides = 3;

// An angle in degrees brought into (-180, 180].
float Signed(float degrees) {
  // Takes off one turn at most, which suits angles in [0, 360): 350 becomes -10 and 180 stays 180.
  return degrees > 180.0f ? degrees - 360.0f : degrees;
}

void SetCursor(bool locked) {
  Input& input = Input::Get();
  input.LockState(locked ? CursorLockMode::Locked : CursorLockMode::None);
  input.CursorVisible(!locked);
}
}  // namespace

void FirstPersonController::Describe(TypeBuilder<FirstPersonController>& t) {
  t.Name("FirstPersonController");
  t.Requires<Rigidbody>();
  t.Requires<CapsuleCollider>();
  t.Field("walkSpeed", &FirstPersonController::walkSpeed_);
  t.Field("runSpeed", &FirstPersonController::runSpeed_);
  t.Field("jumpSpeed", &FirstPersonController::jumpSpeed_);
  t.Field("lookSensitivity", &FirstPersonController::lookSensitivity_);
  t.Field("maxPitch", &FirstPersonController::maxPitch_);
  t.Field("gravityMultiplier", &FirstPersonController::gravityMultiplier_);
  t.Field("slopeLimit", &FirstPersonController::slopeLimit_);
  t.Field("collisionMask", &FirstPersonController::collisionMask_);
  t.Field("lockCursor", &FirstPersonController::lockCursor_);
  // Setters for interface controls (a speed slider) and other bound lists.
  t.Setter("WalkSpeed", &FirstPersonController::walkSpeed_);
  t.Setter("RunSpeed", &FirstPersonController::runSpeed_);
  t.Setter("JumpSpeed", &FirstPersonController::jumpSpeed_);
  t.Setter("LookSensitivity", &FirstPersonController::lookSensitivity_);
  t.Field("cameraTransform", &FirstPersonController::cameraTransform_);
}

void FirstPersonController::OnWake() {
  if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
    body->IsKinematic(true);
    body->UseGravity(false);
  }
  capsule_ = GetComponent<CapsuleCollider>();
  // A camera on this same object is not taken: Look would then overwrite the yaw rotation with the
  // pitch.
  if (!cameraTransform_)
    if (const Ref<Camera> camera = GetGameObject().GetComponentInChildren<Camera>(true))
      if (&camera->GetTransform() != &GetTransform()) cameraTransform_ = &camera->GetTransform();
  yaw_ = GetTransform().EulerAngles().y;
  // Look writes -pitch_ to the camera, so the sign is flipped on reading too: a local x of 350
  // gives a pitch of 10.
  if (cameraTransform_) pitch_ = -Signed(cameraTransform_->LocalEulerAngles().x);
}

void FirstPersonController::OnEnable() {
  if (lockCursor_) SetCursor(true);
}

void FirstPersonController::OnDisable() {
  if (lockCursor_) SetCursor(false);
}

void FirstPersonController::FollowCursorKeys() {
  const Input& input = Input::Get();
  // Read once, before either change, so a frame with both Escape and a click switches the cursor
  // only once.
  const bool locked = input.LockState() == CursorLockMode::Locked;
  if (locked && input.GetKeyDown(KeyId::Escape)) SetCursor(false);
  if (!locked && input.GetMouseButtonDown(0)) SetCursor(true);
}

void FirstPersonController::OnFrame() {
  if (lockCursor_) FollowCursorKeys();
  const Input& input = Input::Get();
  // Looking comes before moving, so that WishVelocity uses this frame's yaw, and before the dt
  // check, so that it works at time scale 0.
  if (input.LockState() == CursorLockMode::Locked && input.MouseDelta() != Vec2f(0.0f))
    Look(input.MouseDelta());
  const float dt = Time::Get().DeltaTime();
  // Written as a negated comparison so that a NaN dt returns as well.
  if (!capsule_ || !(dt > 0.0f)) return;
  // The jump frame moves at the full jumpSpeed_ and gravity starts one frame later: from 5 m/s,
  // with a gravity y of -10 and a dt of 0.02, the next speed is 4.8.
  if (grounded_ && input.GetKeyDown(KeyId::Space)) {
    verticalSpeed_ = jumpSpeed_;
    grounded_ = false;
  } else if (!grounded_) {
    verticalSpeed_ += Physics::Gravity().y * gravityMultiplier_ * dt;
  }
  const Vec3f motion = (WishVelocity() + kUp * verticalSpeed_) * dt;
  Transform& t = GetTransform();
  const Vec3f start = t.Position();
  Vec3f end = Slide(start, motion);
  RayHit3D ground;
  // Must follow Slide, which may have zeroed verticalSpeed_. A rising body skips the probe: 2 ms
  // into a 5 m/s jump it is only 1 cm up, within the 4 cm reach, and would be pulled back down.
  grounded_ = verticalSpeed_ <= 0.0f && Cast(end, -kUp, 2.0f * kSkinWidth, ground) &&
              IsGround(ground.normal);
  // A hit distance of 0.03 lowers the body by 0.01; one of 0.015 raises it by 0.005.
  if (grounded_) {
    verticalSpeed_ = 0.0f;
    // Down slopes and small steps, or a little sunk in: keep the skin to the ground.
    end -= kUp * (ground.distance - kSkinWidth);
  }
  if (end != start) t.Position(end);
}

void FirstPersonController::Look(Vec2f mouseDelta) {
  // Keeps yaw_ within one turn either way, so it doesn't lose precision as turns add up; 370
  // becomes 10.
  yaw_ = std::fmod(yaw_ + mouseDelta.x * lookSensitivity_, 360.0f);
  GetTransform().Rotation(AngleAxis(yaw_, kUp));
  if (!cameraTransform_) return;
  // std::clamp needs its low bound no higher than its high one, which a negative maxPitch_ would
  // break.
  const float limit = std::abs(maxPitch_);
  pitch_ = std::clamp(pitch_ + mouseDelta.y * lookSensitivity_, -limit, limit);
  cameraTransform_->LocalRotation(AngleAxis(-pitch_, kRight));
}

Vec3f FirstPersonController::WishVelocity() const {
  const Input& in = Input::Get();
  // Opposite keys cancel to 0, and a key held together with its alternate counts once.
  const auto axis = [&in](KeyId plus, KeyId plusAlt, KeyId minus, KeyId minusAlt) {
    return (in.GetKey(plus) || in.GetKey(plusAlt) ? 1.0f : 0.0f) -
           (in.GetKey(minus) || in.GetKey(minusAlt) ? 1.0f : 0.0f);
  };
  const float forward = axis(KeyId::W, KeyId::UpArrow, KeyId::S, KeyId::DownArrow);
  const float right = axis(KeyId::D, KeyId::RightArrow, KeyId::A, KeyId::LeftArrow);
  const Quatf heading = AngleAxis(yaw_, kUp);
  Vec3f wish = heading * kForward * forward + heading * kRight * right;
  // Normalizing a zero vector would give NaN.
  if (wish == Vec3f(0.0f)) return wish;
  const float speed = in.GetKey(KeyId::LeftShift) ? runSpeed_ : walkSpeed_;
  return glm::normalize(wish) * speed;
}

// Each pass goes up to the first hit, then takes out of the leftover motion the part along the
// surface normal. On level ground a leftover of (0.3, -0.1, 0) becomes (0.3, 0, 0).
Vec3f FirstPersonController::Slide(Vec3f position, Vec3f motion) {
  for (int i = 0; i < kSlides; ++i) {
    const float length = glm::length(motion);
    if (!(length > 1e-6f)) break;
    const Vec3f direction = motion / length;
    RayHit3D hit;
    // Looks one skin beyond the motion, so a surface just past its end keeps its gap too: with a
    // length of 0.1, a hit at 0.11 gives a travel of 0.09.
    if (!Cast(position, direction, length + kSkinWidth, hit)) {
      position += motion;
      break;
    }
    const float travel = std::clamp(hit.distance - kSkinWidth, 0.0f, length);
    position += direction * travel;
    Vec3f rest = direction * (length - travel);
    if (IsGround(hit.normal) && verticalSpeed_ < 0.0f) verticalSpeed_ = 0.0f;
    if (hit.normal.y < -0.7f && verticalSpeed_ > 0.0f) verticalSpeed_ = 0.0f;  // a ceiling
    rest -= hit.normal * glm::dot(rest, hit.normal);
    motion = rest;
  }
  return position;
}

bool FirstPersonController::Cast(const Vec3f& position, const Vec3f& direction, float distance,
                                 RayHit3D& hit) {
  // A capsule one skin thinner than the collider: resting on a surface is not overlapping it.
  const geometry::Shape shape = capsule_->ShapeAt(position, GetTransform().Rotation());
  // The lower bound keeps the radius positive for a capsule no thicker than the skin.
  const float radius = std::max(shape.radius - kSkinWidth, 0.001f);
  const int count =
      Physics::CapsuleCastNonAlloc(shape.SegmentA(), shape.SegmentB(), radius, direction, hits_,
                                   distance, collisionMask_, QueryTriggerInteraction::Ignore);
  const Transform& self = GetTransform();
  // The first hit that passes the filter wins, so this relies on the hits being listed by
  // distance.
  for (int i = 0; i < count; ++i) {
    const RayHit3D& h = hits_[static_cast<std::size_t>(i)];
    const Collider* c = h.collider.Get();
    // Already overlapping (deeper than the skin): let it move out rather than stick.
    if (c == nullptr || h.distance <= 0.0f || c->GetTransform().IsChildOf(self)) continue;
    hit = h;
    return true;
  }
  return false;
}

bool FirstPersonController::IsGround(const Vec3f& normal) const {
  // The y of a unit normal is the cosine of the slope: a limit of 45 asks for about 0.707, which a
  // 30 degree slope (0.866) meets. The cap of 89 keeps vertical walls from counting as ground.
  return normal.y >= std::cos(std::clamp(slopeLimit_, 0.0f, 89.0f) * kDegToRad);
}

}  // namespace orbitkit
