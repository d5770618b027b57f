#pragma once
// Vrell_SizeByRaycast: a companion that makes its gravity field reach exactly as far as a ray
// from its object reaches. Every frame it casts a ray along the object's forward axis and sets
// the field's `size` (a box field: each half extent not held by its `dontSizeBoxSize` flag) to
// the distance of the first thing hit plus `offsetRaycast`, or to `maxVrellSize` plus the offset
// when nothing is hit; it also keeps the hit point, which aiming beams read.
//
// Moments:
//   first frame  finds the field on its object and sets its `size` to `maxVrellSize`, whatever
//                its shape (a box field keeps that size: later frames write only its box);
//   frame        casts and writes, every frame, also when nothing changed.
// A hit at distance 0 counts as no hit. The ray sees only `layerMask`'s layers; whether triggers
// stop it is the physics world's global setting. Disabled, the companion leaves the field as last
// written. The field applies the new values from its next physics step.
//
// Written once over the dimension (gravity_dims.hpp): `Vrell_SizeByRaycast` serves the 3D
// field; `Vrell_SizeByRaycast2D` serves the 2D field: its ray runs along the object's right axis
// in the plane, the distance is the plane distance from the object to the hit point, the hit
// point is 2D, and its box has two axes, so there is no `dontSizeBoxSizeZ`.

#include <string>

#include "gravity/gravity_dims.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

template <class D>
class SizeByRaycastCompanion final : public orbitkit::Behaviour {
 public:
  using FieldType = typename D::Field;
  using Point = typename D::Vec;
  static constexpr int kBoxAxes = D::kAxes;

  static void Describe(orbitkit::TypeBuilder<SizeByRaycastCompanion>& t) {
    t.Name("Vrellmoor.Vrell_SizeByRaycast" + std::string(D::kSuffix));
    t.template Requires<FieldType>();
    t.Field("offsetRaycast", &SizeByRaycastCompanion::offsetRaycast);
    t.Field("maxVrellSize", &SizeByRaycastCompanion::maxVrellSize);
    t.Field("dontSizeBoxSizeX", &SizeByRaycastCompanion::dontSizeBoxSizeX);
    t.Field("dontSizeBoxSizeY", &SizeByRaycastCompanion::dontSizeBoxSizeY);
    if constexpr (kBoxAxes > 2)
      t.Field("dontSizeBoxSizeZ", &SizeByRaycastCompanion::dontSizeBoxSizeZ);
    t.Field("hitPoint", &SizeByRaycastCompanion::hitPoint);
    t.Field("layerMask", &SizeByRaycastCompanion::layerMask);
  }

  // Length added to the measured distance.
  float OffsetRaycast() const { return offsetRaycast; }
  void OffsetRaycast(float value) { offsetRaycast = value; }
  // Length of the ray; with nothing hit the size is this plus the offset.
  float MaxVrellSize() const { return maxVrellSize; }
  void MaxVrellSize(float value) { maxVrellSize = value; }
  // Box field: leave that half extent alone.
  bool DontSizeBoxSizeX() const { return dontSizeBoxSizeX; }
  void DontSizeBoxSizeX(bool value) { dontSizeBoxSizeX = value; }
  bool DontSizeBoxSizeY() const { return dontSizeBoxSizeY; }
  void DontSizeBoxSizeY(bool value) { dontSizeBoxSizeY = value; }
  bool DontSizeBoxSizeZ() const requires(kBoxAxes > 2) { return dontSizeBoxSizeZ; }
  void DontSizeBoxSizeZ(bool value) requires(kBoxAxes > 2) { dontSizeBoxSizeZ = value; }
  // World point of the last hit; zero after a frame with no hit.
  Point HitPoint() const { return hitPoint; }
  void HitPoint(Point value) { hitPoint = value; }
  orbitkit::LayerBits _layerMask() const { return layerMask; }
  void _layerMask(orbitkit::LayerBits value) { layerMask = value; }

  void OnFirstFrame() override {
    vrell = GetComponent<FieldType>();
    if (vrell != nullptr) vrell->Size(maxVrellSize);
  }

  void OnFrame() override {
    if (vrell == nullptr) return;
    const RayReach<Point> reach = D::CastRay(GetTransform(), maxVrellSize, layerMask);
    const float d = reach.hit ? reach.distance : 0.0f;
    float size = 0.0f;
    if (d == 0.0f) {
      size = maxVrellSize + offsetRaycast;
      hitPoint = Point(0.0f);
    } else {
      size = d + offsetRaycast;
      hitPoint = reach.point;
    }
    if (D::IsBox(*vrell)) {
      auto box = vrell->BoxSize();
      const bool held[3] = {dontSizeBoxSizeX, dontSizeBoxSizeY, dontSizeBoxSizeZ};
      for (int axis = 0; axis < kBoxAxes; ++axis)
        if (!held[axis]) box[axis] = size;
      vrell->BoxSize(box);
    } else {
      vrell->Size(size);
    }
  }

 private:
  float offsetRaycast = 1.0f;
  float maxVrellSize = 10.0f;
  bool dontSizeBoxSizeX = false;
  bool dontSizeBoxSizeY = false;
  bool dontSizeBoxSizeZ = false;  // stored and used only where the box has a third axis
  Point hitPoint{0.0f};
  orbitkit::LayerBits layerMask = orbitkit::kAllLayers;
  orbitkit::Ref<FieldType> vrell;  // the field on the same object, from the first frame on
};

using Vrell_SizeByRaycast = SizeByRaycastCompanion<Gravity3D>;
using Vrell_SizeByRaycast2D = SizeByRaycastCompanion<Gravity2D>;

}  // namespace Vrellmoor
