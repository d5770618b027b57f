// Mesh renderers (data only) and render types in scene files.
#include "platform/render/mesh_renderer.hpp"

#include <gtest/gtest.h>

#include "support/expect_near.hpp"

#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

TEST(MeshRendererTest, BoundsFollowThePoseAndScale) {
  Engine engine;
  GameObject& o = engine.ActiveScene().CreateGameObject("pillar");
  MeshRenderer& mesh = o.AddComponent<MeshRenderer>();
  EXPECT_EQ(mesh.Mesh(), PrimitiveType::Cube);
  o.GetTransform().Position({1, 2, 3});
  o.GetTransform().LocalScale({2, 4, 6});
  ExpectNear(mesh.Bounds().center, {1, 2, 3});
  ExpectNear(mesh.Bounds().extents, {1, 2, 3});
  // A cylinder 2 high, laid on its side by 90 degrees about Z, reaches 2 * 4 / 2 along X.
  mesh.Mesh(PrimitiveType::Cylinder);
  o.GetTransform().EulerAngles({0, 0, 90});
  ExpectNear(mesh.Bounds().extents, {4, 1, 3});
  mesh.Mesh(PrimitiveType::Plane);
  o.GetTransform().EulerAngles({0, 0, 0});
  ExpectNear(mesh.Bounds().extents, {10, 0, 30});
}

TEST(MeshRendererTest, RenderersShareMaterialsAndTintTheirOwnInstance) {
  Engine engine;
  Scene& scene = engine.ActiveScene();
  Material& shared = scene.CreateAsset<Material>("Hull");
  shared.Color({0.2f, 0.4f, 0.6f, 1});
  MeshRenderer& a = scene.CreateGameObject("a").AddComponent<MeshRenderer>();
  MeshRenderer& b = scene.CreateGameObject("b").AddComponent<MeshRenderer>();
  a.SharedMaterial(&shared);
  b.SharedMaterial(&shared);
  a.MaterialColor({1, 0, 0, 1});
  a.TextureOffset({0.5f, -1});
  EXPECT_EQ(b.MaterialColor(), shared.Color());
  ExpectNear(b.TextureOffset(), {0, 0});
  EXPECT_EQ(shared.Color(), (RgbaColor{0.2f, 0.4f, 0.6f, 1}));
  // A copy takes the stored material, not the run-time tint.
  GameObject& copy = scene.Instantiate(a.GetGameObject());
  EXPECT_EQ(copy.GetComponent<MeshRenderer>()->SharedMaterial(), &shared);
  EXPECT_EQ(copy.GetComponent<MeshRenderer>()->MaterialColor(), shared.Color());
}

TEST(MeshRendererTest, SceneFilesNameCamerasAndMeshes) {
  RegisterPlatformTypes();
  Engine engine;
  const SceneBuild good = BuildScene(engine, R"json({
    "assets": [{"type": "Material", "name": "Red", "fields": {"color": [1, 0, 0]}}],
    "objects": [
      {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {
        "fieldOfView": 40, "nearClipPlane": 0.1, "farClipPlane": 50,
        "backgroundColor": [0, 0, 0], "orthographic": true, "orthographicSize": 3}}]},
      {"name": "Ball", "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "sharedMaterial": {"asset": "Red"}}},
        {"type": "LineRenderer", "fields": {"sharedMaterial": {"asset": "Red"}}}]}
    ]})json",
                                     "good.json", "good");
  ASSERT_TRUE(good.Ok()) << good.problems.front().Text();
  const Ref<Camera> camera = Camera::Main(*good.scene);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->FieldOfView(), 40.0f);
  EXPECT_EQ(camera->FarClipPlane(), 50.0f);
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_EQ(camera->OrthographicSize(), 3.0f);
  EXPECT_EQ(camera->BackgroundColor(), (RgbaColor{0, 0, 0, 1}));
  const Ref<GameObject> ball = good.scene->RootObjects()[1];
  EXPECT_EQ(ball->GetComponent<MeshRenderer>()->Mesh(), PrimitiveType::Sphere);
  EXPECT_EQ(ball->GetComponent<MeshRenderer>()->MaterialColor(), (RgbaColor{1, 0, 0, 1}));
  EXPECT_EQ(ball->GetComponent<LineRenderer>()->MaterialColor(), (RgbaColor{1, 0, 0, 1}));

  const SceneBuild bad = BuildScene(engine, R"json({"objects": [
      {"name": "Cone", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cone"}}]},
      {"name": "Base", "components": [{"type": "Renderer"}]}]})json",
                                    "bad.json", "bad");
  ASSERT_EQ(bad.problems.size(), 2u);
  std::string text;
  for (const SceneProblem& p : bad.problems)
    text += p.Text() + "\n";
  EXPECT_NE(text.find("bad.json: objects[0].components[0].fields.mesh: unknown value \"Cone\""),
            std::string::npos)
      << text;
  // The base of renderers is no component of its own.
  EXPECT_NE(text.find("objects[1].components[0].type: unknown component type \"Renderer\""),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace orbitkit
