#pragma once
// Makes the gravity fields, their records and their companions known to scene files by their
// stored type names, and adds the gravity sections to the run summary (gravity/summary.hpp).
// Programs that link the library get it from RegisterAllTypes (platform/io/registry.hpp); tests
// call it themselves, after the platform's types. Calling it again is harmless.

namespace Vrellmoor {

void RegisterGravityTypes();

}  // namespace Vrellmoor
