// Textures from patterns and PNG files, materials that lay them over shapes, and
// render-pipeline settings, in code and in scene files.
#include "platform/render/texture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect_near.hpp"

#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/render/material.hpp"
#include "platform/render/render_pipeline.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

constexpr RgbaColor kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

// Four pixels over two tiles make cells two pixels wide. Pixel (0, 0) lies in cell (0, 0) and
// takes the first colour, (2, 0) in cell (1, 0) takes the second, and (2, 2) in cell (1, 1) is
// back to the first, as on a chessboard.
TEST(TextureTest, PatternsAreDrawnWhenFirstAskedForAndAgainAfterAChange) {
  Texture2D t;
  t.Resolution(4);
  t.Tiles(2);
  t.Color(kWhite);
  t.SecondColor(kBlack);
  EXPECT_EQ(t.Width(), 4);
  // Width times height times four channel values per pixel.
  EXPECT_EQ(t.Pixels().size(), 4u * 4u * 4u);
  EXPECT_EQ(t.GetPixel(0, 0), kWhite);
  EXPECT_EQ(t.GetPixel(2, 0), kBlack);
  EXPECT_EQ(t.GetPixel(2, 2), kWhite);
  EXPECT_EQ(t.GetPixel(-1, 0), t.GetPixel(3, 0));  // wraps around
  // Read after the first drawing, so the comparison at the end passes only if the change of
  // pattern raised the number.
  const std::uint32_t revision = t.Revision();
  t.Pattern(TexturePattern::Stripes);
  // For stripes only the column counts: x = 2 is in cell 1 and black in every row, x = 0 is in
  // cell 0 and white even in row 3.
  EXPECT_EQ(t.GetPixel(2, 2), kBlack);  // stripes run across u only
  EXPECT_EQ(t.GetPixel(0, 3), kWhite);
  EXPECT_GT(t.Revision(), revision);
}

class TextureFileTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterPlatformTypes(); }
  // A scene file in this folder declaring one texture with `fields`.
  SceneBuild Build(const std::string& fields) {
    // The scene text is put together here and not read from disk. The path supplies the folder in
    // which texture files are looked up.
    return BuildScene(
        engine, R"({"assets": [{"type": "Texture2D", "name": "T", "fields": )" + fields + "}]}",
        ORBITKIT_RENDER_TEST_FILES "/textures.json", "textures");
  }
  Engine engine;
};

// PNG stores the top row first, while GetPixel counts y from the bottom, so the rows are flipped
// on reading. Without the flip, blue at (0, 0) and red at (0, 1) would change places.
TEST_F(TextureFileTest, APngFileBesideTheSceneIsReadWithRowsFromTheBottom) {
  const SceneBuild build = Build(R"({"file": "corners.png"})");
  ASSERT_TRUE(build.Ok()) << build.problems.front().Text();
  const Ref<Texture2D> t = build.scene->FindAsset<Texture2D>("T");
  ASSERT_EQ(t->Width(), 2);
  ASSERT_EQ(t->Height(), 2);
  EXPECT_EQ(t->GetPixel(0, 0), (RgbaColor{0, 0, 1, 1}));  // bottom left: the file's second row
  EXPECT_EQ(t->GetPixel(0, 1), (RgbaColor{1, 0, 0, 1}));
  EXPECT_EQ(t->GetPixel(1, 1), (RgbaColor{0, 1, 0, 1}));
}

TEST_F(TextureFileTest, FilesOutsideTheFolderAndBadImagesAreProblems) {
  // The first three names are refused for their form: a parent folder, an absolute path and a
  // backslash. The next two are acceptable names whose content cannot be read. The limit for tiles
  // follows the resolution: at 8 pixels no more than 8 tiles fit, one pixel each.
  const struct {
    const char* fields;
    const char* problem;
  } cases[] = {
      {R"({"file": "../render/corners.png"})", "fields.file: \"../render/corners.png\" is not"},
      {R"({"file": "/etc/hostname"})", "fields.file: \"/etc/hostname\" is not a file name"},
      {R"({"file": "sub\\corners.png"})", "is not a file name inside the scene's folder"},
      {R"({"file": "missing.png"})", "missing.png: not a readable PNG file"},
      {R"({"file": "not-a-picture.png"})", "not-a-picture.png: not a readable PNG file"},
      {R"({"resolution": 0})", "fields.resolution: 0 pixels is outside 1..4096"},
      {R"({"resolution": 8, "tiles": 9})", "fields.tiles: 9 tiles is outside 1..8"},
  };
  for (const auto& c : cases) {
    const SceneBuild build = Build(c.fields);
    ASSERT_EQ(build.problems.size(), 1u) << c.fields;
    // The problem's text begins with the scene file and field path, so the expected part is
    // searched for anywhere in it.
    EXPECT_NE(build.problems[0].Text().find(c.problem), std::string::npos)
        << build.problems[0].Text();
    EXPECT_EQ(build.problems[0].path.rfind("assets[0].fields", 0), 0u);
    // A single bad field is enough to yield no scene at all, so callers must check for problems
    // before using it.
    EXPECT_EQ(build.scene, nullptr);
  }
}

TEST_F(TextureFileTest, MaterialsAndRenderPipelinesReadTheirSettings) {
  const SceneBuild build = BuildScene(engine, R"({"assets": [
      {"type": "Texture2D", "name": "Cells"},
      {"type": "Material", "name": "Skin", "fields": {"mainTexture": {"asset": "Cells"},
        "mainTextureOffset": [0.25, -2], "mainTextureScale": [4, 2]}},
      {"type": "RenderPipelineAsset", "name": "Fast", "fields": {"msaaSampleCount": 1,
        "renderScale": 0.5}}]})",
                                      "skins.json", "skins");
  ASSERT_TRUE(build.Ok()) << build.problems.front().Text();
  const Ref<Material> skin = build.scene->FindAsset<Material>("Skin");
  // The reference by name resolves to the very texture held by the scene, not to a copy.
  EXPECT_EQ(skin->MainTexture(), build.scene->FindAsset<Texture2D>("Cells"));
  ExpectNear(skin->MainTextureOffset(), {0.25f, -2});
  ExpectNear(skin->MainTextureScale(), {4, 2});
  const Ref<RenderPipelineAsset> fast = build.scene->FindAsset<RenderPipelineAsset>("Fast");
  EXPECT_EQ(fast->UsableSampleCount(), 1);
  EXPECT_EQ(fast->UsableRenderScale(), 0.5f);

  const SceneBuild bad = BuildScene(engine, R"({"assets": [
      {"type": "RenderPipelineAsset", "name": "Odd", "fields": {"msaaSampleCount": 3,
        "renderScale": 0}}]})",
                                    "odd.json", "odd");
  // Values from a file are refused, not adjusted, and both are reported, the sample count first.
  ASSERT_EQ(bad.problems.size(), 2u);
  EXPECT_EQ(bad.problems[0].Text(),
            "odd.json: assets[0].fields.msaaSampleCount: 3 samples; expected 1, 2, 4 or 8");
  EXPECT_EQ(bad.problems[1].path, "assets[0].fields.renderScale");
  // Values set in code are brought into range where they are used.
  RenderPipelineAsset code;
  // The same kind of value set in code is accepted and corrected on reading: 6 samples come out as
  // 4, the allowed count below, and a negative scale as the minimum.
  code.MsaaSampleCount(6);
  code.RenderScale(-1);
  EXPECT_EQ(code.UsableSampleCount(), 4);
  EXPECT_EQ(code.UsableRenderScale(), RenderPipelineAsset::kMinRenderScale);
}

}  // namespace
}  // namespace orbitkit
