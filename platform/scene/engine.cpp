#include "platform/scene/engine.hpp"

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
  CurrentEngine() = this;
  scene_ = std::make_unique<Scene>(*this, options.sceneName);
}

Engine::~Engine() {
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
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, std::move(name));
  time_.SceneLoaded();
  return *scene_;
}

bool Engine::LoadSceneNow(const std::string& name) {
  if (!loader_) {
    Log::Error("Scene '{}' couldn't be loaded: no scene loader is installed", name);
    return false;
  }
  return loader_(*this, name);
}

void Engine::Frame(double realDelta) {
  if (manualClock_ != nullptr) manualClock_->Advance(realDelta);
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
    scene.FlushDestroys();
    scene.SimulateStep(time_.FixedDeltaTime());
    scene.FlushDestroys();
  }
  scene.RunFrameMoments();
  scene.AfterFrameMoments();
  scene.RunLateFrameMoments();
  if (renderHook_) renderHook_(scene);
  scene.FlushDestroys();
  if (!pendingLoad_.empty()) {
    const std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    LoadSceneNow(name);
  }
}

}  // namespace orbitkit
