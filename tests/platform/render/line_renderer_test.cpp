// Line renderers and materials (data only).
#include <gtest/gtest.h>

#include "platform/render/line_renderer.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit {
namespace {

// The count alone decides which indexes are valid: 0 up to count - 1. With four points, 3 is the
// last index; after the cut to one, index 1 already throws, and -1 throws instead of wrapping
// round.
TEST(LineRendererTest, PositionsByIndex) {
  Engine engine;
  LineRenderer& line = engine.ActiveScene().CreateGameObject("line").AddComponent<LineRenderer>();
  EXPECT_EQ(line.PositionCount(), 2);
  line.PositionCount(4);
  line.SetPosition(3, {1, 2, 3});
  EXPECT_EQ(line.GetPosition(3), Vec3f(1, 2, 3));
  EXPECT_EQ(line.GetPosition(2), Vec3f(0, 0, 0));  // new points start at the origin
  line.PositionCount(1);
  EXPECT_EQ(line.PositionCount(), 1);
  EXPECT_THROW(line.SetPosition(1, {}), std::out_of_range);
  EXPECT_THROW(line.GetPosition(-1), std::out_of_range);
  // A negative count is taken as zero and empties the line; unlike a bad index it does not throw.
  line.PositionCount(-3);
  EXPECT_EQ(line.PositionCount(), 0);
}

TEST(LineRendererTest, TintingARendererNeverTintsTheSharedMaterial) {
  Engine engine;
  Scene& scene = engine.ActiveScene();
  Material& shared = scene.CreateAsset<Material>("Lines");
  shared.Color({0.5f, 0.5f, 0.5f, 1});
  LineRenderer& a = scene.CreateGameObject("a").AddComponent<LineRenderer>();
  LineRenderer& b = scene.CreateGameObject("b").AddComponent<LineRenderer>();
  EXPECT_EQ(a.MaterialColor(), (RgbaColor{1, 1, 1, 1}));  // no material: white
  a.SharedMaterial(&shared);
  b.SharedMaterial(&shared);
  EXPECT_EQ(a.MaterialColor(), shared.Color());  // untinted: the shared colour
  // Both renderers hold the same material, so a tint written through to it would make a, b and
  // shared all read red, the last colour set.
  a.MaterialColor({0, 1, 0, 1});
  b.MaterialColor({1, 0, 0, 1});
  EXPECT_EQ(a.MaterialColor(), (RgbaColor{0, 1, 0, 1}));
  EXPECT_EQ(b.MaterialColor(), (RgbaColor{1, 0, 0, 1}));
  EXPECT_EQ(shared.Color(), (RgbaColor{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace orbitkit
