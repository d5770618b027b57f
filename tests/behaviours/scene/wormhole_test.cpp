// Wormhole: the texture offset of the renderer's own material instance as a function of the
// step's game time, the scroll switch, the tunnel animator's speed, and a missing renderer or
// tunnel.
#include <gtest/gtest.h>

#include "behaviours/scene/behaviour_scene.hpp"
#include "behaviours/scene/wormhole.hpp"
#include "platform/anim/animator.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

class WormholeTest : public testing::BehaviourTest {
 protected:
  WormholeTest() {
    GameObject& mesh = Object("tunnel mesh");
    animator = &mesh.AddComponent<Animator>();
    GameObject& o = Object("wormhole");
    renderer = &o.AddComponent<MeshRenderer>();
    renderer->Mesh(PrimitiveType::Tube);
    renderer->SharedMaterial(&skin);
    wormhole = &o.AddComponent<Wormhole>();
    wormhole->Tunnel(&mesh);
  }
  Vec2f Offset() const { return renderer->GetMaterial().MainTextureOffset(); }

  Material skin;
  Animator* animator = nullptr;
  MeshRenderer* renderer = nullptr;
  Wormhole* wormhole = nullptr;
};

TEST_F(WormholeTest, TheOffsetIsTheStepsGameTimeTimesTwistAndSpeed) {
  EXPECT_EQ(wormhole->TunnelTextureTwist(), -0.1f);
  EXPECT_EQ(wormhole->TunnelTextureSpeed(), -1.0f);
  EXPECT_EQ(wormhole->TunnelMeshAnimSpeed(), 1.0f);
  wormhole->TunnelMeshAnimSpeed(0.25f);
  Frames(30);  // 30 physics steps: t = 0.6
  ExpectNear(Offset(), {-0.06f, -0.6f});
  EXPECT_EQ(animator->Speed(), 0.25f);
  ExpectNear(skin.MainTextureOffset(), {0, 0});  // the shared material stays
  // Frames of 0.05 s: two steps in some frames, one in others; each writes its own time.
  engine.RunFrames(4, 0.05);
  ExpectNear(Offset(), {-0.08f, -0.8f});
}

TEST_F(WormholeTest, StoppingHoldsTheTextureAndResumingJumpsToThePresent) {
  Frames(10);
  wormhole->GetGameObject().SendMessage("DoActivateTrigger");  // reachable by name
  EXPECT_FALSE(wormhole->Scroll());
  Frames(15);
  ExpectNear(Offset(), {-0.02f, -0.2f});
  wormhole->DoActivateTrigger();
  EXPECT_TRUE(wormhole->Scroll());
  Frames(1);
  ExpectNear(Offset(), {-0.052f, -0.52f});
}

TEST_F(WormholeTest, WithoutARendererItSwitchesOffAndStillSetsTheTunnelSpeed) {
  GameObject& bare = Object("bare");
  Wormhole& w = bare.AddComponent<Wormhole>();
  w.Tunnel(&animator->GetGameObject());
  w.TunnelMeshAnimSpeed(3);
  Frames(2);
  EXPECT_FALSE(w.Enabled());
  EXPECT_EQ(animator->Speed(), 3.0f);
}

TEST_F(WormholeTest, WithoutATunnelAnimatorTheErrorIsLoggedAndScrollingGoesOn) {
  LogCapture log;
  wormhole->Tunnel(nullptr);
  Frames(5);
  EXPECT_EQ(log.Count(LogLevel::Error, "Wormhole on 'wormhole': no tunnel is set"), 1);
  ExpectNear(Offset(), {-0.01f, -0.1f});
  GameObject& other = Object("plain");
  Wormhole& w = other.AddComponent<Wormhole>();
  other.AddComponent<MeshRenderer>();
  w.Tunnel(&other);
  Frames(1);
  EXPECT_EQ(log.Count(LogLevel::Error, "the tunnel 'plain' has no animator"), 1);
  EXPECT_TRUE(w.Enabled());
  // A renderer destroyed later is skipped.
  scene.Destroy(*renderer);
  Frames(2);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace orbitkit
