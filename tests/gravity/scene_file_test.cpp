// Gravity fields in scene files: every setting by its stored name, the round trip, the one
// setting that is not stored, and errors that name the offending item.
#include <gtest/gtest.h>

#include <string>

#include "gravity/register.hpp"
#include "gravity/vrell.hpp"
#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/io/scene_json.hpp"
#include "platform/physics3d/physics_material.hpp"
#include "platform/render/material.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Engine;
using orbitkit::Scene;
using orbitkit::SceneBuild;

// A field with every setting away from its default.
constexpr std::string_view kFields = R"json({
  "assets": [
    {"type": "Material", "name": "Lines"},
    {"type": "PhysicsMaterial", "name": "Ice"}
  ],
  "objects": [
    {"name": "Anchor", "tag": "Respawn", "components": [{"type": "SphereCollider"}]},
    {"name": "Field", "components": [{"type": "Vrellmoor.Vrell", "fields": {
      "enable": false, "shape": "Box", "forceType": "GravitationalAttraction",
      "forceMode": "Impulse", "counterGravity": true, "counterGravityMultiplier": 0.5,
      "lerpVelocity": true, "projectForward": true, "size": 7, "capsuleRadius": 1.5,
      "boxSize": [1, 2, 3], "forcePower": -4, "velocityDamping": 0.25,
      "angularVelocityDamping": 0.75,
      "transformProperties": {"toggleTransformProperties": true, "overridePosition": true,
        "localPosition": true, "positionValue": [1, 2, 3], "overrideRotation": true,
        "localRotation": true, "rotationValue": [0, 90, 0]},
      "forcePositionProperties": {"toggleForcePositionProperties": true,
        "forcePosition": "ClosestCollider", "closestColliders": [{"path": "Anchor"}],
        "useEffectedClosestPoint": true, "heightOffset": 0.5},
      "forceTypeProperties": {"explosionForceUpwardsModifier": 2, "torqueMaxAngularVelocity": 3},
      "filterProperties": {
        "gameObjectFilter": [{"effectType": "DontEffect", "gameObject": {"path": "Anchor"}}],
        "tagFilter": [{"effectType": "Effect", "tag": "Respawn"}],
        "boundsFilter": [{"collider": {"path": "Anchor"}}],
        "physicMaterialFilter": [{"effectType": 1, "physicMaterial": {"asset": "Ice"}}],
        "layerMaskFilter": 6},
      "eventProperties": {"toggleEventProperties": true, "enableEvents": false,
        "enableSendMessage": true},
      "drawGravityProperties": {"drawGravityForce": true, "thickness": 0.1,
        "gravityLineMaterial": {"asset": "Lines"}, "drawGizmo": false},
      "memoryProperties": {"colliderLayerMask": 5, "toggleMemoryProperties": true,
        "seeColliders": true, "seeRaycastHits": true, "nonAllocPhysics": true,
        "colliderBuffer": 8, "raycastHitBuffer": 9}
    }}]}
  ]
})json";

// Every test builds its scene from JSON text through `Build` and reads the field back through
// `FieldOf`. The tests share only the type registration, as GoogleTest makes a new fixture, and so
// a new engine, for each one.
class GravitySceneFileTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. The scene texts name their component and asset
  // types by string, so both registrations have to come before any `Build`.
  static void SetUpTestSuite() {
    orbitkit::RegisterPlatformTypes();
    RegisterGravityTypes();
  }
  // The name "fields.json" begins the problem texts, and the test of bad settings matches on it,
  // so the two must change together.
  SceneBuild Build(std::string_view text) {
    return orbitkit::BuildScene(engine, text, "fields.json", "fields");
  }
  // Dereferences both lookups unchecked: the scene must hold an object "Field" with a `Vrell` on
  // it. Callers therefore assert `Ok()` first. The reference points into the scene and is good
  // only while that scene lives.
  static Vrell& FieldOf(const Scene& scene) {
    return *orbitkit::scene_json::FindByPath(scene, "Field")->GetComponent<Vrell>();
  }

  // A fixture member outlives the locals of a test body, so each `SceneBuild` is destroyed before
  // the engine it was built with.
  Engine engine;
};

TEST_F(GravitySceneFileTest, EverySettingIsReadByItsStoredName) {
  SceneBuild b = Build(kFields);
  // ASSERT rather than EXPECT: the lines below dereference `b.scene`, so a failed build has to end
  // the test here, with its problems printed.
  ASSERT_TRUE(b.Ok()) << orbitkit::ProblemsText(b.problems);
  Vrell& v = FieldOf(*b.scene);
  EXPECT_FALSE(v.Enable());
  EXPECT_EQ(v._shape(), Vrell::Shape::Box);
  EXPECT_EQ(v._forceType(), Vrell::ForceType::GravitationalAttraction);
  EXPECT_EQ(v._forceMode(), orbitkit::ForceApplyMode::Impulse);
  EXPECT_TRUE(v.CounterGravity());
  // Exact comparison works here because 0.5, like 7, 1.5, -4, 0.25 and 0.75 below, has an exact
  // binary form.
  EXPECT_EQ(v.CounterGravityMultiplier(), 0.5f);
  EXPECT_TRUE(v.LerpVelocity());
  EXPECT_TRUE(v._projectForward());
  EXPECT_EQ(v.Size(), 7.0f);
  EXPECT_EQ(v.CapsuleRadius(), 1.5f);
  EXPECT_EQ(v.BoxSize(), Vec3f(1, 2, 3));
  EXPECT_EQ(v.ForcePower(), -4.0f);
  EXPECT_EQ(v.VelocityDamping(), 0.25f);
  EXPECT_EQ(v.AngularVelocityDamping(), 0.75f);

  const auto& t = v._transformProperties();
  EXPECT_TRUE(t.ToggleTransformProperties() && t.OverridePosition() && t.LocalPosition() &&
              t.OverrideRotation() && t.LocalRotation());
  EXPECT_EQ(t.PositionValue(), Vec3f(1, 2, 3));
  EXPECT_EQ(t.RotationValue(), Vec3f(0, 90, 0));

  GameObject& anchor = *orbitkit::scene_json::FindByPath(*b.scene, "Anchor");
  // The stored path names only the object "Anchor". A setting that holds a collider must resolve
  // it to that object's collider, here the `SphereCollider` found through its base type.
  const Ref<Collider> anchorCollider = anchor.GetComponent<Collider>();
  const auto& fp = v._forcePositionProperties();
  EXPECT_TRUE(fp.ToggleForcePositionProperties());
  EXPECT_EQ(fp.ForcePosition(), ForcePosition::ClosestCollider);
  // The size is asserted before indexing, since element 0 of an empty list would be undefined
  // behaviour. The filter lists below follow the same pattern.
  ASSERT_EQ(fp.ClosestColliders().size(), 1u);
  EXPECT_EQ(fp.ClosestColliders()[0], anchorCollider);
  EXPECT_TRUE(fp.UseEffectedClosestPoint());
  EXPECT_EQ(fp.HeightOffset(), 0.5f);

  EXPECT_EQ(v._forceTypeProperties().ExplosionForceUpwardsModifier(), 2.0f);
  EXPECT_EQ(v._forceTypeProperties().TorqueMaxAngularVelocity(), 3.0f);

  using Effect = Vrell::FilterProperties::EffectType;
  const auto& f = v._filterProperties();
  ASSERT_EQ(f._gameObjectFilter().size(), 1u);
  EXPECT_EQ(f._gameObjectFilter()[0]._effectType(), Effect::DontEffect);
  EXPECT_EQ(f._gameObjectFilter()[0]._gameObject(), Ref<GameObject>(anchor));
  ASSERT_EQ(f._tagFilter().size(), 1u);
  EXPECT_EQ(f._tagFilter()[0].Tag(), "Respawn");
  ASSERT_EQ(f._boundsFilter().size(), 1u);
  // The text gives this entry no `effectType`, so this checks the value an entry keeps when the
  // key is left out.
  EXPECT_EQ(f._boundsFilter()[0]._effectType(), Effect::Effect);
  EXPECT_EQ(f._boundsFilter()[0]._collider(), anchorCollider);
  ASSERT_EQ(f._physicMaterialFilter().size(), 1u);
  // Stored as the number 1 rather than a name: enum settings accept both forms, and 1 stands for
  // `DontEffect`.
  EXPECT_EQ(f._physicMaterialFilter()[0]._effectType(), Effect::DontEffect);
  // The asset is compared by identity: the reference must lead to the very "Ice" listed under the
  // scene's assets.
  EXPECT_EQ(f._physicMaterialFilter()[0]._physicMaterial(),
            b.scene->FindAsset<orbitkit::PhysicsMaterial>("Ice"));
  // The mask is stored as a plain number with one bit per layer: 6 = (1 << 1) | (1 << 2), so
  // layers 1 and 2.
  EXPECT_EQ(f._layerMaskFilter(), 6);

  EXPECT_TRUE(v._eventProperties().ToggleEventProperties());
  EXPECT_FALSE(v._eventProperties().EnableEvents());
  EXPECT_TRUE(v._eventProperties().EnableSendMessage());

  const auto& d = v._drawGravityProperties();
  EXPECT_TRUE(d.DrawGravityForce());
  // 0.1 has no exact binary form, so this holds only if the loaded number rounds to the same float
  // as the literal `0.1f`.
  EXPECT_EQ(d.Thickness(), 0.1f);
  EXPECT_EQ(d.GravityLineMaterial(), b.scene->FindAsset<orbitkit::Material>("Lines"));
  EXPECT_FALSE(d.DrawGizmo());

  const auto& m = v._memoryProperties();
  EXPECT_EQ(m.ColliderLayerMask(), 5);
  EXPECT_TRUE(m.ToggleMemoryProperties() && m.SeeColliders() && m.SeeRaycastHits() &&
              m.NonAllocPhysics());
  EXPECT_EQ(m.ColliderBuffer(), 8);
  EXPECT_EQ(m.RaycastHitBuffer(), 9);
}

// No frame is run, so the arrays can't come from a first query. The sizes differ, 8 and 9, so
// mixing up the two settings would show.
TEST_F(GravitySceneFileTest, BuffersAreMadeAtWakeFromTheLoadedSizes) {
  SceneBuild b = Build(kFields);
  ASSERT_TRUE(b.Ok()) << orbitkit::ProblemsText(b.problems);
  // The scene is handed to the engine here, so the field must be looked up again through
  // `ActiveScene()` and not through `b.scene`.
  engine.ReplaceScene(std::move(b.scene));
  const Vrell& v = FieldOf(engine.ActiveScene());
  EXPECT_EQ(v.colliderList.size(), 8u);
  EXPECT_EQ(v.raycastHitList.size(), 9u);
}

TEST_F(GravitySceneFileTest, SavingKeepsEverySettingButTheGizmoSwitch) {
  SceneBuild b = Build(kFields);
  ASSERT_TRUE(b.Ok()) << orbitkit::ProblemsText(b.problems);
  // Moved away from its default of true; otherwise the last check could not tell a reset switch
  // from a stored one.
  FieldOf(*b.scene)._drawGravityProperties().DrawGravityForceGizmos(false);
  const std::string saved = orbitkit::SaveScene(*b.scene);
  EXPECT_EQ(saved.find("drawGravityForceGizmos"), std::string::npos);
  // `kFields` never sets this count, yet it is saved. The quotes in the search make it match the
  // whole key.
  EXPECT_NE(saved.find("\"colliderListCount\""), std::string::npos);
  SceneBuild again = Build(saved);
  ASSERT_TRUE(again.Ok()) << orbitkit::ProblemsText(again.problems);
  // Compares the whole text, so a stored value that loading dropped or altered would show up as a
  // difference.
  EXPECT_EQ(orbitkit::SaveScene(*again.scene), saved);
  EXPECT_TRUE(FieldOf(*again.scene)._drawGravityProperties().DrawGravityForceGizmos());
}

TEST_F(GravitySceneFileTest, BadSettingsAreReportedWithTheirPath) {
  // Six separate mistakes: an unknown enum name, a number outside the enum, an unknown name inside
  // a list entry, a key that is not a stored name (`layerMaskFilter` is), the switch that is not
  // stored, and a path that leads to no object.
  constexpr std::string_view kBad = R"json({"objects": [
    {"name": "Field", "components": [{"type": "Vrellmoor.Vrell", "fields": {
      "shape": "Cube",
      "forceType": 9,
      "filterProperties": {"tagFilter": [{"effectType": "Maybe"}], "layerMask": 3},
      "drawGravityProperties": {"drawGravityForceGizmos": false},
      "forcePositionProperties": {"closestColliders": [{"path": "Nowhere"}]}
    }}]}
  ]})json";
  SceneBuild b = Build(kBad);
  // EXPECT is enough here, as nothing below touches `b.scene`.
  EXPECT_FALSE(b.Ok());
  const std::string text = orbitkit::ProblemsText(b.problems);
  const std::string at = "fields.json: objects[0].components[0].fields.";
  // All six must appear in one build, so loading has to carry on past the first problem. Each is
  // searched for separately, which leaves their order free, and the last three are matched by path
  // alone, without the wording of the message.
  for (const std::string& item :
       {at + "shape: unknown value \"Cube\"", at + "forceType: value 9 is out of range",
        at + "filterProperties.tagFilter[0].effectType: unknown value \"Maybe\"",
        at + "filterProperties.layerMask", at + "drawGravityProperties.drawGravityForceGizmos",
        at + "forcePositionProperties.closestColliders[0]"})
    EXPECT_NE(text.find(item), std::string::npos) << "missing: " << item << "\nin:\n" << text;
}

}  // namespace
}  // namespace Vrellmoor
