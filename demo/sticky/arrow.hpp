#pragma once
// Arrow and Arrow2D: a projectile that flies nose first. Beside a sticky component (Quib or
// Quib2D) on a pooled template, it turns the flying copy toward its flight until the copy touches
// something; the sticky component then holds it where it landed.
//
// Moments:
//   first frame            finds the rigid body (3D) or 2D rigid body of its own object;
//   frame, while in air    d = the body's velocity normalised (zero when its length is 0.00001
//                          or less); the nose (3D: forward axis, 2D: right axis) is turned from
//                          where it points toward d by the share angleSpeed x frame delta of the
//                          angle between them (clamped to 0..1; the length changes linearly), 3D
//                          with world up staying up, 2D about the z axis; a zero result keeps the
//                          rotation;
//   contact begin, stay    (3D, or the 2D moments) the projectile is no longer in the air, and
//                          keeps its orientation from then on.
// ResetInAir puts it in the air again (the spawn pool does, at each launch). Without a body of
// its kind it never turns, and says so once.

#include "demo/kit_log.hpp"
#include "demo/sticky/kit_dims.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace Quibbledorn {

template <class D>
class ArrowCore : public orbitkit::Behaviour {
 public:
  // Per second.
  float AngleSpeed() const { return angleSpeed; }
  void AngleSpeed(float value) { angleSpeed = value; }
  bool InAir() const { return inAir; }
  void ResetInAir() { inAir = true; }

  void OnFirstFrame() override { rigid = GetComponent<typename D::Body>(); }
  void OnFrame() override;

 protected:
  template <class T>
  static void DescribeShared(orbitkit::TypeBuilder<T>& t) {
    t.Field("angleSpeed", &ArrowCore::angleSpeed);
    t.Setter("AngleSpeed", &ArrowCore::angleSpeed);
    t.Operation("ResetInAir", static_cast<void (T::*)()>(&T::ResetInAir));
  }
  void Landed() { inAir = false; }

 private:
  float angleSpeed = 10.0f;
  // Run-time state.
  orbitkit::Ref<typename D::Body> rigid;
  bool inAir = true;
  orbitkit::demo::MissingPieces missing;
};

class Arrow final : public ArrowCore<Kit3D> {
 public:
  static void Describe(orbitkit::TypeBuilder<Arrow>& t);

  void OnContactBegin(const orbitkit::ContactReport3D&) override { Landed(); }
  void OnContactStay(const orbitkit::ContactReport3D&) override { Landed(); }
};

class Arrow2D final : public ArrowCore<Kit2D> {
 public:
  static void Describe(orbitkit::TypeBuilder<Arrow2D>& t);

  void OnContactBegin2D(const orbitkit::ContactReport2D&) override { Landed(); }
  void OnContactStay2D(const orbitkit::ContactReport2D&) override { Landed(); }
};

extern template class ArrowCore<Kit3D>;
extern template class ArrowCore<Kit2D>;

}  // namespace Quibbledorn
