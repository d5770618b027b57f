#pragma once

namespace orbitkit {

// Registers the interface component types for scene files.
void RegisterUiTypes();

}  // namespace orbitkit
