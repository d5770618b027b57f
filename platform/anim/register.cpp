/*
 * Hands the animation types to the type registry one by one, the controller and its nested records
 * first and the Animator component last.
 */
#include "platform/anim/register.hpp"

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"

namespace orbitkit {

void RegisterAnimTypes() {
  RegisterType<AnimatorController>();
  RegisterType<AnimatorControllerParameter>();
  RegisterType<AnimatorControllerLayer>();
  RegisterType<AnimatorState>();
  RegisterType<AnimatorEvent>();
  RegisterType<AnimatorTransition>();
  RegisterType<AnimatorCondition>();
  RegisterType<Animator>();
}

}  // namespace orbitkit
