#pragma once
// Engine systems that live with a scene (the 3D and 2D physics worlds, the state-machine runner)
// and take part in each frame at fixed points (see Engine::Frame).

#include <string>

#include "platform/scene/asset.hpp"
#include "platform/scene/object.hpp"

namespace orbitkit {

class Transform;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // Systems run in increasing order at each hook.
  virtual int Order() const = 0;

  // One fixed step of the simulation, after the physics-step moments.
  virtual void Simulate(float /*dt*/) {}
  // After every system has simulated: joint breaks, then overlaps, then contacts.
  virtual void DispatchJointBreaks() {}
  virtual void DispatchOverlaps() {}
  virtual void DispatchContacts() {}
  // After the frame moments, before the late-frame moments.
  virtual void AfterFrameMoments() {}
  // The scene is being torn down: its objects are destroyed next (their disable and destroy
  // moments still run and may still use the system), then the systems. No step follows.
  virtual void SceneClosing() {}
};

// Told when the world pose of a watched transform changes (see Transform::WatchBits), and when
// the layer of that transform's object changes.
class TransformWatcher {
 public:
  virtual ~TransformWatcher() = default;
  virtual void TransformChanged(Transform& transform) = 0;
  virtual void LayerChanged(Transform& /*transform*/) {}
};

}  // namespace orbitkit
