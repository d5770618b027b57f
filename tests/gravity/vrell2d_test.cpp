// The 2D field component: its defaults, its switch, its notifications (kept apart from the 3D
// field's) and its settings in scene files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gravity/field_scene2d.hpp"
#include "gravity/register.hpp"
#include "gravity/vrell.hpp"
#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/io/scene_json.hpp"
#include "platform/physics2d/physics_material2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/material.hpp"
#include "platform/scene/log.hpp"

namespace Vrellmoor {
namespace {

using testing::ExpectNear;

// Receives "OnApplyVrell" typed for the 2D field.
class Apply2DReceiver : public orbitkit::Behaviour {
 public:
  // The references are kept, not just counted, so that a test can check which field the message
  // named.
  std::vector<Ref<Vrell2D>> heard;
  void OnApplyVrell(Vrell2D& vrell) { heard.emplace_back(&vrell); }
  static void Describe(orbitkit::TypeBuilder<Apply2DReceiver>& t) {
    t.Name("Test.Apply2DReceiver");
    // Both receivers register the same operation name and differ only in the parameter type of the
    // method, so whichever one hears a message was chosen by the kind of field it carries.
    t.Operation("OnApplyVrell", &Apply2DReceiver::OnApplyVrell);
  }
};
// Receives "OnApplyVrell" typed for the 3D field.
class Apply3DReceiver : public orbitkit::Behaviour {
 public:
  // A count is enough here: the 2D field must leave it at 0.
  int heard = 0;
  void OnApplyVrell(Vrell&) { ++heard; }
  static void Describe(orbitkit::TypeBuilder<Apply3DReceiver>& t) {
    t.Name("Test.Apply3DReceiver");
    t.Operation("OnApplyVrell", &Apply3DReceiver::OnApplyVrell);
  }
};

// The event is static and outlives each test, while the handler subscribed below captures that
// test's locals by reference. Clearing it in the destructor, which also runs after a failed
// assertion, keeps a later 3D push from calling into a finished test.
class Vrell2DTest : public testing::Field2DTest {
 protected:
  ~Vrell2DTest() override { Vrell::OnApplyVrellEvent.Clear(); }
};

// The settings and records both fields have: field_core_test.cpp, field_records_test.cpp.
TEST_F(Vrell2DTest, NewFieldHasItsOwnDefaults) {
  Vrell2D& v = Field();
  EXPECT_EQ(v._shape2D(), Vrell2D::Shape2D::Sphere);
  EXPECT_EQ(v._forceType2D(), Vrell2D::ForceType2D::ForceAtPosition);
  EXPECT_EQ(v._forceMode2D(), ForceApplyMode2D::Force);
  EXPECT_FALSE(v._projectRight());
  EXPECT_EQ(v.BoxSize(), Vec2f(5, 5));
  EXPECT_EQ(Vrell2D::VrelmoorLineName, Vrell::VrelmoorLineName);
}

// Runs one field of each kind in the same step, then repeats the step with the 2D field's events
// switched off.
TEST_F(Vrell2DTest, EachEventHearsOnlyFieldsOfItsOwnKind) {
  Vrell2D& flat = Field(Vec3f(0, 0, 0));
  flat.GetGameObject().Name("flat");
  Rigidbody2D& disc = Ball("disc", Vec3f(1, 0, 0));
  // A 3D field with a 3D body far away from the 2D one.
  Vrell& deep = scene.CreateGameObject("deep").AddComponent<Vrell>();
  // Both pairs have the same x and y, so only z and the kind of their components tell them apart.
  deep.GetTransform().Position(Vec3f(0, 0, 50));
  GameObject& ball = Object("ball", Vec3f(1, 0, 50));
  ball.AddComponent<orbitkit::SphereCollider>();
  ball.AddComponent<orbitkit::Rigidbody>().UseGravity(false);

  // Each 2D entry reads "field body collider". The disc's collider sits on the body's own object,
  // so its name comes twice in "flat disc disc".
  std::vector<std::string> heard2d, heard3d;
  int key = 0;
  Vrell2D::OnApplyVrellEvent.Subscribe(&key, [&](Vrell2D& v, Rigidbody2D& rigid, Collider2D& c) {
    heard2d.push_back(v.GetGameObject().Name() + " " + rigid.GetGameObject().Name() + " " +
                      c.GetGameObject().Name());
  });
  Vrell::OnApplyVrellEvent.Subscribe(&key, [&](Vrell& v, orbitkit::Rigidbody&, Collider&) {
    heard3d.push_back(v.GetGameObject().Name());
  });
  Step();
  EXPECT_EQ(heard2d, (std::vector<std::string>{"flat disc disc"}));
  EXPECT_EQ(heard3d, (std::vector<std::string>{"deep"}));

  // Switches off the announcement only. The second step must leave the list at one entry while the
  // disc still gains speed.
  flat._eventProperties().EnableEvents(false);
  Step();
  EXPECT_EQ(heard2d.size(), 1u);
  EXPECT_GT(disc.Velocity().x, 0.39f);  // pushed twice, announced once
}

// Puts both receivers on one pushed body and none on a second, so a single step covers a match, a
// mismatch of type and a missing receiver.
TEST_F(Vrell2DTest, TheMessageCarriesThe2DFieldAndSkips3DReceivers) {
  Vrell2D& v = Field();
  v._eventProperties().EnableSendMessage(true);
  Rigidbody2D& rb = Ball("ball", Vec3f(2, 0, 0));
  Apply3DReceiver& for3d = rb.GetGameObject().AddComponent<Apply3DReceiver>();
  Apply2DReceiver& for2d = rb.GetGameObject().AddComponent<Apply2DReceiver>();
  Rigidbody2D& bare = Ball("bare", Vec3f(-2, 0, 0));  // no receiver at all
  // Starts capturing after the setup, so the entries checked below come from the step alone.
  // Neither the mismatched receiver nor the missing one may log anything.
  orbitkit::LogCapture log;
  Step();
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(for3d.heard, 0);
  // Stops the test here if nothing was heard, since the next line indexes the first entry.
  ASSERT_EQ(for2d.heard.size(), 1u);
  EXPECT_EQ(for2d.heard[0], Ref<Vrell2D>(v));
  // The push does not depend on a receiver: from x = -2 the bare ball moves away from the field at
  // the origin, at -0.4 after one step.
  ExpectNear(bare.Velocity(), Vec2f(-0.4f, 0));
}

// ---------------------------------------------------------------------------------------------
// Scene files

// A 2D field with every setting away from its default.
constexpr std::string_view kFields = R"json({
  "assets": [
    {"type": "Material", "name": "Lines"},
    {"type": "PhysicsMaterial2D", "name": "Ice"}
  ],
  "objects": [
    {"name": "Anchor", "components": [{"type": "CircleCollider2D"}]},
    {"name": "Field", "components": [{"type": "Vrellmoor.Vrell2D", "fields": {
      "enable": false, "shape2D": "Box", "forceType2D": "GravitationalAttraction",
      "forceMode2D": "Impulse", "counterGravity": true, "counterGravityMultiplier": 0.5,
      "lerpVelocity": true, "projectRight": true, "size": 7, "boxSize": [1, 2],
      "forcePower": -4, "velocityDamping": 0.25, "angularVelocityDamping": 0.75,
      "transformProperties": {"overridePosition": true, "positionValue": [1, 2, 3]},
      "forcePositionProperties": {"forcePosition": "ClosestCollider",
        "closestColliders": [{"path": "Anchor"}], "useEffectedClosestPoint": true,
        "heightOffset": 0.5},
      "filterProperties": {
        "gameObjectFilter": [{"effectType": "DontEffect", "gameObject": {"path": "Anchor"}}],
        "tagFilter": [{"tag": "Respawn"}],
        "boundsFilter": [{"collider": {"path": "Anchor"}}],
        "physicMaterialFilter": [{"effectType": 1, "physicMaterial": {"asset": "Ice"}}],
        "layerMaskFilter": 6},
      "eventProperties": {"enableEvents": false, "enableSendMessage": true},
      "drawGravityProperties": {"drawGravityForce": true, "gravityLineMaterial": {"asset": "Lines"}},
      "memoryProperties": {"nonAllocPhysics": true, "colliderBuffer": 8, "raycastHitBuffer": 9}
    }}]}
  ]
})json";

// Inside this namespace a plain `testing` finds the project's own helpers, so the library's base
// class needs the leading `::`.
class Vrell2DSceneFileTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. The scene texts name components by strings such as
  // "Vrellmoor.Vrell2D", which must be registered before a build can resolve them.
  static void SetUpTestSuite() {
    orbitkit::RegisterPlatformTypes();
    RegisterGravityTypes();
  }
  // The name "fields2d.json" comes back as the prefix of each reported problem, and the test of
  // bad settings matches on it.
  orbitkit::SceneBuild Build(std::string_view text) {
    return orbitkit::BuildScene(engine, text, "fields2d.json", "fields2d");
  }
  // Dereferences both lookups unchecked, so the scene must hold an object at path "Field" with a
  // Vrell2D on it; call it only after a build that succeeded.
  static Vrell2D& FieldOf(const orbitkit::Scene& scene) {
    return *orbitkit::scene_json::FindByPath(scene, "Field")->GetComponent<Vrell2D>();
  }
  orbitkit::Engine engine;
};

// Loads the text, checks the values through the accessors, then saves, loads and saves again, and
// finally wakes the reloaded scene in the engine.
TEST_F(Vrell2DSceneFileTest, EverySettingIsReadByItsStoredNameAndSavedAgain) {
  orbitkit::SceneBuild b = Build(kFields);
  ASSERT_TRUE(b.Ok()) << orbitkit::ProblemsText(b.problems);
  Vrell2D& v = FieldOf(*b.scene);
  EXPECT_FALSE(v.Enable());
  EXPECT_EQ(v._shape2D(), Vrell2D::Shape2D::Box);
  EXPECT_EQ(v._forceType2D(), Vrell2D::ForceType2D::GravitationalAttraction);
  EXPECT_EQ(v._forceMode2D(), ForceApplyMode2D::Impulse);
  EXPECT_TRUE(v.CounterGravity() && v.LerpVelocity() && v._projectRight());
  EXPECT_EQ(v.CounterGravityMultiplier(), 0.5f);
  EXPECT_EQ(v.Size(), 7.0f);
  EXPECT_EQ(v.BoxSize(), Vec2f(1, 2));
  EXPECT_EQ(v.ForcePower(), -4.0f);
  EXPECT_EQ(v.VelocityDamping(), 0.25f);
  EXPECT_EQ(v.AngularVelocityDamping(), 0.75f);
  EXPECT_EQ(v._transformProperties().PositionValue(), Vec3f(1, 2, 3));

  GameObject& anchor = *orbitkit::scene_json::FindByPath(*b.scene, "Anchor");
  // The file gives only the path of an object; the closest collider and the bounds filter must
  // both resolve it to this one component.
  const Ref<Collider2D> anchorCollider = anchor.GetComponent<Collider2D>();
  const auto& fp = v._forcePositionProperties();
  EXPECT_EQ(fp.ForcePosition(), ForcePosition::ClosestCollider);
  ASSERT_EQ(fp.ClosestColliders().size(), 1u);
  EXPECT_EQ(fp.ClosestColliders()[0], anchorCollider);
  EXPECT_TRUE(fp.UseEffectedClosestPoint());
  EXPECT_EQ(fp.HeightOffset(), 0.5f);

  using Effect = Vrell2D::FilterProperties::EffectType;
  const auto& f = v._filterProperties();
  ASSERT_EQ(f._gameObjectFilter().size(), 1u);
  EXPECT_EQ(f._gameObjectFilter()[0]._gameObject(), Ref<GameObject>(anchor));
  ASSERT_EQ(f._tagFilter().size(), 1u);
  // This filter entry has no effectType in the file, so it shows the default, Effect.
  EXPECT_EQ(f._tagFilter()[0]._effectType(), Effect::Effect);
  ASSERT_EQ(f._boundsFilter().size(), 1u);
  EXPECT_EQ(f._boundsFilter()[0]._collider(), anchorCollider);
  ASSERT_EQ(f._physicMaterialFilter().size(), 1u);
  // The file stores the number 1 here, where the object filter stores a name: an enum setting can
  // be read from either form.
  EXPECT_EQ(f._physicMaterialFilter()[0]._effectType(), Effect::DontEffect);
  EXPECT_EQ(f._physicMaterialFilter()[0]._physicMaterial(),
            b.scene->FindAsset<orbitkit::PhysicsMaterial2D>("Ice"));
  // As a bit mask 6 is binary 110, that is layers 1 and 2.
  EXPECT_EQ(f._layerMaskFilter(), 6);

  EXPECT_FALSE(v._eventProperties().EnableEvents());
  EXPECT_TRUE(v._eventProperties().EnableSendMessage());
  EXPECT_TRUE(v._drawGravityProperties().DrawGravityForce());
  EXPECT_EQ(v._drawGravityProperties().GravityLineMaterial(),
            b.scene->FindAsset<orbitkit::Material>("Lines"));
  EXPECT_EQ(v._memoryProperties().ColliderBuffer(), 8);

  // The second save is compared with the first, not with kFields, so the spacing and key order of
  // the handwritten text do not matter.
  const std::string saved = orbitkit::SaveScene(*b.scene);
  orbitkit::SceneBuild again = Build(saved);
  ASSERT_TRUE(again.Ok()) << orbitkit::ProblemsText(again.problems);
  EXPECT_EQ(orbitkit::SaveScene(*again.scene), saved);

  // The buffers come at wake, from the loaded sizes.
  engine.ReplaceScene(std::move(again.scene));
  // The scene was moved into the engine, so the field is reached through the active scene from
  // here on. The two sizes differ, 8 and 9, so swapped buffers would show.
  EXPECT_EQ(FieldOf(engine.ActiveScene()).colliderList.size(), 8u);
  EXPECT_EQ(FieldOf(engine.ActiveScene()).raycastHitList.size(), 9u);
}

// One text holds four bad settings, and all four must be reported: the build may not stop at the
// first.
TEST_F(Vrell2DSceneFileTest, BadSettingsAreReportedWithTheirPath) {
  constexpr std::string_view kBad = R"json({"objects": [
    {"name": "Anchor", "components": [{"type": "SphereCollider"}]},
    {"name": "Field", "components": [{"type": "Vrellmoor.Vrell2D", "fields": {
      "shape2D": "Capsule",
      "forceType2D": "ExplosionForce",
      "capsuleRadius": 2,
      "forcePositionProperties": {"closestColliders": [{"path": "Anchor"}]}
    }}]}
  ]})json";
  orbitkit::SceneBuild b = Build(kBad);
  EXPECT_FALSE(b.Ok());
  const std::string text = orbitkit::ProblemsText(b.problems);
  // Field is the second object in the text and the component its first, hence indices 1 and 0.
  // Each expected item is searched for as a substring, which leaves the order of the problems and
  // the rest of their wording free. Anchor itself exists, but carries a SphereCollider, so the
  // reference to it fails on the collider's kind and not on the path.
  const std::string at = "fields2d.json: objects[1].components[0].fields.";
  // The 2D field has no capsule and no explosion; its closest colliders are 2D colliders.
  for (const std::string& item :
       {at + "shape2D: unknown value \"Capsule\"", at + "forceType2D: unknown value",
        at + "capsuleRadius", at + "forcePositionProperties.closestColliders[0]"})
    EXPECT_NE(text.find(item), std::string::npos) << "missing: " << item << "\nin:\n" << text;
}

}  // namespace
}  // namespace Vrellmoor
