/*
 * Builds a floor and a pile of bodies as platform objects beside a raw-engine copy made from the
 * same list. Both copies then take the same number of warm-up steps, so that measurements start
 * with the bodies already in contact.
 */
#include "bench/support/pile_scenes.hpp"

#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit::bench {

// `raw` is built from `pile`, so `pile` has to be declared before it in the class.
PileScene3D::PileScene3D(int bodies) : pile(MakePile3D(bodies)), raw(pile) {
  Scene& scene = engine.ActiveScene();
  GameObject& floor = scene.CreateGameObject("floor");
  // Lowered by half its thickness, which puts the top at y = 0. The floor gets no rigidbody, so it
  // stays static.
  floor.GetTransform().Position(Vec3f(0.0f, -kPileFloorHalf, 0.0f));
  floor.AddComponent<BoxCollider>().Size(
      Vec3f(2.0f * kPileFloor3D, 2.0f * kPileFloorHalf, 2.0f * kPileFloor3D));
  for (const PileBody& b : pile) {
    GameObject& o = scene.CreateGameObject("body");
    o.GetTransform().Position(b.position);
    switch (b.shape) {
      case PileShape::Sphere:
        o.AddComponent<SphereCollider>().Radius(kPileRadius);
        break;
      case PileShape::Box:
        // The constant is a half size and the collider takes full edges: 2 * 0.5 = 1 m.
        o.AddComponent<BoxCollider>().Size(Vec3f(2.0f * kPileHalfSize));
        break;
      case PileShape::Capsule: {
        auto& c = o.AddComponent<CapsuleCollider>();
        c.Radius(kPileCapsuleRadius);
        c.Height(kPileCapsuleHeight);
        break;
      }
    }
    o.AddComponent<Rigidbody>();
  }
  for (int i = 0; i < kPileWarmUpSteps; ++i) {
    Step();
    raw.Step();
  }
}

PileScene2D::PileScene2D(int bodies) : pile(MakePile2D(bodies)), raw(pile) {
  Scene& scene = engine.ActiveScene();
  GameObject& floor = scene.CreateGameObject("floor");
  floor.GetTransform().Position(Vec3f(0.0f, -kPileFloorHalf, 0.0f));
  floor.AddComponent<BoxCollider2D>().Size(Vec2f(2.0f * kPileFloor2D, 2.0f * kPileFloorHalf));
  for (const PileBody& b : pile) {
    GameObject& o = scene.CreateGameObject("body");
    o.GetTransform().Position(b.position);
    // MakePile2D gives only spheres and boxes, so the other branch means a box.
    if (b.shape == PileShape::Sphere)
      o.AddComponent<CircleCollider2D>().Radius(kPileRadius);
    else
      o.AddComponent<BoxCollider2D>().Size(Vec2f(2.0f * kPileHalfSize));
    o.AddComponent<Rigidbody2D>();
  }
  for (int i = 0; i < kPileWarmUpSteps; ++i) {
    Step();
    raw.Step();
  }
}

}  // namespace orbitkit::bench
