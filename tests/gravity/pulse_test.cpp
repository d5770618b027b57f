// The pulse companion: the field's size (or each half extent of its box) swings between its
// bounds at a constant rate, resting one frame at each turn; and its 2D twin, with two box axes.
#include <gtest/gtest.h>

#include <vector>

#include "gravity/companion_scene.hpp"
#include "gravity/vrell_pulse.hpp"

namespace Vrellmoor {
namespace {

using testing::ExpectNear;

class PulseTest : public testing::CompanionTest {
 protected:
  // Frames of 0.1 s: with the default speed of 10 each step is exactly 1.
  static constexpr double kFrame = 0.1;
  void Frame() { engine.RunFrames(1, kFrame); }

  Vrell_Pulse& PulseField(Vrell::Shape shape = Vrell::Shape::Sphere) {
    Vrell& f = Field(Vec3f(0.0f), [shape](Vrell& v) { v._shape(shape); });
    return Companion<Vrell_Pulse>(f);
  }
  static Vrell& FieldOf(const Vrell_Pulse& p) { return *p.GetComponent<Vrell>(); }
};

TEST_F(PulseTest, ANewPulseHasItsDefaultsAndNeedsAField) {
  GameObject& bare = Object("bare");
  const Vrell_Pulse& p = bare.AddComponent<Vrell_Pulse>();
  EXPECT_NE(bare.GetComponent<Vrell>(), nullptr);
  const Vrell_Pulse::PulseProperties& pp = p._pulseProperties();
  EXPECT_TRUE(pp.Pulse());
  EXPECT_EQ(pp.Speed(), 10.0f);
  EXPECT_EQ(pp.MinSize(), 1.0f);
  EXPECT_EQ(pp.MaxSize(), 5.0f);
  EXPECT_EQ(pp.MinBoxSize(), Vec3f(1.0f));
  EXPECT_EQ(pp.MaxBoxSize(), Vec3f(5.0f));
  EXPECT_FALSE(p.PulsePositive());
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_FALSE(p.PulsePositiveBox(axis));
}

TEST_F(PulseTest, TheSizeSwingsBetweenItsBoundsRestingOneFrameAtEachTurn) {
  Vrell& field = FieldOf(PulseField());
  // The first frame starts at the minimum (1) and grows; 5, exactly the maximum, still grows
  // once more, and 1, exactly the minimum, still shrinks once more.
  const std::vector<float> expected{2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2};
  std::vector<float> sizes;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Frame();
    sizes.push_back(field.Size());
  }
  EXPECT_EQ(sizes, expected);
}

TEST_F(PulseTest, EachBoxAxisSwingsOnItsOwnAndTheFirstFrameLeavesTheBox) {
  Vrell_Pulse& pulse = PulseField(Vrell::Shape::Box);
  Vrell& field = FieldOf(pulse);
  field.BoxSize(Vec3f(10, 3, 1));
  const std::vector<Vec3f> expected{{10, 4, 2}, {9, 5, 3}, {8, 6, 4}, {7, 6, 5}, {6, 5, 6},
                                    {5, 4, 6},  {4, 3, 5}, {3, 2, 4}, {2, 1, 3}, {1, 0, 2},
                                    {0, 0, 1},  {0, 1, 0}, {1, 2, 0}, {2, 3, 1}};
  for (const Vec3f& box : expected) {
    Frame();
    ExpectNear(field.BoxSize(), box);
  }
  EXPECT_EQ(field.Size(), 1.0f);  // set by the first frame, then left alone
}

TEST_F(PulseTest, APulseOffAtTheFirstFrameStartsLaterByShrinking) {
  Vrell_Pulse& pulse = PulseField();
  pulse._pulseProperties().Pulse(false);
  Frame();
  EXPECT_EQ(FieldOf(pulse).Size(), 5.0f);  // the field's own default, untouched
  EXPECT_FALSE(pulse.PulsePositive());
  pulse._pulseProperties().Pulse(true);
  Frame();
  EXPECT_EQ(FieldOf(pulse).Size(), 4.0f);
}

TEST_F(PulseTest, AFieldSwitchedOffHoldsThePulseWhereItIs) {
  Vrell_Pulse& pulse = PulseField();
  Vrell& field = FieldOf(pulse);
  engine.RunFrames(3, kFrame);  // 4, growing
  field.Enable(false);
  engine.RunFrames(5, kFrame);
  EXPECT_EQ(field.Size(), 4.0f);
  EXPECT_TRUE(pulse.PulsePositive());
  field.Enable(true);
  Frame();
  EXPECT_EQ(field.Size(), 5.0f);
}

TEST_F(PulseTest, SwitchingFromBoxToSphereLeavesTheBoxAndGoesOnWithTheSize) {
  Vrell_Pulse& pulse = PulseField(Vrell::Shape::Box);
  Vrell& field = FieldOf(pulse);
  engine.RunFrames(2, kFrame);
  const Vec3f box = field.BoxSize();
  field._shape(Vrell::Shape::Sphere);
  engine.RunFrames(2, kFrame);
  ExpectNear(field.BoxSize(), box);
  EXPECT_EQ(field.Size(), 3.0f);  // 1 from the first frame, grown twice
}

// --- The 2D twin ------------------------------------------------------------------------------

class Pulse2DTest : public testing::Companion2DTest {
 protected:
  static constexpr double kFrame = 0.1;
  void Frame() { engine.RunFrames(1, kFrame); }
};

TEST_F(Pulse2DTest, ANewPulseHasItsDefaultsAndNeedsA2DField) {
  GameObject& bare = Object("bare");
  const Vrell_Pulse2D& p = bare.AddComponent<Vrell_Pulse2D>();
  EXPECT_NE(bare.GetComponent<Vrell2D>(), nullptr);
  const Vrell_Pulse2D::PulseProperties& pp = p._pulseProperties();
  EXPECT_TRUE(pp.Pulse());
  EXPECT_EQ(pp.Speed(), 10.0f);
  EXPECT_EQ(pp.MinSize(), 1.0f);
  EXPECT_EQ(pp.MaxSize(), 5.0f);
  EXPECT_EQ(pp.MinBoxSize(), Vec2f(1.0f));
  EXPECT_EQ(pp.MaxBoxSize(), Vec2f(5.0f));
  EXPECT_FALSE(p.PulsePositive() || p.PulsePositiveBox(0) || p.PulsePositiveBox(1));
}

TEST_F(Pulse2DTest, TheBoxShapePulsesBothAxesOnTheirOwnAndTheOthersTheSize) {
  struct Case {
    Vrell2D::Shape2D shape;
    std::vector<float> sizes;  // the field's size after each frame
    std::vector<Vec2f> boxes;  // its box after each frame
  };
  const std::vector<float> swinging{2, 3, 4, 5, 6, 6, 5, 4};
  const Case cases[] = {
      {Vrell2D::Shape2D::Sphere, swinging, std::vector<Vec2f>(8, Vec2f(10, 3))},
      {Vrell2D::Shape2D::Raycast, swinging, std::vector<Vec2f>(8, Vec2f(10, 3))},
      // The x axis starts above its maximum: it rests a frame, then shrinks; y grows and turns.
      {Vrell2D::Shape2D::Box,
       std::vector<float>(8, 1.0f),
       {{10, 4}, {9, 5}, {8, 6}, {7, 6}, {6, 5}, {5, 4}, {4, 3}, {3, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    Vrell2D& field = Field(Vec3f(0.0f), [&c](Vrell2D& v) {
      v._shape2D(c.shape);
      v.BoxSize(Vec2f(10, 3));
    });
    Companion<Vrell_Pulse2D>(field);
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
      SCOPED_TRACE(i);
      Frame();
      EXPECT_EQ(field.Size(), c.sizes[i]);
      ExpectNear(field.BoxSize(), c.boxes[i]);
    }
    ClearScene();
  }
}

}  // namespace
}  // namespace Vrellmoor
