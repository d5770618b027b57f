// orbitkit-run: steps a scene headless and prints what happened.
// Until scene files exist it runs a small built-in scene: a probe drifting along +x.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/scene/engine.hpp"

namespace {
class Drift : public orbitkit::Behaviour {
 public:
  void OnPhysicsStep() override {
    GetTransform().Translate({orbitkit::Time::Get().DeltaTime(), 0, 0}, orbitkit::Space::World);
  }
};
}  // namespace

int main(int argc, char** argv) {
  int frames = 100;
  double dt = 0.02;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    if (arg == "--dt" && i + 1 < argc) dt = std::atof(argv[++i]);
  }
  orbitkit::Engine engine;
  orbitkit::GameObject& probe = engine.ActiveScene().CreateGameObject("probe");
  probe.AddComponent<Drift>();
  engine.RunFrames(frames, dt);
  const orbitkit::Vec3f p = probe.GetTransform().Position();
  std::printf("frames: %d\nobjects: %zu\nprobe: position (%.3f, %.3f, %.3f)\n", frames,
              engine.ActiveScene().ObjectCount(), p.x, p.y, p.z);
  return 0;
}
