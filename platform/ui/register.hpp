#pragma once
// Registers the interface element types (Dropdown) for scene files. Safe to call again.

namespace orbitkit {

void RegisterUiTypes();

}  // namespace orbitkit
