// What the 3D field and its 2D twin share rule for rule (FieldCore), one typed case each for
// both: the settings and run-time state they start with, the switch, the marks of bodies judged
// in a step, the buffer-filling form, and the line display's child and colours.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gravity/twin_scene.hpp"
#include "platform/render/line_renderer.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::LineRenderer;
using testing::ExpectNear;

template <class D>
class FieldCoreTest : public testing::TwinTest<D> {
 protected:
  // The first collider of `rb` in the field's last overlap results.
  static Ref<typename D::Collider> FirstColliderOf(const typename D::Field& v,
                                                   const typename D::Body& rb) {
    for (int i = 0; i < v.ColliderListCount(); ++i)
      if (v.colliderList[i]->AttachedRigidbody() == &rb) return v.colliderList[i];
    return nullptr;
  }
};
TYPED_TEST_SUITE(FieldCoreTest, testing::Dims, testing::DimName);

TYPED_TEST(FieldCoreTest, TheSettingsBothFieldsHaveStartWithTheirDefaults) {
  auto& v = this->Field();
  EXPECT_TRUE(v.Enable());
  EXPECT_FALSE(v.CounterGravity());
  EXPECT_EQ(v.CounterGravityMultiplier(), 1.0f);
  EXPECT_FALSE(v.LerpVelocity());
  EXPECT_EQ(v.Size(), 5.0f);
  EXPECT_EQ(v.BoxSize(), typename TypeParam::Vec(5.0f));
  EXPECT_EQ(v.ForcePower(), 10.0f);
  EXPECT_EQ(v.VelocityDamping(), 0.0f);
  EXPECT_EQ(v.AngularVelocityDamping(), 0.0f);
  EXPECT_EQ(v.ColliderListCount(), 0);
  EXPECT_EQ(v.RaycastHitListCount(), 0);
  // Run-time state starts empty; the marks map comes with the first step.
  EXPECT_FALSE(v.isSelected);
  EXPECT_EQ(v.vrelmoorLine, nullptr);
  EXPECT_TRUE(v.colliderList.empty());
  EXPECT_TRUE(v.raycastHitList.empty());
  EXPECT_FALSE(v.rigidbodyCollection.has_value());
  EXPECT_EQ(v.DebugGravityLineColorA, RgbaColor{});
  EXPECT_EQ(v.DebugGravityLineColorB, RgbaColor{});
  EXPECT_EQ(TypeParam::Field::VrelmoorLineName, "Vrelmoor_LineDisplay");
  EXPECT_EQ(TypeParam::Field::kApplyMessage, "OnApplyVrell");
  this->Step();
  EXPECT_TRUE(v.rigidbodyCollection.has_value());
}

TYPED_TEST(FieldCoreTest, TheSwitchStopsPushingFromTheNextStep) {
  auto& v = this->Field();
  auto& rb = this->Ball("ball", Vec3f(2, 0, 0));
  this->Step();
  ExpectNear(rb.Velocity(), this->V(0.4f, 0));
  v.Enable(false);
  this->Step(3);
  ExpectNear(rb.Velocity(), this->V(0.4f, 0));
  v.Enable(true);
  rb.Velocity(this->V(0, 0));
  rb.GetTransform().Position(Vec3f(2, 0, 0));
  this->Step();
  ExpectNear(rb.Velocity(), this->V(0.4f, 0));
}

TYPED_TEST(FieldCoreTest, ABodyWithTwoCollidersIsPushedOnceThroughTheFirst) {
  auto& v = this->Field();
  // Two colliders of radius 0.25 on child objects at ±0.5 along x.
  GameObject& o = this->Object("body", Vec3f(2, 0, 0));
  for (float x : {-0.5f, 0.5f}) {
    GameObject& part = this->Object(x < 0 ? "left" : "right");
    part.GetTransform().SetParent(&o.GetTransform(), false);
    part.GetTransform().LocalPosition(Vec3f(x, 0, 0));
    this->Round(part, 0.25f);
  }
  auto& rb = o.AddComponent<typename TypeParam::Body>();
  if constexpr (TypeParam::kAxes == 3) rb.UseGravity(false);
  this->Listen();
  this->Step();
  EXPECT_EQ(v.ColliderListCount(), 2);
  ASSERT_EQ(this->pushes.size(), 1u);
  EXPECT_EQ(this->pushes[0].collider, this->FirstColliderOf(v, rb));
  ExpectNear(rb.Velocity(), this->V(0.4f, 0));  // one push of (20, 0), not two
  this->Step();
  EXPECT_EQ(this->PushesOf(rb), 2);  // the clean lets it be judged again in the next step
}

// The clean looks at each listed collider's body as it is at the clean: a collider moved to
// another body since the step that found it resets that body's mark, and leaves the old one's.
TYPED_TEST(FieldCoreTest, TheCleanFollowsAColliderToTheBodyItMovedTo) {
  auto& v = this->Field();
  GameObject& a = this->Object("a", Vec3f(1, 0, 0));
  GameObject& part = this->Object("part");
  part.GetTransform().SetParent(&a.GetTransform(), false);
  this->Round(part, 0.5f);
  auto& first = a.AddComponent<typename TypeParam::Body>();
  if constexpr (TypeParam::kAxes == 3) first.UseGravity(false);
  auto& second = this->Ball("second", Vec3f(50, 0, 0));  // out of the field's reach
  this->Step();
  ASSERT_FALSE(v.RigidbodieCollectionValidate(first));  // judged through `part`
  v.RigidbodieCollectionUpdate(second);
  part.GetTransform().SetParent(&second.GetTransform());
  v.RigidbodieCollectionClean();
  EXPECT_FALSE(v.RigidbodieCollectionValidate(first));
  EXPECT_TRUE(v.RigidbodieCollectionValidate(second));
  // Once more without a change in between: the clean still resets the body found last.
  v.RigidbodieCollectionUpdate(second);
  v.RigidbodieCollectionClean();
  EXPECT_TRUE(v.RigidbodieCollectionValidate(second));
}

// A handler that moves a collider still to be judged to another body: the walk judges that
// collider's new body, not the body it has left (judged already in this step).
TYPED_TEST(FieldCoreTest, AColliderAHandlerMovesIsJudgedByItsNewBody) {
  using FieldType = typename TypeParam::Field;
  using Body = typename TypeParam::Body;
  this->Field();
  GameObject& o = this->Object("body", Vec3f(2, 0, 0));
  std::vector<GameObject*> parts;
  for (float x : {-0.5f, 0.5f}) {
    parts.push_back(&this->Object(x < 0 ? "left" : "right"));
    parts.back()->GetTransform().SetParent(&o.GetTransform(), false);
    parts.back()->GetTransform().LocalPosition(Vec3f(x, 0, 0));
    this->Round(*parts.back(), 0.25f);
  }
  auto& first = o.AddComponent<Body>();
  if constexpr (TypeParam::kAxes == 3) first.UseGravity(false);
  auto& second = this->Ball("second", Vec3f(50, 0, 0));  // out of the field's reach
  this->Step();  // the next step's clean knows both colliders' marks
  bool moved = false;
  int key = 0;
  FieldType::OnApplyVrellEvent.Subscribe(
      &key, [&](FieldType&, Body& rigid, typename TypeParam::Collider& coll) {
        if (moved || &rigid != &first) return;
        moved = true;
        for (GameObject* part : parts)
          if (&coll.GetGameObject() != part) part->GetTransform().SetParent(&second.GetTransform());
      });
  this->Listen();
  this->Step();
  ASSERT_TRUE(moved);
  EXPECT_EQ(this->PushesOf(first), 1);
  EXPECT_EQ(this->PushesOf(second), 1);
  FieldType::OnApplyVrellEvent.Unsubscribe(&key);
}

TYPED_TEST(FieldCoreTest, TheBufferFormJudgesOnlyWhatItsBufferHolds) {
  auto& v = this->Field(Vec3f(0.0f), [](auto& f) {
    f._memoryProperties().NonAllocPhysics(true);
    f._memoryProperties().ColliderBuffer(4);
  });
  v._memoryProperties().ColliderBuffer(500);  // after wake: no effect
  ASSERT_EQ(v.colliderList.size(), 4u);
  ASSERT_EQ(v.raycastHitList.size(), 100u);
  for (int i = 0; i < 6; ++i)
    this->Ball("ball " + std::to_string(i), Vec3f(static_cast<float>(i) - 2.5f, 0, 0));
  this->Listen();
  this->Step();
  EXPECT_EQ(v.ColliderListCount(), 4);
  EXPECT_EQ(v.colliderList.size(), 4u);
  EXPECT_EQ(this->pushes.size(), 4u);
  // The allocating form finds every one.
  v._memoryProperties().NonAllocPhysics(false);
  this->pushes.clear();
  this->Step();
  EXPECT_EQ(v.ColliderListCount(), 6);
  EXPECT_EQ(this->pushes.size(), 6u);
}

// A handler that adds marks of its own (the map grows and its entries move) must not cost the
// body being judged its mark, nor push anything twice.
TYPED_TEST(FieldCoreTest, AHandlerThatAddsMarksLeavesEveryJudgedBodyMarked) {
  using FieldType = typename TypeParam::Field;
  using Body = typename TypeParam::Body;
  constexpr int kCrowd = 200;  // far more marks than the map holds after the first step
  FieldType& v = this->Field();
  std::vector<Body*> inside;
  for (int i = 0; i < 3; ++i)
    inside.push_back(&this->Ball("inside " + std::to_string(i), Vec3f(1.0f + i, 0, 0)));
  std::vector<Body*> crowd;
  for (int i = 0; i < kCrowd; ++i)
    crowd.push_back(&this->Ball("crowd " + std::to_string(i), Vec3f(100.0f + 2.0f * i, 0, 0)));
  std::map<const Body*, int> pushes;
  int key = 0;
  // In the second step, when the bodies inside already have entries: the first push adds the
  // crowd's marks, which moves every entry, the marks of the bodies being judged among them.
  bool crowded = true;
  FieldType::OnApplyVrellEvent.Subscribe(
      &key, [&](FieldType& field, Body& rigid, typename TypeParam::Collider&) {
        ++pushes[&rigid];
        if (crowded) return;
        crowded = true;
        for (Body* rb : crowd)
          field.RigidbodieCollectionUpdate(*rb);
      });
  for (int step = 0; step < 2; ++step) {
    crowded = step == 0;
    v.CalculateAndEstimateForce();
    for (Body* rb : inside)
      EXPECT_TRUE(v.rigidbodyCollection->at(Ref<Body>(*rb))) << "step " << step;
  }
  for (Body* rb : inside)
    EXPECT_EQ(pushes[rb], 2);
  EXPECT_EQ(v.rigidbodyCollection->size(), static_cast<std::size_t>(3 + kCrowd));
}

TYPED_TEST(FieldCoreTest, TheLineDisplayExistsExactlyWhileTheFieldAndTheSwitchAreOn) {
  auto& v = this->Field(Vec3f(1, 2, 0));
  v.ForcePower(-3.0f);
  v._drawGravityProperties().Thickness(0.2f);
  this->Frame();
  EXPECT_EQ(v.vrelmoorLine, nullptr);
  v._drawGravityProperties().DrawGravityForce(true);
  this->Frame(2);
  ASSERT_NE(v.vrelmoorLine, nullptr);
  EXPECT_EQ(this->LineChildren(v), 1);
  EXPECT_EQ(&v.vrelmoorLine->GetTransform(), &v.GetTransform().GetChild(0));
  ExpectNear(v.vrelmoorLine->GetTransform().Position(), Vec3f(1, 2, 0));  // the parent's pose
  const LineRenderer& line = this->Line(v);
  // Drawn in the same frame: a spoke out and back per axis direction of the sphere or circle.
  EXPECT_EQ(line.PositionCount(), 4 * TypeParam::kAxes);
  EXPECT_EQ(line.StartWidth(), 0.2f);
  EXPECT_EQ(line.EndWidth(), 0.2f);
  EXPECT_EQ(line.NumCornerVertices(), 4);
  EXPECT_EQ(line.MaterialColor(), (RgbaColor{1, 0, 0, 1}));

  v._drawGravityProperties().DrawGravityForce(false);
  this->Frame();
  EXPECT_EQ(v.vrelmoorLine, nullptr);
  EXPECT_EQ(this->LineChildren(v), 0);

  v._drawGravityProperties().DrawGravityForce(true);
  this->Frame();
  EXPECT_EQ(this->LineChildren(v), 1);
  v.Enable(false);
  this->Frame();
  EXPECT_EQ(this->LineChildren(v), 0);
  v.Enable(true);
  this->Frame();
  EXPECT_EQ(this->LineChildren(v), 1);

  // A field the engine disables keeps its display as it was.
  v.Enabled(false);
  this->Frame();
  EXPECT_EQ(this->LineChildren(v), 1);
}

TYPED_TEST(FieldCoreTest, DebugColoursFollowTheSign) {
  auto& v = this->Field();
  v.SetupDebugColors();
  EXPECT_EQ(v.DebugGravityLineColorA, (RgbaColor{0, 1, 0, 0.5f}));
  EXPECT_EQ(v.DebugGravityLineColorB, (RgbaColor{0, 1, 0, 0.1f}));
  v.ForcePower(-3.0f);
  v.SetupDebugColors();
  EXPECT_EQ(v.DebugGravityLineColorA, (RgbaColor{1, 0, 0, 0.5f}));
  v.ForcePower(0.0f);
  v.SetupDebugColors();
  EXPECT_EQ(v.DebugGravityLineColorA, (RgbaColor{1, 1, 1, 0.5f}));
  v.ForcePower(3.0f);
  v.Enable(false);
  v.SetupDebugColors();
  EXPECT_EQ(v.DebugGravityLineColorB, (RgbaColor{1, 1, 1, 0.1f}));
}

}  // namespace
}  // namespace Vrellmoor
