/*
 * Builds the balls of a benchmark scene from a shared layout, in the 3D or the 2D world, and runs
 * one engine step before the constructor returns. Both constructors follow the same order: layout,
 * objects, step.
 */
#include "bench/support/scenes.hpp"

#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics3d/collider.hpp"

namespace orbitkit::bench {

PlatformScene3D::PlatformScene3D(int inside, int outside, bool drifting)
    : layout(MakeLayout3D(inside, outside)) {
  Scene& scene = engine.ActiveScene();
  bodies.reserve(layout.positions.size());
  // Objects are made in layout order, so bodies[i] is the ball at layout.positions[i].
  for (const Vec3f& p : layout.positions) {
    GameObject& o = scene.CreateGameObject("ball");
    o.GetTransform().Position(p);
    o.AddComponent<SphereCollider>().Radius(kBodyRadius);
    Ref<Rigidbody> body = o.AddComponent<Rigidbody>();
    body->UseGravity(false);
    // Set before the step below, so that step already carries the velocity.
    if (drifting) body->Velocity(Vec3f(1.0f, 0.0f, 0.0f));
    bodies.push_back(body);
  }
  engine.RunFrames(1, 0.02);  // one step: the world as a running game has it
}

PlatformScene2D::PlatformScene2D(int inside, int outside, bool drifting)
    : layout(MakeLayout2D(inside, outside)) {
  Scene& scene = engine.ActiveScene();
  bodies.reserve(layout.positions.size());
  for (const Vec2f& p : layout.positions) {
    GameObject& o = scene.CreateGameObject("ball");
    // The 2D world's balls lie in the plane z = 0.
    o.GetTransform().Position(Vec3f(p, 0.0f));
    o.AddComponent<CircleCollider2D>().Radius(kBodyRadius);
    Ref<Rigidbody2D> body = o.AddComponent<Rigidbody2D>();
    body->GravityScale(0.0f);
    if (drifting) body->Velocity(Vec2f(1.0f, 0.0f));
    bodies.push_back(body);
  }
  engine.RunFrames(1, 0.02);
}

}  // namespace orbitkit::bench
