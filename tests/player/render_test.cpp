// Drawing offscreen: the default scene's screenshot, and pictures that show the frame is not
// mirrored and that only the outer faces of shapes show.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/output_file.hpp"
#include "support/temp_folder.hpp"

#include "behaviours/scene/register.hpp"
#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/quality_settings.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/engine.hpp"
#include "platform/ui/graphics.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "player/framing.hpp"
#include "player/gl_renderer.hpp"
#include "player/offscreen_context.hpp"
#include "player/painter.hpp"
#include "player/player.hpp"
#include "player/png.hpp"
#include "player/ui_context.hpp"

namespace orbitkit::player {
namespace {

using testing::ReadAll;
using testing::TempFolder;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(const Image& image, const Vec3f& screenPoint) {
  const int x = static_cast<int>(screenPoint.x);
  const int y = image.height - 1 - static_cast<int>(screenPoint.y);  // rows from the top
  EXPECT_TRUE(x >= 0 && x < image.width && y >= 0 && y < image.height) << x << ", " << y;
  const std::uint8_t* p =
      image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
  return {p[0], p[1], p[2]};
}

bool Near(Rgb pixel, RgbaColor color, int tolerance = 3) {
  return std::abs(pixel.r - static_cast<int>(color.r * 255.0f + 0.5f)) <= tolerance &&
         std::abs(pixel.g - static_cast<int>(color.g * 255.0f + 0.5f)) <= tolerance &&
         std::abs(pixel.b - static_cast<int>(color.b * 255.0f + 0.5f)) <= tolerance;
}

TEST(ScreenshotTest, TheDefaultSceneShowsItsFloorAndBodies) {
  TempFolder folder;
  PlayerOptions options;
  options.scene = "default";
  options.scenesFolder = ORBITKIT_SOURCE_DIR "/scenes";
  options.frames = 40;
  options.headless = true;
  options.screenshot = (folder.Path() / "shots" / "default.png").string();
  options.width = kWidth;
  options.height = kHeight;
  const testing::OutputFile out = testing::TemporaryOutput();
  ASSERT_EQ(RunHeadless(options, out.get(), stderr), kExitOk);
  EXPECT_NE(ReadAll(out.get()).find("scene: default\nframes: 40 "), std::string::npos);

  std::string error;
  const std::optional<Image> shot = ReadPng(options.screenshot, error);
  ASSERT_TRUE(shot) << error;
  ASSERT_EQ(shot->width, kWidth);
  ASSERT_EQ(shot->height, kHeight);

  // The same default view, from the scene as it loads.
  RegisterPlatformTypes();
  Engine engine;
  ASSERT_TRUE(LoadSceneFile(engine, ORBITKIT_SOURCE_DIR "/scenes/default.json", "default").empty());
  const CameraView view = DefaultView(engine.ActiveScene(), {kWidth, kHeight});
  // The floor in front of the bodies, and the sky above the far edge of the floor.
  EXPECT_FALSE(Near(PixelAt(*shot, view.WorldToScreenPoint({1, 0, -3})), kDefaultBackground));
  EXPECT_FALSE(Near(PixelAt(*shot, view.WorldToScreenPoint({-4, 0, 2})), kDefaultBackground));
  EXPECT_TRUE(Near(PixelAt(*shot, {kWidth - 5, kHeight - 5, 0}), kDefaultBackground));
  // A body: the ball has landed on the floor near the origin.
  EXPECT_FALSE(Near(PixelAt(*shot, view.WorldToScreenPoint({0, 0.5f, 0})), kDefaultBackground));
}

// The showcase's tunnel: its texture has moved between a picture after 10 frames and one after 23.
TEST(ScreenshotTest, TheShowcaseTunnelScrollsBetweenTwoPictures) {
  TempFolder folder;
  constexpr int kW = 320, kH = 180;
  auto shoot = [&](int frames) {
    PlayerOptions options;
    options.scene = "showcase";
    options.scenesFolder = ORBITKIT_SOURCE_DIR "/scenes";
    options.frames = frames;
    options.headless = true;
    options.screenshot = (folder.Path() / ("showcase" + std::to_string(frames) + ".png")).string();
    options.width = kW;
    options.height = kH;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
    EXPECT_EQ(RunHeadless(options, out.get(), stderr), kExitOk);
    std::string error;
    std::optional<Image> shot = ReadPng(options.screenshot, error);
    EXPECT_TRUE(shot) << error;
    return shot.value_or(Image{});
  };
  const Image early = shoot(10), late = shoot(23);
  ASSERT_EQ(early.width, kW);
  ASSERT_EQ(late.width, kW);

  RegisterPlatformTypes();
  RegisterSceneBehaviourTypes();
  Engine engine;
  ASSERT_TRUE(
      LoadSceneFile(engine, ORBITKIT_SOURCE_DIR "/scenes/showcase.json", "showcase").empty());
  CameraView view = Camera::Main(engine.ActiveScene())->View();
  view.screenSize = {kW, kH};
  // Pixels that changed by more than `tolerance` in a 9 x 9 block about a world point.
  auto changed = [&](const Vec3f& world) {
    const Vec3f at = view.WorldToScreenPoint(world);
    int count = 0;
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) {
        const Rgb a = PixelAt(early, {at.x + dx, at.y + dy, 0});
        const Rgb b = PixelAt(late, {at.x + dx, at.y + dy, 0});
        count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
      }
    return count;
  };
  EXPECT_GT(changed({0, -2.5f, 12}), 10);   // the tunnel's floor halfway in
  EXPECT_GT(changed({3.9f, 1.5f, 8}), 10);  // its right wall
  EXPECT_EQ(changed({0, 1.5f, 40}), 0);     // the open far end: space
}

class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context_ = OffscreenContext::Create(error);
    ASSERT_NE(context_, nullptr) << error;
    target_ = std::make_unique<OffscreenTarget>(kWidth, kHeight);
    target_->Bind();
    ui_ = std::make_unique<UiContext>(nullptr);
    painter_ = std::make_unique<Painter>(*ui_);
    GameObject& eye = scene_.CreateGameObject("eye");
    eye.Tag("MainCamera");
    camera_ = &eye.AddComponent<Camera>();
    camera_->BackgroundColor(kBlack);
  }
  void TearDown() override {
    painter_.reset();
    ui_.reset();
    target_.reset();
    context_.reset();
  }
  MeshRenderer& Mesh(PrimitiveType shape, Vec3f position, RgbaColor color) {
    GameObject& o = scene_.CreateGameObject("mesh");
    o.GetTransform().Position(position);
    MeshRenderer& m = o.AddComponent<MeshRenderer>();
    m.Mesh(shape);
    m.MaterialColor(color);
    return m;
  }
  Image Paint() {
    painter_->Paint(engine_, kWidth, kHeight);
    return target_->Read();
  }

  static constexpr RgbaColor kBlack{0, 0, 0, 1};
  Engine engine_;
  Scene& scene_ = engine_.ActiveScene();
  Camera* camera_ = nullptr;

 private:
  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<OffscreenTarget> target_;
  std::unique_ptr<UiContext> ui_;
  std::unique_ptr<Painter> painter_;
};

TEST_F(OffscreenTest, WhatIsRightOfTheCameraIsDrawnOnTheRight) {
  Mesh(PrimitiveType::Cube, {3, 0, 10}, {1, 0, 0, 1});
  const Image image = Paint();
  const Vec3f at = camera_->WorldToScreenPoint({3, 0, 10});
  ASSERT_GT(at.x, kWidth / 2.0f);
  const Rgb cube = PixelAt(image, at);
  EXPECT_GT(cube.r, 60);
  EXPECT_EQ(cube.g, 0);
  EXPECT_EQ(cube.b, 0);
  EXPECT_TRUE(Near(PixelAt(image, {kWidth - at.x, at.y, 0}), kBlack));  // the mirror place
}

TEST_F(OffscreenTest, OnlyTheOuterFacesShow) {
  // A quad shows its face to a camera looking along +Z; turned around, it shows nothing.
  Mesh(PrimitiveType::Quad, {-2, 0, 6}, {0, 1, 0, 1});
  MeshRenderer& away = Mesh(PrimitiveType::Quad, {2, 0, 6}, {0, 1, 0, 1});
  away.GetTransform().EulerAngles({0, 180, 0});
  // A cube mirrored by its scale still shows its outside, lit like an unmirrored one.
  MeshRenderer& mirrored = Mesh(PrimitiveType::Cube, {-1, -2, 8}, {1, 1, 1, 1});
  mirrored.GetTransform().LocalScale({-1, 1, 1});
  Mesh(PrimitiveType::Cube, {1, -2, 8}, {1, 1, 1, 1});
  const Image image = Paint();
  EXPECT_GT(PixelAt(image, camera_->WorldToScreenPoint({-2, 0, 6})).g, 60);
  EXPECT_TRUE(Near(PixelAt(image, camera_->WorldToScreenPoint({2, 0, 6})), kBlack));
  const Rgb left = PixelAt(image, camera_->WorldToScreenPoint({-1, -2, 7.5f}));
  const Rgb right = PixelAt(image, camera_->WorldToScreenPoint({1, -2, 7.5f}));
  EXPECT_GT(right.r, 60);
  EXPECT_NEAR(left.r, right.r, 3);
}

TEST_F(OffscreenTest, TheTextureOffsetAndScaleMoveTheImageAcrossTheShape) {
  Texture2D& cells = scene_.CreateAsset<Texture2D>("cells");
  cells.Tiles(2);
  cells.Color({1, 1, 1, 1});
  cells.SecondColor({0, 0, 1, 1});
  MeshRenderer& quad = Mesh(PrimitiveType::Quad, {0, 0, 5}, {1, 1, 1, 1});
  quad.GetTransform().LocalScale({4, 4, 1});
  Material& own = quad.GetMaterial();
  own.MainTexture(&cells);
  const Image first = Paint();  // the screen takes the picture's size
  // (-1, -1) on the quad from -2 to 2 is at (u, v) = (0.25, 0.25): the first colour's cell.
  const Vec3f at = camera_->WorldToScreenPoint({-1, -1, 5});
  const Rgb plain = PixelAt(first, at);
  EXPECT_GT(plain.r, 100);
  EXPECT_NEAR(plain.r, plain.b, 3);
  own.MainTextureOffset({0.5f, 0});  // half the image along u: the other cell
  const Rgb moved = PixelAt(Paint(), at);
  EXPECT_LT(moved.r, 10);
  EXPECT_GT(moved.b, 100);
  own.MainTextureOffset({3.5f, -2});  // whole turns more show nothing new
  const Rgb turned = PixelAt(Paint(), at);
  EXPECT_NEAR(turned.r, moved.r, 3);
  EXPECT_NEAR(turned.b, moved.b, 3);
  own.MainTextureOffset({0, 0});
  own.MainTextureScale({3, 1});  // u 0.25 becomes 0.75: the other cell again
  EXPECT_GT(PixelAt(Paint(), at).b, PixelAt(Paint(), at).r + 90);
}

TEST_F(OffscreenTest, TheQualityLevelsRenderPipelineScalesThePicture) {
  Mesh(PrimitiveType::Cube, {0, 0, 5}, {1, 0, 0, 1});
  // Pixels along the row through the cube's centre that are neither the cube nor the space.
  auto blended = [&](const Image& image) {
    const Vec3f centre = camera_->WorldToScreenPoint({0, 0, 5});
    int count = 0;
    for (int x = 0; x < kWidth; ++x) {
      const Rgb p = PixelAt(image, {static_cast<float>(x), centre.y, 0});
      count += p.r > 20 && p.r < 120;
    }
    return count;
  };
  const Image sharp = Paint();
  RenderPipelineAsset& coarse = scene_.CreateAsset<RenderPipelineAsset>("coarse");
  coarse.MsaaSampleCount(1);
  coarse.RenderScale(0.125f);
  engine_.Service<QualitySettings>().RenderPipeline(&coarse);
  const Image stretched = Paint();
  EXPECT_GT(PixelAt(stretched, camera_->WorldToScreenPoint({0, 0, 4.5f})).r, 60);
  EXPECT_TRUE(Near(PixelAt(stretched, {5, 5, 0}), kBlack));
  // A picture drawn at an eighth of the size and stretched has soft edges.
  EXPECT_LE(blended(sharp), 4);
  EXPECT_GE(blended(stretched), 6);
}

TEST_F(OffscreenTest, ASphereIsRoundAndLitFromAbove) {
  Mesh(PrimitiveType::Sphere, {0, 0, 5}, {1, 1, 1, 1});
  const Image image = Paint();
  const Rgb top = PixelAt(image, camera_->WorldToScreenPoint({0, 0.4f, 4.8f}));
  const Rgb bottom = PixelAt(image, camera_->WorldToScreenPoint({0, -0.4f, 4.8f}));
  EXPECT_GT(top.r, bottom.r);
  EXPECT_GT(bottom.r, 0);  // the ambient part
  // Just outside the rim, nothing.
  EXPECT_TRUE(Near(PixelAt(image, camera_->WorldToScreenPoint({0.56f, 0, 5})), kBlack));
}

// Bright pixels in rows top..bottom (from the top) and columns left..right.
int Ink(const Image& image, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (image.At(x, y)[0] > 128) ++count;
  return count;
}

TEST_F(OffscreenTest, ACanvasShowsBoldTextAndAButtonInTheirRectangles) {
  // On the reference screen halved (640 x 480 fits 1280 x 720 at 0.5): a red button with a
  // label, and a word twice, bold and regular, in white on black.
  GameObject& canvas = scene_.CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto element = [&](const char* name, Vec2f offset, Vec2f size) -> GameObject& {
    GameObject& o = scene_.CreateGameObject(name);
    o.GetTransform().SetParent(&canvas.GetTransform());
    RectTransform& r = o.AddComponent<RectTransform>();
    r.Anchor({0, 0});
    r.Pivot({0, 0});
    r.Offset(offset);
    r.Size(size);
    return o;
  };
  GameObject& button = element("Button", {800, 100}, {300, 120});
  button.AddComponent<orbitkit::Image>().Color({1, 0, 0, 1});
  button.AddComponent<Button>();
  auto word = [&](const char* name, Vec2f offset, const char* text) {
    Text& t = element(name, offset, {400, 80}).AddComponent<Text>();
    t.SetText(text);
    t.FontSize(64);
    t.Alignment(TextAnchor::MiddleCenter);
  };
  word("Bold", {100, 400}, "Press <b>ESC</b>");
  word("Regular", {100, 200}, "Press ESC");
  const Image image = Paint();
  // The button's rectangle, (400, 50)..(550, 110) on screen, is red inside and not beside it.
  const Rgb inside = PixelAt(image, {475, 80, 0});
  EXPECT_GT(inside.r, 200);
  EXPECT_LT(inside.g, 30);
  EXPECT_TRUE(Near(PixelAt(image, {560, 80, 0}), kBlack));
  // Each text inks its own rectangle ((50, 200)..(250, 240) and (50, 100)..(250, 140); rows
  // counted from the top here), and the bold one more, while a rectangle of nothing stays dark.
  const int bold = Ink(image, 50, 480 - 240, 250, 480 - 200);
  const int regular = Ink(image, 50, 480 - 140, 250, 480 - 100);
  EXPECT_GT(regular, 200);
  EXPECT_GT(bold, regular * 11 / 10);
  EXPECT_EQ(Ink(image, 300, 480 - 240, 380, 480 - 200), 0);
}

}  // namespace
}  // namespace orbitkit::player
