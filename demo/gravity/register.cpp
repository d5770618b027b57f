/*
 * Makes the demonstration types known to the platform in a single call. Components and the records
 * nested in them are registered one by one, and the summary writer is handed over last as a
 * function pointer.
 */
#include "demo/gravity/register.hpp"

#include "demo/gravity/follow.hpp"
#include "demo/gravity/fps_input.hpp"
#include "demo/gravity/gun.hpp"
#include "demo/gravity/input_event_trigger.hpp"
#include "demo/gravity/mouse.hpp"
#include "demo/gravity/orientation.hpp"
#include "demo/gravity/rocket.hpp"
#include "demo/gravity/scene_settings.hpp"
#include "demo/gravity/spawn.hpp"
#include "demo/gravity/timer.hpp"
#include "demo/gravity/ui_bindings.hpp"
#include "demo/gravity/vrell_pivot.hpp"
#include "platform/io/registry.hpp"

namespace Vrellmoor {

void RegisterGravityDemoTypes() {
  using orbitkit::RegisterType;
  RegisterType<Gun>();
  RegisterType<UI_GunIcon>();
  RegisterType<Spawn>();
  RegisterType<Rocket>();
  RegisterType<RocketExplosion>();
  RegisterType<Timer>();
  RegisterType<FPSPlayerInput>();
  RegisterType<FPSButton>();
  RegisterType<InputEventTrigger>();
  // InputEventTrigger lists its groups as a field, and a group lists its keys, yet the three types
  // each have their own Describe and their own call here; a new nested record follows the same
  // pattern.
  RegisterType<InputEventTrigger::ControlGroup>();
  RegisterType<InputEventTrigger::ControlGroup::InputEvent>();
  RegisterType<MouseTransform>();
  RegisterType<MouseSettings>();
  RegisterType<SceneSettings>();
  RegisterType<DemoManager>();
  RegisterType<SceneTimeScale>();
  RegisterType<UI_Vrell_Toggle_Text>();
  RegisterType<UI_Slider_Text_Bind>();
  RegisterType<AlignDirectionExample>();
  RegisterType<SendMessageExample>();
  RegisterType<EventExample>();
  RegisterType<Follow>();
  RegisterType<Follow::VectorToggle>();
  RegisterType<RotateAround>();
  RegisterType<LockTo>();
  RegisterType<LockOnTo>();
  RegisterType<LookTo2D>();
  RegisterType<Vrell_Pivot>();
  RegisterType<Vrell_Pivot::CustomAnimationCurveObject>();
  // Passes the writer's address without calling it; the scene and the output stream reach it as
  // arguments when it is called.
  orbitkit::RegisterSummary("gravity demo", &WriteGravityDemoSummary);
}

}  // namespace Vrellmoor
