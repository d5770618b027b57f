// The companions in scene files: their stored names, the field each requires added when the file
// leaves it out, the optional filter records, references to driven fields, and errors that name
// the offending item; the same for the 2D twins, whose settings differ in named places.
#include <gtest/gtest.h>

#include <string>

#include "gravity/register.hpp"
#include "gravity/vrell2d.hpp"
#include "gravity/vrell_align_to_force.hpp"
#include "gravity/vrell_enable_trigger.hpp"
#include "gravity/vrell_hover_trigger.hpp"
#include "gravity/vrell_no_gravity.hpp"
#include "gravity/vrell_pulse.hpp"
#include "gravity/vrell_size_by_raycast.hpp"
#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/io/scene_json.hpp"
#include "platform/scene/engine.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Engine;
using orbitkit::Scene;
using orbitkit::SceneBuild;

// Three objects split the cases: Plain lists two companions and no field, Set lists its field
// first and then companions with stored settings, and Wire holds triggers that refer to Set's
// field by object path. The expectations in EveryCompanionIsReadByItsStoredNames repeat these
// numbers by hand, so a value changed here must be changed there too.
constexpr std::string_view kCompanions = R"json({"objects": [
  {"name": "Plain", "components": [
    {"type": "Vrellmoor.Vrell_NoGravity"},
    {"type": "Vrellmoor.Vrell_AlignToForce"}
  ]},
  {"name": "Set", "components": [
    {"type": "Vrellmoor.Vrell", "fields": {"shape": "Box"}},
    {"type": "Vrellmoor.Vrell_NoGravity", "fields": {"enable": false, "timeEffected": 1.5,
      "filterProperties": {"tagFilter": [{"effectType": "DontEffect", "tag": "Player"}]}}},
    {"type": "Vrellmoor.Vrell_AlignToForce", "fields": {"enable": false,
      "alignDirection": "Backward", "rotateSpeed": 2, "maxAngularVelocity": 3,
      "angularVelocityDamping": 0.5, "useClosestColliderHeightOffset": true,
      "filterProperties": {"layerMaskFilter": 4}}},
    {"type": "Vrellmoor.Vrell_Pulse", "fields": {"pulseProperties": {"pulse": false, "speed": 2,
      "minSize": 0.5, "maxSize": 8, "minBoxSize": [1, 2, 3], "maxBoxSize": [4, 5, 6]}}},
    {"type": "Vrellmoor.Vrell_SizeByRaycast", "fields": {"offsetRaycast": 0.5,
      "maxVrellSize": 20, "dontSizeBoxSizeX": true, "dontSizeBoxSizeZ": true,
      "hitPoint": [1, 2, 3], "layerMask": 7}}
  ]},
  {"name": "Wire", "components": [
    {"type": "Vrellmoor.Vrell_EnableTrigger", "fields": {"vrell": {"path": "Set"},
      "tripValue": false, "maxTripDistance": 4, "layerMask": 2}},
    {"type": "Vrellmoor.Vrell_HoverTrigger", "fields": {"vrell": {"path": "Set"},
      "forcePower": 12, "hoverDistance": 2, "maxDistance": 6, "layerMask": 1}}
  ]}
]})json";

// Each test gets a fresh engine, while the registered types are shared by the whole suite.
class CompanionSceneFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Scene files name components by strings such as "Vrellmoor.Vrell", so both sets of types are
    // registered before the first Build. Doing it once per suite keeps each test from registering
    // them again.
    orbitkit::RegisterPlatformTypes();
    RegisterGravityTypes();
  }
  // The third argument is the file name that problem texts start with; the tests of bad settings
  // search for "companions.json: objects[0]...", so the two must stay the same.
  SceneBuild Build(std::string_view text) {
    return orbitkit::BuildScene(engine, text, "companions.json", "companions");
  }
  // The path must name an existing object that holds a T: both lookups are dereferenced unchecked.
  // Call it only after the build has been asserted to be Ok.
  template <class T>
  static T& On(const Scene& scene, std::string_view path) {
    return *orbitkit::scene_json::FindByPath(scene, path)->GetComponent<T>();
  }

  // Every scene of a test is built on this engine, including the reloaded one that lives beside
  // the first. The builds are locals of the test bodies, so they are destroyed before the engine.
  Engine engine;
};

TEST_F(CompanionSceneFileTest, EveryCompanionIsReadByItsStoredNames) {
  SceneBuild b = Build(kCompanions);
  // An ASSERT rather than an EXPECT, because the next line dereferences the scene; a failed build
  // ends the test here with its problems printed.
  ASSERT_TRUE(b.Ok()) << orbitkit::ProblemsText(b.problems);
  const Scene& s = *b.scene;

  // The field a companion requires is added when the file leaves it out; the filter records
  // exist, with their defaults, though the file stores none.
  const GameObject& plain = *orbitkit::scene_json::FindByPath(s, "Plain");
  // Both companions on Plain need a field, yet there must be one only: the second companion has to
  // share the field that was added for the first.
  EXPECT_EQ(plain.GetComponents<Vrell>().size(), 1u);
  // Comparing addresses pins the added field's place in the component order, index 1, and not just
  // its presence.
  EXPECT_EQ(&plain.ComponentAt(1), plain.GetComponent<Vrell>().Get());
  const auto& plainNoGravity = On<Vrell_NoGravity>(s, "Plain");
  // The record is an optional, so its presence is asserted before the next line reads through it.
  ASSERT_TRUE(plainNoGravity._filterProperties().has_value());
  EXPECT_EQ(plainNoGravity._filterProperties()->_layerMaskFilter(), orbitkit::kAllLayers);
  EXPECT_TRUE(On<Vrell_AlignToForce>(s, "Plain")._filterProperties().has_value());

  // A field the file lists before its companions is the one they all serve.
  EXPECT_EQ(orbitkit::scene_json::FindByPath(s, "Set")->GetComponents<Vrell>().size(), 1u);
  // Kept as a reference to the component itself, because the triggers on Wire are later checked to
  // point at this very field.
  Vrell& field = On<Vrell>(s, "Set");
  EXPECT_EQ(field._shape(), Vrell::Shape::Box);

  const auto& noGravity = On<Vrell_NoGravity>(s, "Set");
  EXPECT_FALSE(noGravity.Enable());
  EXPECT_EQ(noGravity.TimeEffected(), 1.5f);
  // The size is asserted first, since the next line indexes the first entry.
  ASSERT_EQ(noGravity._filterProperties()->_tagFilter().size(), 1u);
  EXPECT_EQ(noGravity._filterProperties()->_tagFilter()[0].Tag(), "Player");

  const auto& align = On<Vrell_AlignToForce>(s, "Set");
  EXPECT_FALSE(align.Enable());
  EXPECT_EQ(align._alignDirection(), Vrell_AlignToForce::AlignDirection::Backward);
  EXPECT_EQ(align.RotateSpeed(), 2.0f);
  EXPECT_EQ(align.MaxAngularVelocity(), 3.0f);
  EXPECT_EQ(align.AngularVelocityDamping(), 0.5f);
  EXPECT_TRUE(align.UseClosestColliderHeightOffset());
  EXPECT_EQ(align._filterProperties()->_layerMaskFilter(), 4);

  // The pulse settings sit one level deeper in the file, under "pulseProperties", so they are read
  // through the nested record and not from the companion itself.
  const auto& pulse = On<Vrell_Pulse>(s, "Set")._pulseProperties();
  EXPECT_FALSE(pulse.Pulse());
  EXPECT_EQ(pulse.Speed(), 2.0f);
  EXPECT_EQ(pulse.MinSize(), 0.5f);
  EXPECT_EQ(pulse.MaxSize(), 8.0f);
  EXPECT_EQ(pulse.MinBoxSize(), Vec3f(1, 2, 3));
  EXPECT_EQ(pulse.MaxBoxSize(), Vec3f(4, 5, 6));

  const auto& sizer = On<Vrell_SizeByRaycast>(s, "Set");
  EXPECT_EQ(sizer.OffsetRaycast(), 0.5f);
  EXPECT_EQ(sizer.MaxVrellSize(), 20.0f);
  EXPECT_TRUE(sizer.DontSizeBoxSizeX());
  // The file leaves Y out between X and Z, which it sets to true. Y must therefore keep its
  // default, and a setting read into the wrong axis would show.
  EXPECT_FALSE(sizer.DontSizeBoxSizeY());
  EXPECT_TRUE(sizer.DontSizeBoxSizeZ());
  EXPECT_EQ(sizer.HitPoint(), Vec3f(1, 2, 3));
  EXPECT_EQ(sizer._layerMask(), 7);

  const auto& wire = On<Vrell_EnableTrigger>(s, "Wire");
  // The file stores only the path "Set"; loading must turn it into a reference to the field
  // component on that object. The comparison is with that field, so a reference to another field
  // would fail.
  EXPECT_EQ(wire.Vrell(), Ref<Vrell>(field));
  EXPECT_FALSE(wire.TripValue());
  EXPECT_EQ(wire.MaxTripDistance(), 4.0f);
  EXPECT_EQ(wire._layerMask(), 2);
  const auto& hover = On<Vrell_HoverTrigger>(s, "Wire");
  EXPECT_EQ(hover.Vrell(), Ref<Vrell>(field));
  EXPECT_EQ(hover.ForcePower(), 12.0f);
  EXPECT_EQ(hover.HoverDistance(), 2.0f);
  EXPECT_EQ(hover.MaxDistance(), 6.0f);
  EXPECT_EQ(hover._layerMask(), 1);
  // A trigger refers to a field elsewhere, so unlike the companions on Plain it must not cause a
  // field to be added to its own object.
  EXPECT_EQ(orbitkit::scene_json::FindByPath(s, "Wire")->GetComponent<Vrell>(), nullptr);

  // Saving and loading again gives the same text.
  const std::string saved = orbitkit::SaveScene(s);
  // The saved text goes through the same reader, so whatever the writer produces for these types
  // must also be accepted without a problem.
  SceneBuild again = Build(saved);
  ASSERT_TRUE(again.Ok()) << orbitkit::ProblemsText(again.problems);
  // The second save is compared with the first, not with kCompanions, whose spacing and left-out
  // settings the writer need not reproduce.
  EXPECT_EQ(orbitkit::SaveScene(*again.scene), saved);
}

TEST_F(CompanionSceneFileTest, BadCompanionSettingsAreReportedWithTheirPath) {
  // One fault per component, each of a different kind: a misspelt setting name, an unknown enum
  // value, two numbers where a 3D size needs three, a path that leads to no object, and a path
  // that exists but asks for a component that is not a field.
  constexpr std::string_view kBad = R"json({"objects": [
    {"name": "Field", "components": [
      {"type": "Vrellmoor.Vrell_NoGravity", "fields": {"timeEfected": 2}},
      {"type": "Vrellmoor.Vrell_AlignToForce", "fields": {"alignDirection": "Sideways"}},
      {"type": "Vrellmoor.Vrell_Pulse", "fields": {"pulseProperties": {"minBoxSize": [1, 2]}}},
      {"type": "Vrellmoor.Vrell_HoverTrigger", "fields": {"vrell": {"path": "Nowhere"}}},
      {"type": "Vrellmoor.Vrell_EnableTrigger", "fields": {"vrell": {"path": "Field",
        "component": "Vrellmoor.Vrell_Pulse"}}}
    ]}
  ]})json";
  SceneBuild b = Build(kBad);
  // All five faults are looked for in the text of this single build, so the reader has to carry on
  // after the first problem and collect the rest.
  EXPECT_FALSE(b.Ok());
  const std::string text = orbitkit::ProblemsText(b.problems);
  // The index counts the components as the file lists them, from 0. The field added for the
  // companions must not shift it: "Sideways" is in the second entry and is reported at
  // components[1].
  const std::string at = "companions.json: objects[0].components[";
  // Only the path, and for the enum also the offending value, is searched for as a substring, so
  // the order of the problems and the rest of their wording are free to change.
  for (const std::string& item :
       {at + "0].fields.timeEfected", at + "1].fields.alignDirection: unknown value \"Sideways\"",
        at + "2].fields.pulseProperties.minBoxSize", at + "3].fields.vrell",
        at + "4].fields.vrell"})
    EXPECT_NE(text.find(item), std::string::npos) << "missing: " << item << "\nin:\n" << text;
}

// The same three objects for the 2D types. The differences are deliberate: the field stores
// "shape2D", sizes and the hit point have two numbers, and there is neither a maxAngularVelocity
// nor a Z switch.
constexpr std::string_view kCompanions2D = R"json({"objects": [
  {"name": "Plain", "components": [
    {"type": "Vrellmoor.Vrell_NoGravity2D"},
    {"type": "Vrellmoor.Vrell_AlignToForce2D"}
  ]},
  {"name": "Set", "components": [
    {"type": "Vrellmoor.Vrell2D", "fields": {"shape2D": "Box"}},
    {"type": "Vrellmoor.Vrell_NoGravity2D", "fields": {"enable": false, "timeEffected": 1.5,
      "filterProperties": {"layerMaskFilter": 2}}},
    {"type": "Vrellmoor.Vrell_AlignToForce2D", "fields": {"enable": false,
      "alignDirection": "Right", "rotateSpeed": 2, "angularVelocityDamping": 0.5,
      "useClosestColliderHeightOffset": true, "filterProperties": {"layerMaskFilter": 4}}},
    {"type": "Vrellmoor.Vrell_Pulse2D", "fields": {"pulseProperties": {"pulse": false,
      "speed": 2, "minSize": 0.5, "maxSize": 8, "minBoxSize": [1, 2], "maxBoxSize": [4, 5]}}},
    {"type": "Vrellmoor.Vrell_SizeByRaycast2D", "fields": {"offsetRaycast": 0.5,
      "maxVrellSize": 20, "dontSizeBoxSizeY": true, "hitPoint": [1, 2], "layerMask": 7}}
  ]},
  {"name": "Wire", "components": [
    {"type": "Vrellmoor.Vrell_EnableTrigger2D", "fields": {"vrell": {"path": "Set"},
      "tripValue": false, "maxTripDistance": 4, "layerMask": 2}},
    {"type": "Vrellmoor.Vrell_HoverTrigger2D", "fields": {"vrell": {"path": "Set"},
      "forcePower": 12, "hoverDistance": 2, "maxDistance": 6, "layerMask": 1}}
  ]}
]})json";

TEST_F(CompanionSceneFileTest, Every2DCompanionIsReadByItsStoredNames) {
  SceneBuild b = Build(kCompanions2D);
  ASSERT_TRUE(b.Ok()) << orbitkit::ProblemsText(b.problems);
  const Scene& s = *b.scene;

  const GameObject& plain = *orbitkit::scene_json::FindByPath(s, "Plain");
  EXPECT_EQ(plain.GetComponents<Vrell2D>().size(), 1u);
  // The 2D companions must bring in the 2D field; adding the 3D one as well, or in its place,
  // would be an error.
  EXPECT_EQ(plain.GetComponent<Vrell>(), nullptr);
  EXPECT_TRUE(On<Vrell_NoGravity2D>(s, "Plain")._filterProperties().has_value());
  EXPECT_TRUE(On<Vrell_AlignToForce2D>(s, "Plain")._filterProperties().has_value());

  Vrell2D& field = On<Vrell2D>(s, "Set");
  EXPECT_EQ(field._shape2D(), Vrell2D::Shape2D::Box);
  const auto& noGravity = On<Vrell_NoGravity2D>(s, "Set");
  EXPECT_FALSE(noGravity.Enable());
  EXPECT_EQ(noGravity.TimeEffected(), 1.5f);
  EXPECT_EQ(noGravity._filterProperties()->_layerMaskFilter(), 2);

  const auto& align = On<Vrell_AlignToForce2D>(s, "Set");
  EXPECT_FALSE(align.Enable());
  EXPECT_EQ(align._alignDirection(), Vrell_AlignToForce2D::AlignDirection::Right);
  EXPECT_EQ(align.RotateSpeed(), 2.0f);
  EXPECT_EQ(align.AngularVelocityDamping(), 0.5f);
  EXPECT_TRUE(align.UseClosestColliderHeightOffset());
  EXPECT_EQ(align._filterProperties()->_layerMaskFilter(), 4);

  const auto& pulse = On<Vrell_Pulse2D>(s, "Set")._pulseProperties();
  EXPECT_FALSE(pulse.Pulse());
  EXPECT_EQ(pulse.Speed(), 2.0f);
  // Two stored numbers fill a Vec2f here, where the 3D record takes three.
  EXPECT_EQ(pulse.MinBoxSize(), Vec2f(1, 2));
  EXPECT_EQ(pulse.MaxBoxSize(), Vec2f(4, 5));

  const auto& sizer = On<Vrell_SizeByRaycast2D>(s, "Set");
  EXPECT_EQ(sizer.MaxVrellSize(), 20.0f);
  // X is the one left out this time, so it shows the default while Y shows the stored value.
  EXPECT_FALSE(sizer.DontSizeBoxSizeX());
  EXPECT_TRUE(sizer.DontSizeBoxSizeY());
  EXPECT_EQ(sizer.HitPoint(), Vec2f(1, 2));
  EXPECT_EQ(sizer._layerMask(), 7);

  const auto& wire = On<Vrell_EnableTrigger2D>(s, "Wire");
  // The path has the same form as in 3D, but it must resolve to the Vrell2D on Set.
  EXPECT_EQ(wire.Vrell(), Ref<Vrell2D>(field));
  EXPECT_FALSE(wire.TripValue());
  EXPECT_EQ(wire.MaxTripDistance(), 4.0f);
  const auto& hover = On<Vrell_HoverTrigger2D>(s, "Wire");
  EXPECT_EQ(hover.Vrell(), Ref<Vrell2D>(field));
  EXPECT_EQ(hover.HoverDistance(), 2.0f);
  EXPECT_EQ(hover._layerMask(), 1);

  const std::string saved = orbitkit::SaveScene(s);
  SceneBuild again = Build(saved);
  // The 2D types have stored forms of their own, such as "shape2D" and two-number vectors, so the
  // round trip is proved for them separately.
  ASSERT_TRUE(again.Ok()) << orbitkit::ProblemsText(again.problems);
  EXPECT_EQ(orbitkit::SaveScene(*again.scene), saved);
}

TEST_F(CompanionSceneFileTest, SettingsThe2DTwinsLackAreReportedWithTheirPath) {
  // The first, third and fourth entries use settings that are valid on the 3D companions, and the
  // last refers to a 3D field. Field3D does exist, so the fault there is the kind of field and not
  // the path.
  constexpr std::string_view kBad = R"json({"objects": [
    {"name": "Field", "components": [
      {"type": "Vrellmoor.Vrell_AlignToForce2D", "fields": {"maxAngularVelocity": 7}},
      {"type": "Vrellmoor.Vrell_AlignToForce2D", "fields": {"alignDirection": "Forward"}},
      {"type": "Vrellmoor.Vrell_SizeByRaycast2D", "fields": {"dontSizeBoxSizeZ": true}},
      {"type": "Vrellmoor.Vrell_Pulse2D", "fields": {"pulseProperties": {"maxBoxSize": [5, 5, 5]}}},
      {"type": "Vrellmoor.Vrell_HoverTrigger2D", "fields": {"vrell": {"path": "Field3D"}}}
    ]},
    {"name": "Field3D", "components": [{"type": "Vrellmoor.Vrell"}]}
  ]})json";
  SceneBuild b = Build(kBad);
  EXPECT_FALSE(b.Ok());
  const std::string text = orbitkit::ProblemsText(b.problems);
  // Every fault lies in the first object, hence objects[0]. The two align companions share that
  // object and are told apart by their index, 0 and 1.
  const std::string at = "companions.json: objects[0].components[";
  for (const std::string& item :
       {at + "0].fields.maxAngularVelocity",
        at + "1].fields.alignDirection: unknown value \"Forward\"",
        at + "2].fields.dontSizeBoxSizeZ", at + "3].fields.pulseProperties.maxBoxSize",
        at + "4].fields.vrell"})
    EXPECT_NE(text.find(item), std::string::npos) << "missing: " << item << "\nin:\n" << text;
}

}  // namespace
}  // namespace Vrellmoor
