// The settings records: their defaults, and the transform override the field applies every late
// frame while it is enabled.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "gravity/field_scene.hpp"
#include "gravity/twin_scene.hpp"

namespace Vrellmoor {
namespace {

using testing::ExpectNear;

// A quaternion and its negative stand for the same rotation, so the sign of the dot product is
// dropped. For unit quaternions the dot is the cosine of half the angle between them: a tolerance
// of 1e-5 lets through about 0.5 degrees.
void ExpectSameRotation(const orbitkit::Quatf& a, const orbitkit::Quatf& b) {
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
}

class FieldRecordsTest : public testing::FieldTest {
 protected:
  // Runs whole engine frames, late frame included, which is where the override is applied. A test
  // therefore writes the transform first and looks at it after this call.
  void Frame(int count = 1) { engine.RunFrames(count, kStep); }
};

// Values are stored in the record but neither override switch is set. The field's own pose differs
// from both the stored values and zero, so an override applied by mistake would show.
TEST_F(FieldRecordsTest, WithBothSwitchesOffTheTransformIsLeftAlone) {
  Vrell& v = Field(Vec3f(1, 2, 3));
  v._transformProperties().PositionValue(Vec3f(9, 9, 9));
  v._transformProperties().RotationValue(Vec3f(0, 45, 0));
  v.GetTransform().EulerAngles(Vec3f(10, 20, 30));
  Frame();
  ExpectNear(v.GetTransform().Position(), Vec3f(1, 2, 3));
  ExpectSameRotation(v.GetTransform().Rotation(), orbitkit::FromEulerDegrees(Vec3f(10, 20, 30)));
}

TEST_F(FieldRecordsTest, LocalAndWorldOverridesPinTheField) {
  GameObject& carrier = Object("carrier", Vec3f(10, 0, 0));
  Vrell& local = Field();
  Vrell& world = Field();
  // Both fields get the same parent and the same stored values; only the two local switches set
  // below differ, so any difference in the result comes from them.
  for (Vrell* v : {&local, &world}) {
    v->GetTransform().SetParent(&carrier.GetTransform());
    auto& t = v->_transformProperties();
    t.OverridePosition(true);
    t.PositionValue(Vec3f(0, 1, 0));
    t.OverrideRotation(true);
    t.RotationValue(Vec3f(0, 90, 0));
  }
  local._transformProperties().LocalPosition(true);
  local._transformProperties().LocalRotation(true);
  // Turning the carrier separates local from world space. With the carrier at (10, 0, 0), the
  // local offset (0, 1, 0) ends up at (9, 0, 0) in the world, while the world field stays at (0,
  // 1, 0).
  carrier.GetTransform().Rotation(orbitkit::FromEulerDegrees(Vec3f(0, 0, 90)));
  Frame();
  const orbitkit::Quatf turn = orbitkit::FromEulerDegrees(Vec3f(0, 90, 0));
  ExpectNear(world.GetTransform().Position(), Vec3f(0, 1, 0));
  ExpectSameRotation(world.GetTransform().Rotation(), turn);
  ExpectNear(local.GetTransform().LocalPosition(), Vec3f(0, 1, 0));
  ExpectSameRotation(local.GetTransform().LocalRotation(), turn);

  // The carrier moves: the local one keeps its offset, the world one its place.
  carrier.GetTransform().Position(Vec3f(-4, 0, 0));
  world.GetTransform().Position(Vec3f(7, 7, 7));  // pinned back in the late frame
  Frame();
  ExpectNear(world.GetTransform().Position(), Vec3f(0, 1, 0));
  // The expected point is worked out from the carrier's new pose, so it follows the move to x =
  // -4.
  ExpectNear(local.GetTransform().Position(),
             carrier.GetTransform().TransformPoint(Vec3f(0, 1, 0)));
  ExpectNear(local.GetTransform().LocalPosition(), Vec3f(0, 1, 0));
}

TEST_F(FieldRecordsTest, ZeroRotationRestoresTheIdentityEveryLateFrame) {
  Vrell& v = Field();
  v._transformProperties().OverrideRotation(true);
  // The turn is repeated because a single frame could not tell an override applied once from one
  // applied every frame.
  for (int i = 0; i < 3; ++i) {
    v.GetTransform().Rotate(Vec3f(0, 30, 10));
    Frame();
    ExpectSameRotation(v.GetTransform().Rotation(), orbitkit::Quatf());
    ExpectNear(v.GetTransform().LocalScale(), Vec3f(1.0f));
  }
}

TEST_F(FieldRecordsTest, ASwitchedOffFieldIsNotPinned) {
  Vrell& v = Field();
  v._transformProperties().OverridePosition(true);
  v._transformProperties().PositionValue(Vec3f(1, 1, 1));
  v.Enable(false);
  v.GetTransform().Position(Vec3f(5, 0, 0));
  // The switches and the stored position stay set while the field is off, so only Enable(false)
  // can be what keeps it at (5, 0, 0).
  Frame(2);
  ExpectNear(v.GetTransform().Position(), Vec3f(5, 0, 0));
  v.Enable(true);
  // One frame after switching on is enough, and the position stored earlier is still there to be
  // applied.
  Frame();
  ExpectNear(v.GetTransform().Position(), Vec3f(1, 1, 1));
}

template <class D>
class FieldRecordsTwinTest : public testing::TwinTest<D> {};
// Runs each typed test below once per entry of testing::Dims, so both fields are held to the same
// defaults.
TYPED_TEST_SUITE(FieldRecordsTwinTest, testing::Dims, testing::DimName);

// The 3D force-type record's defaults: vrell_test.cpp.
TYPED_TEST(FieldRecordsTwinTest, ANewFieldHasFreshRecordsWithTheirDefaults) {
  using F = typename TypeParam::Field;
  // Created without a setup callback and read before any step or frame, so nothing has had a
  // chance to change the records.
  auto& v = this->Field();
  const typename F::TransformProperties& t = v._transformProperties();
  EXPECT_FALSE(t.ToggleTransformProperties());
  EXPECT_FALSE(t.OverridePosition());
  EXPECT_FALSE(t.LocalPosition());
  EXPECT_EQ(t.PositionValue(), Vec3f(0.0f));
  EXPECT_FALSE(t.OverrideRotation());
  EXPECT_FALSE(t.LocalRotation());
  EXPECT_EQ(t.RotationValue(), Vec3f(0.0f));

  const typename F::ForcePositionProperties& fp = v._forcePositionProperties();
  EXPECT_FALSE(fp.ToggleForcePositionProperties());
  EXPECT_EQ(fp.ForcePosition(), ForcePosition::ThisTransform);
  EXPECT_TRUE(fp.ClosestColliders().empty());
  EXPECT_FALSE(fp.UseEffectedClosestPoint());
  EXPECT_EQ(fp.HeightOffset(), 0.0f);

  const typename F::EventProperties& ev = v._eventProperties();
  EXPECT_FALSE(ev.ToggleEventProperties());
  EXPECT_TRUE(ev.EnableEvents());
  EXPECT_FALSE(ev.EnableSendMessage());

  const typename F::DrawGravityProperties& d = v._drawGravityProperties();
  EXPECT_FALSE(d.DrawGravityForce());
  EXPECT_EQ(d.Thickness(), 0.05f);
  EXPECT_EQ(d.GravityLineMaterial(), nullptr);
  EXPECT_TRUE(d.DrawGizmo());
  EXPECT_TRUE(d.DrawGravityForceGizmos());

  const typename F::MemoryProperties& m = v._memoryProperties();
  // As a mask, -1 has every bit set, so no layer is left out by default.
  EXPECT_EQ(m.ColliderLayerMask(), -1);
  EXPECT_FALSE(m.ToggleMemoryProperties());
  EXPECT_FALSE(m.SeeColliders());
  EXPECT_FALSE(m.SeeRaycastHits());
  EXPECT_FALSE(m.NonAllocPhysics());
  // The list sizes are taken from these at wake, as the buffer test in field_core_test.cpp shows:
  // a buffer of 4 set during setup stays at 4 entries after a later change to 500.
  EXPECT_EQ(m.ColliderBuffer(), 100);
  EXPECT_EQ(m.RaycastHitBuffer(), 100);

  const typename F::FilterProperties& f = v._filterProperties();
  EXPECT_TRUE(f._gameObjectFilter().empty());
  EXPECT_TRUE(f._tagFilter().empty());
  EXPECT_TRUE(f._boundsFilter().empty());
  EXPECT_TRUE(f._physicMaterialFilter().empty());
  EXPECT_EQ(f._layerMaskFilter(), -1);
  // A new field's filter lists are empty, so the defaults of their entries are checked on entries
  // built here.
  EXPECT_EQ(typename F::FilterProperties::TagFilter()._effectType(),
            F::FilterProperties::EffectType::Effect);
  EXPECT_EQ(typename F::FilterProperties::TagFilter().Tag(), "");
  EXPECT_EQ(typename F::FilterProperties::GameObjectFilter()._gameObject(), nullptr);
  EXPECT_EQ(typename F::FilterProperties::BoundsFilter()._collider(), nullptr);
  EXPECT_EQ(typename F::FilterProperties::PhysicMaterialFilter()._physicMaterial(), nullptr);
}

}  // namespace
}  // namespace Vrellmoor
