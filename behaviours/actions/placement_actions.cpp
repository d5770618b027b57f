/*
 * Three independent actions work on world positions read from machine variables. The first hands
 * out a fixed set of positions to objects, the second keeps a list of accepted positions that
 * lives in a component outside the action, and the third turns the signs of x and y into events.
 * They share no state with each other; only the second leaves something behind for its next entry.
 */
#include "behaviours/actions/placement_actions.hpp"

#include <algorithm>
#include <array>

#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"

using namespace orbitkit;

void SelectedPositions::Describe(TypeBuilder<SelectedPositions>& t) {
  t.Name("SelectedPositions");
  t.Operation("Clear", &SelectedPositions::Clear);
}

// ---------------------------------------------------------------------------------------------

void AssignVector3Positions::Describe(TypeBuilder<AssignVector3Positions>& t) {
  ActionBuilder a(t, "AssignVector3Positions");
  a.Param("gameObjects", &AssignVector3Positions::gameObjects).Required();
  a.Param("positions", &AssignVector3Positions::positions).Required();
  a.Param("result", &AssignVector3Positions::result);
}

void AssignVector3Positions::ActionEnter() {
  constexpr std::size_t kCount = 6;
  // Both lengths are checked before anything moves, because the loop below indexes both arrays up
  // to 5.
  if (gameObjects.size() != kCount || positions.size() != kCount) {
    Log::Write(LogLevel::Error, "Both gameObjects and positions arrays must have a length of 6.");
    return;
  }
  std::array<bool, kCount> taken{};
  std::size_t search = 0;
  for (std::size_t i = 0; i < kCount; ++i) {
    // Ends without a guard: at most five entries are taken when a round starts, so a free one
    // exists. Round 0 takes position 0, round 1 steps from 0 to 1, and so on.
    while (taken[search])
      search = (search + 1) % kCount;
    // An object that is none is skipped; its position is still taken.
    if (GameObject* o = gameObjects[i].Value().Get())
      o->GetTransform().Position(positions[search].Value());
    taken[search] = true;
  }
  result.Set(positions[kCount - 1].Value());
  ActionFinish();
}

// ---------------------------------------------------------------------------------------------

void AvoidSelectedPosition::Describe(TypeBuilder<AvoidSelectedPosition>& t) {
  ActionBuilder a(t, "AvoidSelectedPosition");
  a.Category("Custom");
  a.Param("position", &AvoidSelectedPosition::position).Required();
  a.Param("referenceObject", &AvoidSelectedPosition::referenceObject).Required();
  a.Param("successEvent", &AvoidSelectedPosition::successEvent);
  a.Param("failEvent", &AvoidSelectedPosition::failEvent);
}

void AvoidSelectedPosition::ActionEnter() {
  // Cleared first so that a list found by an earlier entry, perhaps in a component since
  // destroyed, is not used again.
  selectedPositions = nullptr;
  if (GameObject* reference = referenceObject.Value().Get()) {
    // A reference object without the component leaves the pointer null, which leads to `failEvent`
    // below.
    if (Ref<SelectedPositions> holder = reference->GetComponent<SelectedPositions>())
      selectedPositions = &holder->positions;
  } else {
    newList_.clear();
    selectedPositions = &newList_;
  }
  const Vec3f candidate = position.Value();
  // The match is exact in all components: after (1, 0, 0) is accepted, (1.001, 0, 0) is still
  // accepted, while a second (1, 0, 0) is refused.
  if (selectedPositions != nullptr &&
      std::find(selectedPositions->begin(), selectedPositions->end(), candidate) ==
          selectedPositions->end()) {
    // Appended before the event goes out, so the list already holds the position when the event is
    // acted on.
    selectedPositions->push_back(candidate);
    MachineSendEvent(successEvent);
  } else {
    MachineSendEvent(failEvent);
  }
}

// ---------------------------------------------------------------------------------------------

void GetPositionAndSendEvent::Describe(TypeBuilder<GetPositionAndSendEvent>& t) {
  ActionBuilder a(t, "GetPositionAndSendEvent");
  a.Param("gameObject", &GetPositionAndSendEvent::gameObject).Required();
  a.Param("minusXEvent", &GetPositionAndSendEvent::minusXEvent).Required();
  a.Param("plusXEvent", &GetPositionAndSendEvent::plusXEvent).Required();
  a.Param("neutralXEvent", &GetPositionAndSendEvent::neutralXEvent).Required();
  a.Param("minusYEvent", &GetPositionAndSendEvent::minusYEvent).Required();
  a.Param("plusYEvent", &GetPositionAndSendEvent::plusYEvent).Required();
  a.Param("neutralYEvent", &GetPositionAndSendEvent::neutralYEvent).Required();
}

void GetPositionAndSendEvent::ActionTick() {
  const GameObject* o = gameObject.Value().Get();
  if (o == nullptr) {
    // The flag keeps a lasting none from filling the log on each tick; ActionEnter clears it.
    if (!reported_) ActionLogError("The GameObject to read the position of is none.");
    reported_ = true;
    return;
  }
  const Vec3f p = o->GetTransform().Position();
  // The object at (-2, 0, 5) sends `minusXEvent`, then `neutralYEvent`; z plays no part. Both
  // choices use the one reading in `p`.
  MachineSendEvent(p.x < 0.0f ? minusXEvent : (p.x > 0.0f ? plusXEvent : neutralXEvent));
  MachineSendEvent(p.y < 0.0f ? minusYEvent : (p.y > 0.0f ? plusYEvent : neutralYEvent));
}
