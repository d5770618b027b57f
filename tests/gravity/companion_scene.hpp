#pragma once
// Small scenes for the companions of a gravity field: the field fixtures (no world gravity,
// bodies at rest) plus companions on a field's object and static walls for the ray companions.
// `CompanionTest` is the 3D scene, `Companion2DTest` the 2D one; the ray companions look along
// +z in 3D and along +x (the right axis) in 2D.

#include <gtest/gtest.h>

#include <string>

#include "gravity/field_scene.hpp"
#include "gravity/field_scene2d.hpp"
#include "gravity/vrell_align_to_force.hpp"
#include "platform/physics2d/box_collider2d.hpp"

namespace Vrellmoor::testing {

// What both scenes offer, over their field fixture.
template <class FieldFixture>
class CompanionScene : public FieldFixture {
 protected:
  // A companion of type C added (and woken) on `field`'s object.
  template <class C, class F>
  C& Companion(F& field) {
    return field.GetGameObject().template AddComponent<C>();
  }
  float Now() { return this->engine.GetTime().GameTime(); }
  // Destroys every object, for the next case of a table.
  void ClearScene() {
    for (const Ref<GameObject>& o : this->scene.RootObjects())
      this->scene.Destroy(*o);
    this->scene.FlushDestroys();
  }
};

class CompanionTest : public CompanionScene<FieldTest> {
 protected:
  ~CompanionTest() override { Vrell_AlignToForce::OnApplyAlignToForceEvent.Clear(); }

  // A static box of full size `size` centred at `centre`, on `layer`.
  orbitkit::BoxCollider& Wall(const std::string& name, const Vec3f& centre,
                              const Vec3f& size = Vec3f(4, 4, 1), int layer = 0) {
    GameObject& o = Object(name, centre);
    o.Layer(layer);
    orbitkit::BoxCollider& box = o.AddComponent<orbitkit::BoxCollider>();
    box.Size(size);
    return box;
  }
  // A wall 4 x 4 whose near face lies `distance` ahead of the origin along +z.
  orbitkit::BoxCollider& WallAhead(float distance, int layer = 0) {
    return Wall("wall at " + std::to_string(distance), Vec3f(0, 0, distance + 0.5f), Vec3f(4, 4, 1),
                layer);
  }
};

class Companion2DTest : public CompanionScene<Field2DTest> {
 protected:
  ~Companion2DTest() override { Vrell_AlignToForce2D::OnApplyAlignToForceEvent.Clear(); }

  // A static 2D box of full size `size` centred at `centre`, on `layer`.
  orbitkit::BoxCollider2D& Wall(const std::string& name, const Vec3f& centre,
                                const Vec2f& size = Vec2f(1, 4), int layer = 0) {
    GameObject& o = Object(name, centre);
    o.Layer(layer);
    orbitkit::BoxCollider2D& box = o.AddComponent<orbitkit::BoxCollider2D>();
    box.Size(size);
    return box;
  }
  // A wall 1 x 4 whose near face lies `distance` ahead of the origin along +x.
  orbitkit::BoxCollider2D& WallAhead(float distance, int layer = 0) {
    return Wall("wall at " + std::to_string(distance), Vec3f(distance + 0.5f, 0, 0), Vec2f(1, 4),
                layer);
  }
};

}  // namespace Vrellmoor::testing
