#pragma once
// A small scene for the companions of a gravity field: the field fixture (no world gravity,
// bodies at rest) plus companions on a field's object and static walls for the ray companions.

#include <gtest/gtest.h>

#include <string>

#include "gravity/field_scene.hpp"
#include "gravity/vrell_align_to_force.hpp"

namespace Vrellmoor::testing {

class CompanionTest : public FieldTest {
 protected:
  ~CompanionTest() override { Vrell_AlignToForce::OnApplyAlignToForceEvent.Clear(); }

  // A companion of type C added (and woken) on `field`'s object.
  template <class C>
  C& Companion(Vrell& field) {
    return field.GetGameObject().template AddComponent<C>();
  }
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
  float Now() { return engine.GetTime().GameTime(); }
  // Destroys every object, for the next case of a table.
  void ClearScene() {
    for (const Ref<GameObject>& o : scene.RootObjects())
      scene.Destroy(*o);
    scene.FlushDestroys();
  }
};

}  // namespace Vrellmoor::testing
