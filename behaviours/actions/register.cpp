/*
 * Lists the state actions, and the one component they rely on, in a single function. A constant
 * with static storage hands that function to the platform as a system entry, so the same list
 * serves both this route and a direct call.
 */
#include "behaviours/actions/register.hpp"

#include "behaviours/actions/elapsed_time_action.hpp"
#include "behaviours/actions/movement_actions.hpp"
#include "behaviours/actions/music_action.hpp"
#include "behaviours/actions/placement_actions.hpp"
#include "behaviours/actions/real_time_actions.hpp"
#include "behaviours/actions/search_actions.hpp"
#include "behaviours/actions/unscaled_time_actions.hpp"
#include "platform/io/registry.hpp"

void RegisterActionTypes() {
  using orbitkit::RegisterAction;
  // A component, not an action, hence the other call. AvoidSelectedPosition looks for it on its
  // reference object.
  orbitkit::RegisterType<SelectedPositions>();
  RegisterAction<AssignVector3Positions>();
  RegisterAction<AvoidSelectedPosition>();
  RegisterAction<CheckGameObjectActive>();
  // Describe gives the bare class name, so the namespace doesn't help to tell two actions apart by
  // name.
  RegisterAction<YourNameSpace::CheckGameObjectActiveStatus>();
  RegisterAction<FindGameObjectByTagAndName>();
  RegisterAction<MyCustomActions::FindGameObjectsByTag>();
  RegisterAction<YourNamespace::FindClosestGameObject>();
  RegisterAction<GetPositionAndSendEvent>();
  RegisterAction<MoveRigidbodyToPosition>();
  RegisterAction<UnscaledTimeCountdown>();
  RegisterAction<UnscaledTimeSubtract>();
  RegisterAction<PlayMusicAction>();
  RegisterAction<CalculateTimeElapsed>();
  RegisterAction<CustomCountdownTimer>();
  RegisterAction<FinalCountDown>();
  RegisterAction<RealTimeCountdown>();
}

namespace {
// Every program that links the behaviours library knows the state actions.
const orbitkit::SystemEntry kStateActions("behaviours.actions", &RegisterActionTypes);
}  // namespace
