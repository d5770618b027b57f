#pragma once
// Makes state machines, their parameters and event references readable and writable in scene
// files (see machine_codec.cpp for the form; scenes/README.md for authors).

namespace orbitkit {

void RegisterMachineCodecs();

}  // namespace orbitkit
