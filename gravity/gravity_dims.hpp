#pragma once
// The gravity system's two dimensions: one traits struct each, and every 3D/2D twin of the
// system (the fields' shared core, their records and filter, every companion) is written once as
// a template over them. Gravity3D and Gravity2D take the physics kinds from the platform's
// Dim3D and Dim2D and add what differs between the twins beyond those:
//   Field                      the field class of the dimension (Vrell, Vrell2D);
//   IsBox(field)               whether the field gathers with its box;
//   TakeGravity / GiveGravity  the no-gravity companion's effect on a body, and
//   WithoutGravity             whether a body has it now;
//   CastRay(from, length, mask)  the ray companions' query (below);
//   kHoverCountsHitAtFullLength  whether a hover hit at exactly the ray's length counts.
// A difference that only one twin pair has stays with that pair (the align-to-force companion's
// AlignRules, for one).

#include "platform/physics2d/dim2d.hpp"
#include "platform/physics3d/dim3d.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

class Vrell;
class Vrell2D;

// The nearest thing a companion's ray meets: whether something was hit, how far from the ray's
// origin and where.
template <class Point>
struct RayReach {
  bool hit = false;
  float distance = 0.0f;
  Point point{0.0f};
};

struct Gravity3D : orbitkit::Dim3D {
  using Field = Vrell;

  static bool IsBox(const Vrell& field);

  // The gravity switch of a 3D body.
  static void TakeGravity(Body& body) { body.UseGravity(false); }
  static void GiveGravity(Body& body) { body.UseGravity(true); }
  static bool WithoutGravity(const Body& body) { return !body.UseGravity(); }

  // The single-hit ray from `from`'s world position along its forward axis, `length` long, on
  // the layers of `mask`; whether triggers stop it is the physics world's global setting. The
  // distance is the one the query reports.
  static RayReach<Vec> CastRay(const orbitkit::Transform& from, float length,
                               orbitkit::LayerBits mask);

  // The 3D hover trigger refuses a hit at exactly its ray's length.
  static constexpr bool kHoverCountsHitAtFullLength = false;
};

struct Gravity2D : orbitkit::Dim2D {
  using Field = Vrell2D;

  static bool IsBox(const Vrell2D& field);

  // The gravity scale of a 2D body: 0, and back to 1 (not to the scale it had before).
  static void TakeGravity(Body& body) { body.GravityScale(0.0f); }
  static void GiveGravity(Body& body) { body.GravityScale(1.0f); }
  static bool WithoutGravity(const Body& body) { return body.GravityScale() == 0.0f; }

  // The single-hit 2D ray from `from`'s world (x, y) along the x and y of its right axis,
  // `length` long, on the layers of `mask`; whether triggers stop it is the 2D world's setting.
  // The distance is the one in the plane from the origin to the hit point (0 for a ray that
  // starts inside a collider).
  static RayReach<Vec> CastRay(const orbitkit::Transform& from, float length,
                               orbitkit::LayerBits mask);

  // The 2D hover trigger counts every hit its ray reports, also one at its full length.
  static constexpr bool kHoverCountsHitAtFullLength = true;
};

}  // namespace Vrellmoor
