#pragma once
// Makes the state actions (and the components they need) known to scene files by their names.
// Call once before loading scenes (after the platform's types); calling it again is harmless.

void RegisterActionTypes();
