/*
 * Hands the component to the type registry, then adds the machine's codecs.
 */
#include "platform/machine/register.hpp"

#include "platform/machine/machine_codec.hpp"
#include "platform/machine/state_machine.hpp"

namespace orbitkit {

void RegisterMachineTypes() {
  RegisterType<StateMachine>();
  RegisterMachineCodecs();
}

}  // namespace orbitkit
