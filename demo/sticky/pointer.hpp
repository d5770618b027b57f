#pragma once
// The sticky kit's small components.
//
// MoveToMouse, frame: a ray from the main camera through the mouse position (an orthographic
// camera's starts on its near plane, under the pointer); the object goes to the ray origin's x
// and y, keeping its own z. Without a main camera it stays, with one error.
//
// OutputVelocity: a debug read-out.
//   first frame  finds the rigid body of its own object, or else its 2D rigid body;
//   frame        writes the speed (the length of the velocity) of the 3D body, or else of the
//                2D body, to the log at information level: the number alone, as the shortest
//                text that reads back as the same 32-bit float ("2", "0.25", "1e+07").

#include "demo/kit_log.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace Quibbledorn {

class MoveToMouse final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<MoveToMouse>& t);

  void OnFrame() override;

 private:
  orbitkit::demo::MissingPieces missing;
};

class OutputVelocity final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<OutputVelocity>& t);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // Run-time state.
  orbitkit::Ref<orbitkit::Rigidbody> rigid;
  orbitkit::Ref<orbitkit::Rigidbody2D> rigid2D;
};

}  // namespace Quibbledorn
