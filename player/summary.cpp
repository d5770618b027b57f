/*
 * Prints the result of a run as plain text, from the scene's totals through its 3D and 2D bodies
 * to the registered sections.
 */
#include "player/summary.hpp"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit::player {

void Summarize(const Scene& scene, const RunInfo& run, const RunSummary& sections, std::FILE* out) {
  fmt::print(out, "scene: {}\n", scene.Name());
  // The last number is simulated time, not time on the clock: 100 frames of 0.02 s give 2.000 s.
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
    // The length of the velocity loses its direction, so speed is never negative, while spin is
    // printed with its sign. The z coordinate is left out for 2D bodies.
    fmt::print(out, "  {}: position ({:.3f}, {:.3f}) speed {:.3f} spin {:.1f} deg/s\n",
               r->GetGameObject().Name(), p.x, p.y, glm::length(r->Velocity()),
               r->AngularVelocity());
  }
  // Sections come last, below the body list.
  sections.Write(scene, out);
}

}  // namespace orbitkit::player
