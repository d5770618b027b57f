#pragma once
// Registers the 2D physics component and asset types for scene files.

namespace orbitkit {

// Rigidbody2D, CircleCollider2D, BoxCollider2D, PhysicsMaterial2D and the nine 2D joints. Safe to
// call more than once.
void RegisterPhysics2DTypes();

}  // namespace orbitkit
