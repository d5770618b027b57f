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

// Bounds are worked out from the shape, scale and rotation at the time of the call: each change
// below shows in the next read without a refresh step.
TEST(MeshRendererTest, BoundsFollowThePoseAndScale) {
  Engine engine;
  GameObject& o = engine.ActiveScene().CreateGameObject("pillar");
  MeshRenderer& mesh = o.AddComponent<MeshRenderer>();
  EXPECT_EQ(mesh.Mesh(), PrimitiveType::Cube);
  o.GetTransform().Position({1, 2, 3});
  o.GetTransform().LocalScale({2, 4, 6});
  ExpectNear(mesh.Bounds().center, {1, 2, 3});
  // Extents are half sizes, so a cube of side 1 scaled by 2, 4, 6 reaches 1, 2, 3 from its centre.
  ExpectNear(mesh.Bounds().extents, {1, 2, 3});
  // A cylinder 2 high, laid on its side by 90 degrees about Z, reaches 2 * 4 / 2 along X.
  mesh.Mesh(PrimitiveType::Cylinder);
  // Before the turn the half sizes are 0.5 * 2, 1 * 4 and 0.5 * 6, that is 1, 4, 3. A quarter turn
  // about Z swaps X and Y and gives 4, 1, 3, which also shows that scale is applied before
  // rotation.
  o.GetTransform().EulerAngles({0, 0, 90});
  ExpectNear(mesh.Bounds().extents, {4, 1, 3});
  mesh.Mesh(PrimitiveType::Plane);
  // The turn has to be undone first, or X and Y would come out swapped. The plane is 10 by 10 and
  // has no thickness: 5 * 2 = 10 along X, 0 along Y, 5 * 6 = 30 along Z.
  o.GetTransform().EulerAngles({0, 0, 0});
  ExpectNear(mesh.Bounds().extents, {10, 0, 30});
}

TEST(MeshRendererTest, RenderersShareMaterialsAndChangeTheirOwnInstance) {
  Engine engine;
  Scene& scene = engine.ActiveScene();
  Material& shared = scene.CreateAsset<Material>("Hull");
  Texture2D& plates = scene.CreateAsset<Texture2D>("Plates");
  shared.Color({0.2f, 0.4f, 0.6f, 1});
  shared.MainTexture(&plates);
  shared.MainTextureScale({2, 3});
  MeshRenderer& a = scene.CreateGameObject("a").AddComponent<MeshRenderer>();
  MeshRenderer& b = scene.CreateGameObject("b").AddComponent<MeshRenderer>();
  a.SharedMaterial(&shared);
  b.SharedMaterial(&shared);
  // Until a renderer is asked for its own material, it draws with the shared one itself, not with
  // a copy.
  EXPECT_EQ(a.DrawnMaterial(), &shared);
  // The instance starts as a copy of the shared material and is made once.
  Material& own = a.GetMaterial();
  EXPECT_EQ(&a.GetMaterial(), &own);
  EXPECT_EQ(own.Name(), "Hull (Instance)");
  EXPECT_EQ(own.MainTexture(), &plates);
  ExpectNear(own.MainTextureScale(), {2, 3});
  EXPECT_EQ(a.DrawnMaterial(), &own);
  a.MaterialColor({1, 0, 0, 1});
  own.MainTextureOffset({0.5f, -1});
  // b reads its colour before the check for an instance, so the pair also shows that reading a
  // colour creates none. Nothing done to a or to its instance may reach b or the shared material.
  EXPECT_EQ(b.MaterialColor(), shared.Color());
  EXPECT_FALSE(b.HasMaterialInstance());
  EXPECT_EQ(shared.Color(), (RgbaColor{0.2f, 0.4f, 0.6f, 1}));
  ExpectNear(shared.MainTextureOffset(), {0, 0});
  // A copy takes the stored material, not the run-time instance.
  GameObject& copy = scene.Instantiate(a.GetGameObject());
  EXPECT_EQ(copy.GetComponent<MeshRenderer>()->SharedMaterial(), &shared);
  EXPECT_EQ(copy.GetComponent<MeshRenderer>()->MaterialColor(), shared.Color());
  // Another shared material drops the instance; the same one keeps it.
  const Ref<Material> ownRef(own);
  // The Ref compares equal to null once its material is destroyed, which makes the instance's
  // lifetime visible here. The plain reference own has no such check and must not be used after
  // Glass is assigned below.
  a.SharedMaterial(&shared);
  EXPECT_NE(ownRef, nullptr);
  a.SharedMaterial(&scene.CreateAsset<Material>("Glass"));
  EXPECT_EQ(ownRef, nullptr);
  // The old instance is gone, so this call makes a new one, copied from Glass and named after it.
  EXPECT_EQ(a.GetMaterial().Name(), "Glass (Instance)");
  // Without a shared material the instance is a default one.
  EXPECT_EQ(scene.CreateGameObject("c").AddComponent<MeshRenderer>().GetMaterial().Color(),
            (RgbaColor{1, 1, 1, 1}));
}

TEST(MeshRendererTest, SceneFilesNameCamerasAndMeshes) {
  // Scene files refer to types by name, so the names must be registered before the first build; an
  // unregistered one is reported as an unknown component type.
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
  // The built scene has not replaced the engine's active one, so it is passed to Main explicitly.
  const Ref<Camera> camera = Camera::Main(*good.scene);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->FieldOfView(), 40.0f);
  EXPECT_EQ(camera->FarClipPlane(), 50.0f);
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_EQ(camera->OrthographicSize(), 3.0f);
  // The file gives three numbers for the colour; the missing alpha becomes 1.
  EXPECT_EQ(camera->BackgroundColor(), (RgbaColor{0, 0, 0, 1}));
  // Root objects keep the order of the file, so index 1 is Ball, after Eye.
  const Ref<GameObject> ball = good.scene->RootObjects()[1];
  EXPECT_EQ(ball->GetComponent<MeshRenderer>()->Mesh(), PrimitiveType::Sphere);
  EXPECT_EQ(ball->GetComponent<MeshRenderer>()->MaterialColor(), (RgbaColor{1, 0, 0, 1}));
  EXPECT_EQ(ball->GetComponent<LineRenderer>()->MaterialColor(), (RgbaColor{1, 0, 0, 1}));

  const SceneBuild bad = BuildScene(engine, R"json({"objects": [
      {"name": "Cone", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cone"}}]},
      {"name": "Base", "components": [{"type": "Renderer"}]}]})json",
                                    "bad.json", "bad");
  // One build reports both mistakes instead of stopping at the first. The texts are joined before
  // searching, so the checks below do not depend on which problem comes first.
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
