#pragma once
// The queue of interface calls: a control's click or value change queues its bound list here,
// and the queue runs at the start of the next frame's frame moments (before any frame moment),
// in the order queued. A control destroyed meanwhile is skipped. A list entry that throws is
// logged at error level and the queue goes on. Made on first use as
// Engine::Service<UiEvents>().

#include <vector>

#include "platform/scene/engine.hpp"
#include "platform/scene/object.hpp"
#include "platform/scene/value.hpp"

namespace orbitkit {

class Selectable;

class UiEvents : public EngineService {
 public:
  explicit UiEvents(Engine&) {}
  static UiEvents& Get();

  void Queue(Selectable& control, Value value);
  std::size_t Pending() const { return queue_.size(); }
  void BeforeFrameMoments() override;

 private:
  struct Call {
    Ref<Selectable> control;
    Value value;
  };
  std::vector<Call> queue_;
  std::vector<Call> running_;
};

}  // namespace orbitkit
