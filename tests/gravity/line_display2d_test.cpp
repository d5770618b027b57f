// The 2D field's line display: the same child object, width and colours as the 3D field's, with
// spokes in the field's own plane and the ray along its right axis.
#include <gtest/gtest.h>

#include <vector>

#include "gravity/twin_scene.hpp"
#include "platform/render/line_renderer.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::LineRenderer;
using testing::ExpectNear;
using Shape = Vrell2D::Shape2D;

class LineDisplay2DTest : public testing::TwinTest<Gravity2D> {};

TEST_F(LineDisplay2DTest, EachShapeDrawsItsSpokesInTheFieldsPlane) {
  struct Case {
    Shape shape;
    Vec3f turn;
    std::vector<Vec3f> positions;  // the field at (1, 0, 0), size 5, half extents (1, 2)
  };
  const Vec3f p(1, 0, 0);
  const Case cases[] = {
      {Shape::Sphere,
       {0, 0, 0},
       {p + Vec3f(0, 5, 0), p, p + Vec3f(0, -5, 0), p, p + Vec3f(-5, 0, 0), p, p + Vec3f(5, 0, 0),
        p}},
      // 2 up and down, 1 left and right.
      {Shape::Box,
       {0, 0, 0},
       {p + Vec3f(0, 2, 0), p, p + Vec3f(0, -2, 0), p, p + Vec3f(-1, 0, 0), p, p + Vec3f(1, 0, 0),
        p}},
      {Shape::Raycast, {0, 0, 0}, {p, p + Vec3f(5, 0, 0)}},
      // Turned a quarter about z: the ray points up, the box's right spoke too.
      {Shape::Raycast, {0, 0, 90}, {p, p + Vec3f(0, 5, 0)}},
      {Shape::Box,
       {0, 0, 90},
       {p + Vec3f(-2, 0, 0), p, p + Vec3f(2, 0, 0), p, p + Vec3f(0, -1, 0), p, p + Vec3f(0, 1, 0),
        p}},
  };
  Vrell2D& v = Field(p);
  v.BoxSize(Vec2f(1, 2));
  v._drawGravityProperties().DrawGravityForce(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "shape " << static_cast<int>(c.shape) << " turn " << c.turn.z);
    v._shape2D(c.shape);
    v.GetTransform().EulerAngles(c.turn);
    Frame();
    const LineRenderer& line = Line(v);
    ASSERT_EQ(line.PositionCount(), static_cast<int>(c.positions.size()));
    for (std::size_t i = 0; i < c.positions.size(); ++i)
      ExpectNear(line.GetPosition(static_cast<int>(i)), c.positions[i]);
  }
  // An unknown shape leaves the line as it was.
  v._shape2D(static_cast<Shape>(4));
  Frame();
  EXPECT_EQ(Line(v).PositionCount(), 8);
}

}  // namespace
}  // namespace Vrellmoor
