// What the player draws, gathered from a scene (no graphics involved).
#include "player/draw_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/expect_near.hpp"

#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::player {
namespace {

using testing::ExpectNear;

class DrawListTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.ActiveScene();
  CameraView view;  // at the origin, looking along +Z
  DrawList list;

  GameObject& Object(const char* name, Vec3f position = {}) {
    GameObject& o = scene.CreateGameObject(name);
    o.GetTransform().Position(position);
    return o;
  }
  void Build() { BuildDrawList(scene, view, list); }
  std::size_t WiresOf(RgbaColor color) const {
    return static_cast<std::size_t>(std::count_if(
        list.wires.begin(), list.wires.end(), [&](const Vertex& v) { return v.color == color; }));
  }
};

TEST_F(DrawListTest, CollidersWithoutAMeshAreOutlined) {
  Object("floor", {0, -0.5f, 10}).AddComponent<BoxCollider>().Size({20, 1, 20});
  GameObject& crate = Object("crate", {0, 2, 10});
  crate.AddComponent<BoxCollider>();
  crate.AddComponent<Rigidbody>();
  Build();
  EXPECT_EQ(list.wires.size(), 2u * 12u * 2u);  // twelve edges a box
  EXPECT_EQ(WiresOf(kWireColor), list.wires.size());
  // Both filled, the crate in the body colour, the floor's fill a cube stretched to its size.
  ASSERT_EQ(list.fills.size(), 2u);
  const FillDraw& floorFill =
      list.fills[0].color == kStaticFillColor ? list.fills[0] : list.fills[1];
  const FillDraw& crateFill = list.fills[0].color == kBodyFillColor ? list.fills[0] : list.fills[1];
  EXPECT_NE(&floorFill, &crateFill);
  EXPECT_EQ(floorFill.shape, PrimitiveType::Cube);
  ExpectNear(Vec3f(floorFill.model * glm::vec4(0.5f, 0.5f, 0.5f, 1)), {10, 0, 20});
  EXPECT_EQ(list.stats.objects, 2u);
  EXPECT_EQ(list.stats.bodies3d, 1u);
  // The floor's top face sits at y = 0 and its far corners at z = 20.
  float top = -1e9f, far = -1e9f;
  for (const Vertex& v : list.wires) {
    top = std::max(top, v.position.y);
    far = std::max(far, v.position.z);
  }
  EXPECT_NEAR(top, 2.5f, 1e-4f);  // the crate's top
  EXPECT_NEAR(far, 20.0f, 1e-4f);

  // A mesh renderer on the object stands for its colliders, drawn or not.
  MeshRenderer& mesh = crate.AddComponent<MeshRenderer>();
  Build();
  EXPECT_EQ(list.wires.size(), 12u * 2u);
  ASSERT_EQ(list.meshes.size(), 1u);
  EXPECT_EQ(list.meshes[0].shape, PrimitiveType::Cube);
  ExpectNear(Vec3f(list.meshes[0].model[3]), {0, 2, 10});
  mesh.Enabled(false);
  Build();
  EXPECT_TRUE(list.meshes.empty());
  EXPECT_EQ(list.wires.size(), 12u * 2u);
}

TEST_F(DrawListTest, OnlyActiveObjectsAndEnabledComponentsShow) {
  GameObject& hidden = Object("hidden", {0, 0, 5});
  hidden.AddComponent<SphereCollider>();
  hidden.AddComponent<MeshRenderer>();
  hidden.SetActive(false);
  Object("off", {0, 0, 5}).AddComponent<SphereCollider>().Enabled(false);
  Build();
  EXPECT_TRUE(list.wires.empty());
  EXPECT_TRUE(list.fills.empty());
  EXPECT_TRUE(list.meshes.empty());
  EXPECT_EQ(list.stats.objects, 2u);
  // Nor the shape the eye stands in (the player's own capsule).
  CapsuleCollider& body = Object("player", {0, -0.5f, 0}).AddComponent<CapsuleCollider>();
  Build();
  EXPECT_TRUE(list.wires.empty());
  body.GetTransform().Position({0, 0, 5});
  Build();
  EXPECT_FALSE(list.wires.empty());
}

TEST_F(DrawListTest, TriggersAreOutlinedWithoutAFill) {
  SphereCollider& zone = Object("zone", {0, 0, 5}).AddComponent<SphereCollider>();
  zone.IsTrigger(true);
  zone.Radius(2.0f);
  CapsuleCollider& pill = Object("pill", {3, 0, 5}).AddComponent<CapsuleCollider>();
  pill.IsTrigger(true);
  Build();
  EXPECT_TRUE(list.fills.empty());
  EXPECT_EQ(WiresOf(kTriggerWireColor), list.wires.size());
  // Every point of the sphere's circles lies on the sphere.
  for (const Vertex& v : list.wires) {
    if (v.position.x < 2.0f) {
      EXPECT_NEAR(glm::length(v.position - Vec3f(0, 0, 5)), 2.0f, 1e-4f);
    }
  }
}

TEST_F(DrawListTest, FillsAreOrderedFarthestFirst) {
  Object("near", {0, 0, 3}).AddComponent<SphereCollider>();
  CapsuleCollider& far = Object("far", {0, 0, 30}).AddComponent<CapsuleCollider>();
  far.Direction(2);
  Object("middle", {0, 0, 10}).AddComponent<SphereCollider>();
  Build();
  ASSERT_EQ(list.fills.size(), 3u);
  // The capsule has no primitive: its triangles are made for it, around the z axis.
  ASSERT_TRUE(list.fills[0].streamed);
  ASSERT_EQ(list.fills[0].first + list.fills[0].count, list.fillVertices.size());
  float nearest = 1e9f, farthest = -1e9f;
  for (const Vertex& v : list.fillVertices) {
    nearest = std::min(nearest, v.position.z);
    farthest = std::max(farthest, v.position.z);
  }
  EXPECT_NEAR(nearest, 29.0f, 1e-4f);
  EXPECT_NEAR(farthest, 31.0f, 1e-4f);
  EXPECT_EQ(list.fills[1].shape, PrimitiveType::Sphere);
  EXPECT_NEAR(list.fills[1].model[3].z, 10.0f, 1e-5f);
  EXPECT_NEAR(list.fills[2].model[3].z, 3.0f, 1e-5f);
}

TEST_F(DrawListTest, TwoDimensionalShapesLieInTheirObjectsPlane) {
  GameObject& disc = Object("disc", {1, 2, 7});
  disc.AddComponent<CircleCollider2D>().Radius(0.5f);
  disc.AddComponent<Rigidbody2D>();
  Build();
  EXPECT_EQ(list.stats.bodies2d, 1u);
  ASSERT_FALSE(list.wires.empty());
  for (const Vertex& v : list.wires) {
    EXPECT_NEAR(v.position.z, 7.0f, 1e-5f);
    EXPECT_LE(glm::length(Vec2f(v.position) - Vec2f(1, 2)), 0.5f + 1e-4f);
  }
  ASSERT_EQ(list.fills.size(), 1u);
  EXPECT_EQ(list.fills[0].color, kBodyFillColor);
  EXPECT_TRUE(list.fills[0].twoSided);
  for (const Vertex& v : list.fillVertices)
    EXPECT_NEAR(v.position.z, 7.0f, 1e-5f);
}

TEST_F(DrawListTest, LinesAreBandsAcrossTheView) {
  LineRenderer& line = Object("line").AddComponent<LineRenderer>();
  line.Positions({{-1, 0, 5}, {1, 0, 5}, {1, 2, 5}});
  line.StartWidth(0.2f);
  line.EndWidth(0.6f);
  line.MaterialColor({0, 1, 0, 1});
  Build();
  // Two quads; the width grows along the length (0.2 at the start, 0.4 at the corner).
  ASSERT_EQ(list.bands.size(), 12u);
  EXPECT_EQ(list.bands[0].color, (RgbaColor{0, 1, 0, 1}));
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(list.bands[i].position.z, 5.0f, 1e-5f);  // facing the camera
    low = std::min(low, list.bands[i].position.y);
    high = std::max(high, list.bands[i].position.y);
  }
  EXPECT_NEAR(low, -0.2f, 1e-4f);
  EXPECT_NEAR(high, 0.2f, 1e-4f);
  // Round corners add a disc at each inner point.
  line.NumCornerVertices(4);
  Build();
  EXPECT_GT(list.bands.size(), 12u);
  // Fewer than two points draw nothing.
  line.PositionCount(1);
  Build();
  EXPECT_TRUE(list.bands.empty());
}

TEST_F(DrawListTest, MeshesCarryTheirDrawnMaterialsTexture) {
  Texture2D& cells = scene.CreateAsset<Texture2D>("cells");
  Material& shared = scene.CreateAsset<Material>("skin");
  shared.MainTexture(&cells);
  shared.MainTextureScale({4, 2});
  shared.MainTextureOffset({0.25f, 0.5f});
  MeshRenderer& tunnel = Object("tunnel", {0, 0, 10}).AddComponent<MeshRenderer>();
  tunnel.Mesh(PrimitiveType::Tube);
  tunnel.SharedMaterial(&shared);
  Object("plain", {0, 0, 10}).AddComponent<MeshRenderer>();
  Build();
  ASSERT_EQ(list.meshes.size(), 2u);
  EXPECT_EQ(list.meshes[0].shape, PrimitiveType::Tube);
  EXPECT_EQ(list.meshes[0].texture, &cells);
  ExpectNear(list.meshes[0].textureScale, {4, 2});
  ExpectNear(list.meshes[0].textureOffset, {0.25f, 0.5f});
  EXPECT_EQ(list.meshes[1].texture, nullptr);
  // The renderer's own instance, once made, is what is drawn; whole turns of the offset drop.
  tunnel.GetMaterial().MainTextureOffset({-2.25f, 7.5f});
  tunnel.GetMaterial().MainTexture(nullptr);
  Build();
  ExpectNear(list.meshes[0].textureOffset, {0.75f, 0.5f});
  EXPECT_EQ(list.meshes[0].texture, nullptr);
}

}  // namespace
}  // namespace orbitkit::player
