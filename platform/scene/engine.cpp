/*
 * Owns the clock, the services and the open scene, and runs each frame in a fixed order: services,
 * first frames, physics steps, frame moments, late moments, render hook. Scene changes asked for
 * through ReplaceScene or LoadSceneNow during a frame wait until its end, because RunFrame holds a
 * reference to the open scene. Engines nest: a new one becomes current, and its destructor brings
 * back the one before.
 */
#include "platform/scene/engine.hpp"

#include <stdexcept>
#include <utility>

#include "platform/scene/log.hpp"

namespace orbitkit {
namespace {
Engine*& CurrentEngine() {
  static Engine* current = nullptr;
  return current;
}

std::unique_ptr<Clock> MakeClock(bool manual) {
  if (manual) return std::make_unique<ManualClock>();
  return std::make_unique<SystemClock>();
}
}  // namespace

Engine::Engine(EngineOptions options)
    : time_(MakeClock(options.manualClock)), random_(options.seed) {
  manualClock_ = dynamic_cast<ManualClock*>(&time_.GetClock());
  lastClockSeconds_ = time_.GetClock().Seconds();
  previous_ = CurrentEngine();
  // Current before the scene is made, so code run by its constructor can reach this engine.
  CurrentEngine() = this;
  scene_ = std::make_unique<Scene>(*this, options.sceneName);
}

Engine::~Engine() {
  // Scenes go first, while the services still exist; services then go newest first.
  pendingScene_.reset();
  scene_.reset();
  while (!serviceOrder_.empty()) {
    EngineService* s = serviceOrder_.back();
    serviceOrder_.pop_back();
    services_.erase(std::type_index(typeid(*s)));
  }
  if (CurrentEngine() == this) CurrentEngine() = previous_;
}

Engine& Engine::Current() {
  if (CurrentEngine() == nullptr) throw NullReferenceError("no engine is running");
  return *CurrentEngine();
}

Engine* Engine::CurrentOrNull() {
  return CurrentEngine();
}

Scene& Engine::NewScene(std::string name) {
  InstallScene(std::make_unique<Scene>(*this, std::move(name)));
  return *scene_;
}

void Engine::ReplaceScene(std::unique_ptr<Scene> scene) {
  if (scene == nullptr) throw std::invalid_argument("ReplaceScene: no scene");
  if (&scene->GetEngine() != this)
    throw std::invalid_argument("ReplaceScene: the scene was built for another engine");
  if (inFrame_) {
    pendingScene_ = std::move(scene);
    // The last request wins: an earlier load or quit request is dropped.
    pendingLoad_.clear();
    quitRequested_ = false;
    return;
  }
  Scene& installed = *scene;
  InstallScene(std::move(scene));
  // Destroy moments of the old scene may have installed yet another; installed is then gone and
  // must not be woken.
  if (scene_.get() == &installed) installed.WakeAll();
}

void Engine::InstallScene(std::unique_ptr<Scene> scene) {
  // The new scene is the open one before the old one goes, so that destroy moments asking for
  // the active scene find a live one.
  std::unique_ptr<Scene> old = std::exchange(scene_, std::move(scene));
  old.reset();
  time_.SceneLoaded();
}

bool Engine::LoadSceneNow(const std::string& name) {
  if (inFrame_) {
    // True here means the load was put off, not that it succeeded.
    LoadScene(name);
    return true;
  }
  if (!loader_) {
    Log::Error("Scene '{}' couldn't be loaded: no scene loader is installed", name);
    return false;
  }
  return loader_(*this, name);
}

void Engine::Frame(double realDelta) {
  if (manualClock_ != nullptr) manualClock_->Advance(realDelta);
  // Kept up to date so that a later Frame() measures from here.
  lastClockSeconds_ = time_.GetClock().Seconds();
  time_.BeginFrame(realDelta);
  RunFrame();
}

void Engine::Frame() {
  const double now = time_.GetClock().Seconds();
  const double delta = now - lastClockSeconds_;
  lastClockSeconds_ = now;
  time_.BeginFrame(delta);
  RunFrame();
}

void Engine::RunFrames(int count, double delta) {
  for (int i = 0; i < count && !quitRequested_; ++i)
    Frame(delta);
}

void Engine::RunFrame() {
  struct FrameExit {
    bool& inFrame;
    // Runs on exceptions too; a flag left set would put off later scene changes.
    ~FrameExit() { inFrame = false; }
  } frameExit{inFrame_};
  inFrame_ = true;
  for (EngineService* s : serviceOrder_)
    s->BeginFrame();
  Scene& scene = *scene_;
  scene.RunFirstFrames();
  while (time_.BeginStep()) {
    struct StepExit {
      Time& t;
      ~StepExit() { t.EndStep(); }
    } exit{time_};
    scene.RunPhysicsStepMoments();
    // Objects destroyed by the step moments leave before the simulation runs.
    scene.FlushDestroys();
    scene.SimulateStep(time_.FixedDeltaTime());
    scene.FlushDestroys();
  }
  // By index: the work may make a service (a bound call asking for one the first time).
  for (std::size_t i = 0; i < serviceOrder_.size(); ++i)
    serviceOrder_[i]->BeforeFrameMoments();
  scene.RunFrameMoments();
  scene.AfterFrameMoments();
  scene.RunLateFrameMoments();
  if (renderHook_) renderHook_(scene);
  scene.FlushDestroys();
  // Cleared before the waiting scene is installed, or ReplaceScene would only store it again.
  inFrame_ = false;
  if (pendingScene_ != nullptr) ReplaceScene(std::move(pendingScene_));
  if (!pendingLoad_.empty()) {
    const std::string name = std::move(pendingLoad_);
    // Emptied before loading, so a request made during the load is kept.
    pendingLoad_.clear();
    LoadSceneNow(name);
  }
}

}  // namespace orbitkit
