/*
 * Holds control calls until the frame boundary and then delivers them in order, keeping one
 * failing call from stopping the rest.
 */
#include "platform/ui/ui_events.hpp"

#include <exception>

#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"
#include "platform/ui/selectable.hpp"

namespace orbitkit {

UiEvents& UiEvents::Get() {
  return Engine::Current().Service<UiEvents>();
}

void UiEvents::Queue(Selectable& control, Value value) {
  queue_.push_back({Ref<Selectable>(control), std::move(value)});
}

void UiEvents::BeforeFrameMoments() {
  // What the calls queue waits for the next frame.
  running_.swap(queue_);
  // Deliver may queue further calls; they go into queue_, so this loop's vector is not resized
  // while it is being walked.
  for (const Call& call : running_) {
    Selectable* control = call.control.Get();
    if (control == nullptr) continue;
    try {
      control->Deliver(call.value);
    } catch (const std::exception& e) {
      Log::Error("{} on '{}': a bound call failed: {}", TypeInfo::Of(*control)->Name(),
                 control->GetGameObject().Name(), e.what());
    }
  }
  // Must be empty before the next swap, or delivered calls would return to queue_ and run again.
  running_.clear();
}

}  // namespace orbitkit
