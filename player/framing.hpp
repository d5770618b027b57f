#pragma once
// The view the player uses when a scene has no main camera: one that frames the scene.
//
// What is framed: the bodies' colliders, mesh renderers and line renderers (the scene's
// subject), together with the parts of static colliders that lie under or over the subject
// (their bounds clipped to the subject's horizontal reach plus a margin), so that a floor shows
// without a wide floor pushing the subject into the distance. A scene with no subject frames its
// static colliders. The camera looks along +Z from in front of the bounds, tilted 20 degrees
// down; a flat scene (no depth, as 2D scenes are) is seen straight on. An empty scene gives a
// camera at (0, 1, -10) looking along +Z.

#include "platform/render/camera.hpp"

namespace orbitkit {
class Scene;
}

namespace orbitkit::player {

// The bounds framed (see above); false when there is nothing to frame.
bool FramedBounds(const Scene& scene, Aabb& bounds);

// A view of `bounds` that fits them on a screen of `screenSize` pixels.
CameraView FrameBounds(const Aabb& bounds, Vec2f screenSize);

// The default view of a scene (FramedBounds, then FrameBounds).
CameraView DefaultView(const Scene& scene, Vec2f screenSize);

}  // namespace orbitkit::player
