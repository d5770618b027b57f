#pragma once
// Registers the animation types (Animator, AnimatorController and its records) for scene files.
// Safe to call again.

namespace orbitkit {

void RegisterAnimTypes();

}  // namespace orbitkit
