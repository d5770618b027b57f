#pragma once
// Wormhole: scrolls and twists the texture of a tunnel, and sets the playback speed of the
// tunnel's animator.
//
// Moments:
//   first frame   finds the renderer of its own object; without one it switches itself off (its
//                 physics-step work stops) and goes on. Then gives the animator on `tunnel` the
//                 playback speed `tunnelMeshAnimSpeed`; with `tunnel` unset or without an
//                 animator, an error goes to the log and nothing else changes.
//   physics step  while scrolling: the main texture offset of the renderer's own material
//                 instance becomes (t · tunnelTextureTwist, t · tunnelTextureSpeed), t the game
//                 time of the step. A function of time, not a sum: stopping leaves the texture
//                 where it is, resuming jumps to the offset of the present time.
// DoActivateTrigger (reachable by name, from messages and bound event lists) turns scrolling on
// or off; it starts on and changes only there. A renderer destroyed later is skipped.

#include "platform/render/renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/type_info.hpp"

class Wormhole final : public orbitkit::Behaviour {
 public:
  // Texture offset along u and along v per second of game time.
  float TunnelTextureTwist() const { return tunnelTextureTwist; }
  void TunnelTextureTwist(float value) { tunnelTextureTwist = value; }
  float TunnelTextureSpeed() const { return tunnelTextureSpeed; }
  void TunnelTextureSpeed(float value) { tunnelTextureSpeed = value; }
  // Playback speed given to the tunnel's animator.
  float TunnelMeshAnimSpeed() const { return tunnelMeshAnimSpeed; }
  void TunnelMeshAnimSpeed(float value) { tunnelMeshAnimSpeed = value; }
  orbitkit::Ref<orbitkit::GameObject> Tunnel() const { return tunnel; }
  void Tunnel(orbitkit::Ref<orbitkit::GameObject> value) { tunnel = value; }
  bool Scroll() const { return scroll; }

  void DoActivateTrigger() { scroll = !scroll; }

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  static void Describe(orbitkit::TypeBuilder<Wormhole>& t);

 private:
  float tunnelTextureTwist = -0.1f;
  float tunnelTextureSpeed = -1.0f;
  float tunnelMeshAnimSpeed = 1.0f;
  orbitkit::Ref<orbitkit::GameObject> tunnel;
  orbitkit::Ref<orbitkit::Renderer> _myRenderer;
  bool scroll = true;
};
