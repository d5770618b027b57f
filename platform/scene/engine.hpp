#pragma once
// The engine: the open scene, time, random numbers, engine-wide services, and the frame loop.
//
// One frame (Frame):
//   1. Time advances (see time.hpp).
//   2. First-frame moments of behaviours that have not had theirs.
//   3. Zero or more fixed physics steps (0.02 s of game time each, accumulated): the physics-step
//      moments; destroy requests; each system simulates (3D physics, then 2D); then joint breaks,
//      overlap moments and contact moments (3D then 2D within each); destroy requests.
//   4. The services' work before the frame moments (interface clicks queued in the last frame
//      run their bound lists); frame moments; then the systems' after-frame work (state machines
//      tick); then late-frame moments.
//   5. The render hook (the player draws); destroy requests; then a requested scene replacement
//      or load, or quit, takes effect.
// Within a moment, components run in scene order: objects depth-first, components in add order.
// A behaviour that has not had its first-frame moment gets it before any other frame or step
// moment. Adding a component to an active object runs its wake and enable inside the add;
// activating an object runs enable inside the activation; destroying an enabled component runs
// disable, then destroy. An exception thrown by a component's moment ends that moment only: it is
// logged at error level and the frame goes on (see RunMoment in component.hpp).
//
// Components reach the engine through Engine::Current() (one engine per process at a time; tests
// make one per test) or through their object's scene.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/scene.hpp"
#include "platform/scene/time.hpp"

namespace orbitkit {

struct EngineOptions {
  // Headless runs and tests use a manual clock that only Frame(dt) advances.
  bool manualClock = true;
  std::uint32_t seed = 0;
  std::string sceneName = "Untitled";
};

// Engine-wide services (input, preferences, quality levels, ...): one per type, made on first use
// as S(Engine&), destroyed with the engine.
class EngineService {
 public:
  virtual ~EngineService() = default;
  // Called at the start of every frame, before the first-frame moments.
  virtual void BeginFrame() {}
  // Called after the frame's physics steps, just before its frame moments.
  virtual void BeforeFrameMoments() {}
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine made last and still alive. Throws NullReferenceError when there is none.
  static Engine& Current();
  static Engine* CurrentOrNull();

  Scene& ActiveScene() { return *scene_; }
  Time& GetTime() { return time_; }
  Random& GetRandom() { return random_; }

  template <class S>
  S& Service();

  // Replaces the open scene with a new empty one at once (its old objects get their disable
  // and destroy moments).
  Scene& NewScene(std::string name);
  // Makes `scene` (built aside for this engine, under a Scene::MomentGuard) the open scene: the
  // old scene's objects get their disable and destroy moments, then the new scene's active
  // objects wake and enable in scene order and the time since scene load restarts. Inside a
  // frame this takes effect at the end of the frame; otherwise at once. While the old objects
  // are destroyed, ActiveScene() is already the new scene.
  void ReplaceScene(std::unique_ptr<Scene> scene);
  // Loads a scene by name through the scene loader (see platform/io/scene_manager.hpp). The
  // loader builds the scene aside and installs it with ReplaceScene when it is valid; on failure
  // it reports the problems and the open scene stays.
  using SceneLoader = std::function<bool(Engine&, const std::string& name)>;
  void SetSceneLoader(SceneLoader loader) { loader_ = std::move(loader); }
  // At the end of the current frame (the last load, replacement or quit asked for in a frame
  // wins).
  void LoadScene(std::string name) {
    pendingLoad_ = std::move(name);
    pendingScene_.reset();
    if (inFrame_) quitRequested_ = false;
  }
  // At once outside a frame; inside a frame it acts as LoadScene and returns true.
  bool LoadSceneNow(const std::string& name);
  bool InFrame() const { return inFrame_; }
  // Asks the application to quit at the end of the frame; a load asked for earlier in the frame
  // is dropped.
  void Quit() {
    quitRequested_ = true;
    if (inFrame_) {
      pendingLoad_.clear();
      pendingScene_.reset();
    }
  }
  bool QuitRequested() const { return quitRequested_; }

  // Called between the late-frame moments and the end-of-frame destroys.
  void SetRenderHook(std::function<void(Scene&)> hook) { renderHook_ = std::move(hook); }

  // One frame in which `realDelta` seconds passed (the manual clock is advanced by it).
  void Frame(double realDelta);
  // One frame timed by the clock (for a real-time player).
  void Frame();
  // The headless driver: `count` frames of `delta` seconds each.
  void RunFrames(int count, double delta);

 private:
  void RunFrame();
  void InstallScene(std::unique_ptr<Scene> scene);
  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<EngineService*> serviceOrder_;
  Time time_;
  Random random_;
  std::unique_ptr<Scene> scene_;
  SceneLoader loader_;
  std::string pendingLoad_;
  std::unique_ptr<Scene> pendingScene_;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  std::function<void(Scene&)> renderHook_;
  ManualClock* manualClock_ = nullptr;
  double lastClockSeconds_ = 0.0;
  Engine* previous_ = nullptr;
};

template <class S>
S& Engine::Service() {
  auto it = services_.find(std::type_index(typeid(S)));
  if (it != services_.end()) return static_cast<S&>(*it->second);
  auto made = std::make_unique<S>(*this);
  S& s = *made;
  serviceOrder_.push_back(&s);
  services_.emplace(std::type_index(typeid(S)), std::move(made));
  return s;
}

}  // namespace orbitkit
