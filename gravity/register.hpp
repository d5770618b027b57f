#pragma once
// Makes the gravity field and its records known to scene files by their stored type names.
// Call once before loading scenes (after the platform's types); calling it again is harmless.

namespace Vrellmoor {

void RegisterGravityTypes();

}  // namespace Vrellmoor
