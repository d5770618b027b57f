#include "player/summary.hpp"

#include <fmt/format.h>

namespace orbitkit::player {

void Summarize(const Scene& scene, const RunInfo& run, std::FILE* out) {
  fmt::print(out, "scene: {}\n", scene.Name());
  fmt::print(out, "frames: {} (dt {} s, {:.3f} s)\n", run.frames, run.dt,
             static_cast<double>(run.frames) * run.dt);
  fmt::print(out, "objects: {}\n", scene.ObjectCount());
  for (const Ref<GameObject>& r : scene.RootObjects()) {
    const GameObject& o = *r;
    const Vec3f p = o.GetTransform().Position();
    fmt::print(out, "{}: position ({:.3f}, {:.3f}, {:.3f}){}\n", o.Name(), p.x, p.y, p.z,
               o.ActiveSelf() ? "" : " (inactive)");
    // Bodies' speeds are added here once physics lands.
  }
}

}  // namespace orbitkit::player
