/*
 * Drives two independent effects: the first frame gives the tunnel's animator its speed, and each
 * physics step writes a texture offset to this object's own renderer. Either one works when the
 * other's target is missing.
 */
#include "behaviours/scene/wormhole.hpp"

#include "platform/anim/animator.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/time.hpp"

using namespace orbitkit;

void Wormhole::Describe(TypeBuilder<Wormhole>& t) {
  t.Name("Wormhole");
  t.Field("tunnelTextureTwist", &Wormhole::tunnelTextureTwist);
  t.Field("tunnelTextureSpeed", &Wormhole::tunnelTextureSpeed);
  t.Field("tunnelMeshAnimSpeed", &Wormhole::tunnelMeshAnimSpeed);
  t.Field("tunnel", &Wormhole::tunnel);
  t.Operation("DoActivateTrigger", &Wormhole::DoActivateTrigger);
}

void Wormhole::OnFirstFrame() {
  _myRenderer = GetComponent<Renderer>();
  // Doesn't return, because the animator on `tunnel` needs no renderer here and must still get its
  // speed.
  if (_myRenderer == nullptr) Enabled(false);
  const GameObject* t = tunnel.Get();
  const Ref<Animator> animator = t != nullptr ? t->GetComponent<Animator>() : nullptr;
  if (animator == nullptr) {
    if (t == nullptr)
      Log::Error("Wormhole on '{}': no tunnel is set, so no animator gets its speed",
                 GetGameObject().Name());
    else
      Log::Error("Wormhole on '{}': the tunnel '{}' has no animator to give its speed",
                 GetGameObject().Name(), t->Name());
    return;
  }
  // Handed over once: a later TunnelMeshAnimSpeed(value) changes the field but doesn't reach the
  // animator.
  animator->Speed(tunnelMeshAnimSpeed);
}

void Wormhole::OnPhysicsStep() {
  Renderer* renderer = _myRenderer.Get();
  if (!scroll || renderer == nullptr) return;
  const float t = Time::Get().GameTime();
  // With the default rates, a game time of 2 gives the offset (-0.2, -2).
  renderer->GetMaterial().MainTextureOffset({t * tunnelTextureTwist, t * tunnelTextureSpeed});
}
