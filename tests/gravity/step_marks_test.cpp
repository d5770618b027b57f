// The judged marks while handlers run: a handler that adds marks of its own (the map grows and
// its entries move) must not cost the body being judged its mark, nor push anything twice.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gravity/field_scene.hpp"
#include "gravity/field_scene2d.hpp"

namespace Vrellmoor {
namespace {

constexpr int kCrowd = 200;  // far more marks than the map holds after the first step

class StepMarksTest : public testing::FieldTest {};

TEST_F(StepMarksTest, AHandlerThatAddsMarksLeavesEveryJudgedBodyMarked) {
  Vrell& v = Field();
  std::vector<Rigidbody*> inside;
  for (int i = 0; i < 3; ++i)
    inside.push_back(&Ball("inside " + std::to_string(i), Vec3f(1.0f + i, 0, 0)));
  std::vector<Rigidbody*> crowd;
  for (int i = 0; i < kCrowd; ++i)
    crowd.push_back(&Ball("crowd " + std::to_string(i), Vec3f(100.0f + 2.0f * i, 0, 0)));
  std::map<const Rigidbody*, int> pushes;
  int key = 0;
  // In the second step, when the bodies inside already have entries: the first push adds the
  // crowd's marks, which moves every entry, the marks of the bodies being judged among them.
  bool crowded = true;
  Vrell::OnApplyVrellEvent.Subscribe(&key, [&](Vrell& field, Rigidbody& rigid, Collider&) {
    ++pushes[&rigid];
    if (crowded) return;
    crowded = true;
    for (Rigidbody* rb : crowd)
      field.RigidbodieCollectionUpdate(*rb);
  });
  for (int step = 0; step < 2; ++step) {
    crowded = step == 0;
    v.CalculateAndEstimateForce();
    for (Rigidbody* rb : inside)
      EXPECT_TRUE(v.rigidbodyCollection->at(Ref<Rigidbody>(*rb))) << "step " << step;
  }
  for (Rigidbody* rb : inside)
    EXPECT_EQ(pushes[rb], 2);
  EXPECT_EQ(v.rigidbodyCollection->size(), static_cast<std::size_t>(3 + kCrowd));
}

class StepMarks2DTest : public testing::Field2DTest {};

TEST_F(StepMarks2DTest, AHandlerThatAddsMarksLeavesEveryJudgedBodyMarked) {
  Vrell2D& v = Field();
  std::vector<Rigidbody2D*> inside;
  for (int i = 0; i < 3; ++i)
    inside.push_back(&Ball("inside " + std::to_string(i), Vec3f(1.0f + i, 0, 0)));
  std::vector<Rigidbody2D*> crowd;
  for (int i = 0; i < kCrowd; ++i)
    crowd.push_back(&Ball("crowd " + std::to_string(i), Vec3f(100.0f + 2.0f * i, 0, 0)));
  std::map<const Rigidbody2D*, int> pushes;
  int key = 0;
  // In the second step, when the bodies inside already have entries: the first push adds the
  // crowd's marks, which moves every entry, the marks of the bodies being judged among them.
  bool crowded = true;
  Vrell2D::OnApplyVrellEvent.Subscribe(&key, [&](Vrell2D& field, Rigidbody2D& rigid, Collider2D&) {
    ++pushes[&rigid];
    if (crowded) return;
    crowded = true;
    for (Rigidbody2D* rb : crowd)
      field.RigidbodieCollectionUpdate(*rb);
  });
  for (int step = 0; step < 2; ++step) {
    crowded = step == 0;
    v.CalculateAndEstimateForce();
    for (Rigidbody2D* rb : inside)
      EXPECT_TRUE(v.rigidbodyCollection->at(Ref<Rigidbody2D>(*rb))) << "step " << step;
  }
  for (Rigidbody2D* rb : inside)
    EXPECT_EQ(pushes[rb], 2);
  EXPECT_EQ(v.rigidbodyCollection->size(), static_cast<std::size_t>(3 + kCrowd));
}

}  // namespace
}  // namespace Vrellmoor
