// The line display: its child object, its width, material and colour, and its spokes per shape.
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "gravity/twin_scene.hpp"
#include "platform/render/line_renderer.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::LineRenderer;
using testing::ExpectNear;
using Shape = Vrell::Shape;

class LineDisplayTest : public testing::TwinTest<Gravity3D> {};

TEST_F(LineDisplayTest, WidthCornersMaterialAndColourFollowTheSettings) {
  auto& shared = scene.CreateAsset<orbitkit::Material>("Lines");
  shared.Color(RgbaColor{0.2f, 0.3f, 0.4f, 1.0f});
  Vrell& pushing = Field(Vec3f(0.0f));
  Vrell& pulling = Field(Vec3f(0, 0, 20));
  pulling.ForcePower(-10.0f);
  for (Vrell* v : {&pushing, &pulling}) {
    v->_drawGravityProperties().DrawGravityForce(true);
    v->_drawGravityProperties().Thickness(0.2f);
    v->_drawGravityProperties().GravityLineMaterial(&shared);
  }
  Frame();
  LineRenderer& line = Line(pushing);
  EXPECT_EQ(line.StartWidth(), 0.2f);
  EXPECT_EQ(line.EndWidth(), 0.2f);
  EXPECT_EQ(line.NumCornerVertices(), 4);
  EXPECT_EQ(line.SharedMaterial(), Ref<orbitkit::Material>(shared));
  EXPECT_EQ(line.MaterialColor(), (RgbaColor{0, 1, 0, 1}));
  EXPECT_EQ(Line(pulling).MaterialColor(), (RgbaColor{1, 0, 0, 1}));
  EXPECT_EQ(shared.Color(), (RgbaColor{0.2f, 0.3f, 0.4f, 1.0f}));  // the asset is not tinted

  // A change of sign shows in the next late frame.
  pushing.ForcePower(0.0f);
  Frame();
  EXPECT_EQ(line.MaterialColor(), (RgbaColor{1, 1, 1, 1}));
  pushing.ForcePower(-1.0f);
  Frame();
  EXPECT_EQ(line.MaterialColor(), (RgbaColor{1, 0, 0, 1}));
}

TEST_F(LineDisplayTest, EachShapeDrawsItsSpokes) {
  struct Case {
    Shape shape;
    std::vector<Vec3f> positions;  // the field at (1, 0, 0), unturned, size 5, radius 2
  };
  const Vec3f p(1, 0, 0);
  const Vec3f e = p + Vec3f(0, 0, 5);
  const Case cases[] = {
      {Shape::Sphere,
       {p + Vec3f(0, 5, 0), p, p + Vec3f(0, -5, 0), p, p + Vec3f(-5, 0, 0), p, p + Vec3f(5, 0, 0),
        p, p + Vec3f(0, 0, 5), p, p + Vec3f(0, 0, -5), p}},
      // Half extents (1, 2, 3): 2 up and down, 1 left and right, 3 forward and back.
      {Shape::Box,
       {p + Vec3f(0, 2, 0), p, p + Vec3f(0, -2, 0), p, p + Vec3f(-1, 0, 0), p, p + Vec3f(1, 0, 0),
        p, p + Vec3f(0, 0, 3), p, p + Vec3f(0, 0, -3), p}},
      {Shape::Capsule,
       {p + Vec3f(0, 2, 0), p, p + Vec3f(0, -2, 0), p, p + Vec3f(-2, 0, 0), p, p + Vec3f(2, 0, 0),
        p, e, e + Vec3f(0, 2, 0), e, e + Vec3f(0, -2, 0), e, e + Vec3f(-2, 0, 0), e,
        e + Vec3f(2, 0, 0), e}},
      {Shape::Raycast, {p, p + Vec3f(0, 0, 5)}},
  };
  Vrell& v = Field(p);
  v.BoxSize(Vec3f(1, 2, 3));
  v._drawGravityProperties().DrawGravityForce(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    v._shape(c.shape);
    Frame();
    const LineRenderer& line = Line(v);
    ASSERT_EQ(line.PositionCount(), static_cast<int>(c.positions.size()));
    for (std::size_t i = 0; i < c.positions.size(); ++i)
      ExpectNear(line.GetPosition(static_cast<int>(i)), c.positions[i]);
  }
  // An unknown shape leaves the line as it was.
  v._shape(static_cast<Shape>(12));
  Frame();
  EXPECT_EQ(Line(v).PositionCount(), 2);
}

TEST_F(LineDisplayTest, TheSpokesFollowTheFieldsAxes) {
  Vrell& v = Field();
  v.GetTransform().EulerAngles(Vec3f(0, 90, 0));  // forward is +x
  v._shape(Shape::Raycast);
  v._drawGravityProperties().DrawGravityForce(true);
  Frame();
  ExpectNear(Line(v).GetPosition(1), Vec3f(5, 0, 0));
  v._shape(Shape::Box);
  v.BoxSize(Vec3f(1, 2, 3));
  Frame();
  ExpectNear(Line(v).GetPosition(6), Vec3f(0, 0, -1));  // the right spoke points along -z
  ExpectNear(Line(v).GetPosition(8), Vec3f(3, 0, 0));
}

}  // namespace
}  // namespace Vrellmoor
