#pragma once
// Makes the 3D physics components and assets known to scene files by their type names.

namespace orbitkit {

void RegisterPhysics3DTypes();

}  // namespace orbitkit
