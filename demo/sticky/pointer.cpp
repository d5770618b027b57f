/*
 * Drives two independent behaviours once a frame: one moves its object under the mouse, the other
 * logs the speed of a body it looked up on its first frame.
 */
#include "demo/sticky/pointer.hpp"

#include <glm/geometric.hpp>

#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/log.hpp"

namespace Quibbledorn {

void MoveToMouse::Describe(orbitkit::TypeBuilder<MoveToMouse>& t) {
  t.Name("MoveToMouse");
}

void MoveToMouse::OnFrame() {
  const orbitkit::Ref<orbitkit::Camera> camera = orbitkit::Camera::Main();
  if (!camera) {
    missing.Report(*this, "no main camera");
    return;
  }
  const orbitkit::Ray ray = camera->ScreenPointToRay(orbitkit::Input::Get().MousePosition());
  orbitkit::Transform& t = GetTransform();
  // A ray origin of (3, 2, -10) and an object at z 5 give (3, 2, 5).
  t.Position(orbitkit::Vec3f(ray.origin.x, ray.origin.y, t.Position().z));
}

void OutputVelocity::Describe(orbitkit::TypeBuilder<OutputVelocity>& t) {
  t.Name("OutputVelocity");
}

void OutputVelocity::OnFirstFrame() {
  rigid = GetComponent<orbitkit::Rigidbody>();
  // The 2D body is looked up only when there is no 3D one, and a body added later is not noticed.
  if (!rigid) rigid2D = GetComponent<orbitkit::Rigidbody2D>();
}

void OutputVelocity::OnFrame() {
  // fmt's default form of a float is the shortest that reads back the same.
  if (rigid)
    orbitkit::Log::Info("{}", glm::length(rigid->Velocity()));
  else if (rigid2D)
    orbitkit::Log::Info("{}", glm::length(rigid2D->Velocity()));
}

}  // namespace Quibbledorn
