#include "player/summary.hpp"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/machine/machine_summary.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit::player {

namespace {

// One line per field: its switch, shape, power and how much its last step found.
template <class Field, class Shape>
void PrintField(std::FILE* out, const Field& f, Shape shape, std::int32_t found) {
  const std::string* shapeName = EnumInfoOf<Shape>().NameOf(static_cast<std::int32_t>(shape));
  fmt::print(out, "  {}: {} {}, power {:.3f}, {} found by the last step\n",
             f.GetGameObject().Name(), f.Enable() ? "on" : "off",
             shapeName != nullptr ? *shapeName : "?", f.ForcePower(), found);
}

}  // namespace

void Summarize(const Scene& scene, const RunInfo& run, std::FILE* out) {
  fmt::print(out, "scene: {}\n", scene.Name());
  fmt::print(out, "frames: {} (dt {} s, {:.3f} s)\n", run.frames, run.dt,
             static_cast<double>(run.frames) * run.dt);
  fmt::print(out, "objects: {}\n", scene.ObjectCount());
  const auto bodies3d = scene.FindObjectsOfType<Rigidbody>(true);
  const auto bodies2d = scene.FindObjectsOfType<Rigidbody2D>(true);
  fmt::print(out, "bodies: {} (3D) {} (2D)\n", bodies3d.size(), bodies2d.size());
  for (const Ref<Rigidbody>& r : bodies3d) {
    const Vec3f p = r->GetTransform().Position();
    fmt::print(out, "  {}: position ({:.3f}, {:.3f}, {:.3f}) speed {:.3f}\n",
               r->GetGameObject().Name(), p.x, p.y, p.z, glm::length(r->Velocity()));
  }
  for (const Ref<Rigidbody2D>& r : bodies2d) {
    const Vec3f p = r->GetTransform().Position();
    fmt::print(out, "  {}: position ({:.3f}, {:.3f}) speed {:.3f} spin {:.1f} deg/s\n",
               r->GetGameObject().Name(), p.x, p.y, glm::length(r->Velocity()),
               r->AngularVelocity());
  }
  const auto fields = scene.FindObjectsOfType<Vrellmoor::Vrell>(true);
  if (!fields.empty()) fmt::print(out, "gravity fields: {}\n", fields.size());
  for (const Ref<Vrellmoor::Vrell>& f : fields) {
    using Shape = Vrellmoor::Vrell::Shape;
    const Shape shape = f->_shape();
    const bool overlap = shape == Shape::Sphere || shape == Shape::Box;
    PrintField(out, *f, shape, overlap ? f->ColliderListCount() : f->RaycastHitListCount());
  }
  const auto fields2d = scene.FindObjectsOfType<Vrellmoor::Vrell2D>(true);
  if (!fields2d.empty()) fmt::print(out, "gravity fields (2D): {}\n", fields2d.size());
  for (const Ref<Vrellmoor::Vrell2D>& f : fields2d) {
    using Shape = Vrellmoor::Vrell2D::Shape2D;
    const Shape shape = f->_shape2D();
    // Only the circle counts colliders; the ray and the box count hits.
    PrintField(out, *f, shape,
               shape == Shape::Sphere ? f->ColliderListCount() : f->RaycastHitListCount());
  }
  SummarizeMachines(scene, out);
}

}  // namespace orbitkit::player
