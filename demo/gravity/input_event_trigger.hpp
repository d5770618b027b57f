#pragma once
// InputEventTrigger: bound lists run by keys, in groups with an idle list for the frames on
// which none of a group's keys is active.
//
// Frame, pass 1, for each group and each of its keys in order: a Down key that went down, or a
// Press key that is held, marks the key and makes its group busy; an Up key that went up marks
// the key and makes its group idle again. Pass 2, for each group in order: the lists of its
// marked keys, in key order, then its idle list if the group is idle. Late frame: every mark is
// cleared and every group is idle again. So a group's idle list runs on every frame on which
// none of its Down or Press keys fired, and on a release frame both the released key's list and
// the idle list run. Keys are key numbers (the mouse buttons included: Mouse0 323 and so on).

#include <array>
#include <cstdint>
#include <vector>

#include "platform/input/key_id.hpp"
#include "platform/scene/bound_event_list.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

class InputEventTrigger final : public orbitkit::Behaviour {
 public:
  struct ControlGroup {
    enum class PressType : std::int32_t { Down = 0, Up = 1, Press = 2 };
    struct InputEvent {
      orbitkit::KeyId keycode = orbitkit::KeyId::None;
      orbitkit::BoundEventList keyEvent;
      PressType pressType = PressType::Down;
      bool pressState = false;  // fired this frame
      static void Describe(orbitkit::TypeBuilder<InputEvent>& t);
    };

    orbitkit::BoundEventList idleEvent;
    std::vector<InputEvent> keyboardEvents;
    bool idleState = true;  // none of the keys keeps the group busy this frame
    static void Describe(orbitkit::TypeBuilder<ControlGroup>& t);

   private:
    friend constexpr auto EnumEntries(PressType) {
      return std::array{orbitkit::EnumEntry<PressType>{PressType::Down, "Down"},
                        orbitkit::EnumEntry<PressType>{PressType::Up, "Up"},
                        orbitkit::EnumEntry<PressType>{PressType::Press, "Press"}};
    }
  };

  static void Describe(orbitkit::TypeBuilder<InputEventTrigger>& t);

  std::vector<ControlGroup>& ControlGroups() { return controlGroups; }

  void OnFrame() override;
  void OnLateFrame() override;

 private:
  std::vector<ControlGroup> controlGroups;
};

}  // namespace Vrellmoor
