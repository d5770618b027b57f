#pragma once
// Registers every platform type that scene files may name. Call once before loading scenes;
// calling it again is harmless.

namespace orbitkit {

void RegisterPlatformTypes();

}  // namespace orbitkit
