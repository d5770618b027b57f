#pragma once
// Registers the state-machine component and its scene-file forms. Call once before loading
// scenes; calling it again is harmless. Actions register themselves with RegisterAction<T>().

namespace orbitkit {

void RegisterMachineTypes();

}  // namespace orbitkit
