// Sticky components in scene files: every record by its stored name, the round trip, errors that
// name the offending item, and the two shipped scenes, which load and make sticks when played.
#include <gtest/gtest.h>

#include <string>

#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/io/scene_json.hpp"
#include "platform/physics3d/physics_material.hpp"
#include "platform/scene/engine.hpp"
#include "sticky/quib.hpp"
#include "sticky/quib2d.hpp"
#include "sticky/register.hpp"

namespace Quibbledorn {
namespace {

using orbitkit::Engine;
using orbitkit::SceneBuild;
using orbitkit::Vec2f;
using orbitkit::Vec3f;

// A 3D component with one setting away from its default in every record and nested record.
constexpr std::string_view kSticky = R"json({
  "assets": [{"type": "PhysicsMaterial", "name": "Felt"}],
  "objects": [
    {"name": "Target", "tag": "Respawn", "components": [{"type": "SphereCollider"}]},
    {"name": "Dart", "components": [{"type": "Quibbledorn.Quib", "fields": {
      "enable": false, "paused": true, "parentType": "ParentOnStick", "jointType": "Configurable",
      "fixedJointProperties": {"breakForce": 5, "massScale": 2},
      "characterJointProperties": {"twistLimitSpring": {"spring": 1}, "lowTwistLimit": {"limit": -5},
        "highTwistLimit": {"limit": 5}, "swingLimitSpring": {"damper": 2},
        "swing1Limit": {"limit": 30}, "swing2Limit": {"bounciness": 0.5}, "breakTorque": "inf"},
      "springJointProperties": {"spring": 3, "tolerance": 0.1},
      "hingeJointProperties": {"useSpring": true, "spring": {"targetPosition": 10},
        "motor": {"freeSpin": true}, "limits": {"bounceMinVelocity": 1}},
      "configurableJointProperties": {"xMotion": "Locked", "angularYZLinitSpring": {"spring": 4},
        "angularZLimit": {"limit": 7}, "slerpDrive": {"maximumForce": 100},
        "targetRotation": [0, 0, 0, 1], "rotationDriveMode": "Slerp",
        "projectionMode": "PositionOnly", "swapBodies": true},
      "eventProperties": {"onStickHandler": {"calls": [
        {"target": {"path": "Target"}, "operation": "SetActive", "argument": {"bool": false}}]}},
      "filterProperties": {"tagFilter": [{"effectType": "DontEffect", "tag": "Respawn"}],
        "physicMaterialFilter": [{"physicMaterial": {"asset": "Felt"}}], "layerMaskFilter": 3},
      "stickToTrigger": true, "stickInTriggerArea": true, "stickToNonRigidbody": true,
      "stickOnSticky": true, "stickOffset": [0, 0, 0.5], "stickImpactVelocity": 2,
      "ignoreColliders": true, "stickRecursively": true, "maxEffectedItems": 4,
      "debugProperties": {"outputVelocity": true}, "isInfectParent": true,
      "connectedObjectDataLists": [{"gameObject": {"path": "Target"},
        "colliders": [{"path": "Target"}]}]
    }}]}
  ]
})json";

// Builds scenes from JSON text and from the shipped scene files, then checks them from three
// sides: settings read back through the components, problem messages searched by path, and sticks
// counted while a scene plays. The text tests go through Build, which ties the text to this
// fixture's engine and returns the scene together with its problems. Type registration is done
// once for the suite, before a scene names a component by its stored type, while the engine is
// made anew for each test.
class StickySceneFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    orbitkit::RegisterPlatformTypes();
    RegisterStickyTypes();
  }
  // The file name is only a label here, since the text comes from the argument. It comes back as
  // the prefix of the reported problems, so the strings expected in
  // BadSettingsAreReportedWithTheirPath depend on it.
  SceneBuild Build(std::string_view text) {
    return orbitkit::BuildScene(engine, text, "sticky.json", "sticky");
  }
  Engine engine;
};

// The 2D component's records, one nested record each, as they stand in a file.
constexpr std::string_view k2D = R"json({"objects": [
  {"name": "Dart2D", "components": [{"type": "Quibbledorn.Quib2D", "fields": {
    "jointType": "Wheel", "parentType": "ChildOnStick",
    "fixedJointProperties": {"frequency": 3},
    "springJointProperties": {"distance": 0.5},
    "distanceJointProperties": {"maxDistanceOnly": true},
    "frictionJointProperties": {"maxTorque": 2},
    "hingeJointProperties": {"motor": {"motorSpeed": 1}, "angleLimits": {"upperAngle": 90}},
    "relativeJointProperties": {"linearOffset": [1, 2]},
    "sliderJointProperties": {"translateLimits": {"upperTranslation": 3}},
    "targetJointProperties": {"dampingRatio": 2},
    "wheelJointProperties": {"suspensio": {"angle": 45}, "motor": {"maximumMotorForce": 7}},
    "debugProperties": {"outputHitVelocity": true},
    "filterProperties": {"boundsFilter": [{"collider": null}]}
  }}]}
]})json";

TEST_F(StickySceneFileTest, EverySettingIsReadByItsStoredName) {
  SceneBuild b = Build(kSticky);
  // ASSERT rather than EXPECT, because the next line dereferences the scene, the object found and
  // its component. A failed build has to end the test here, with the problems printed.
  ASSERT_TRUE(b.Ok()) << orbitkit::ProblemsText(b.problems);
  const Quib& q = *orbitkit::scene_json::FindByPath(*b.scene, "Dart")->GetComponent<Quib>();
  EXPECT_FALSE(q.Enable());
  EXPECT_TRUE(q.Paused());
  EXPECT_EQ(q._parentType(), ParentType::ParentOnStick);
  EXPECT_EQ(q._jointType(), Quib::JointType::Configurable);
  EXPECT_EQ(q._fixedJointProperties()->BreakForce(), 5);
  const auto& c = *q._characterJointProperties();
  EXPECT_EQ(c._twistLimitSpring()->Spring(), 1);
  EXPECT_EQ(c._lowTwistLimit()->Limit(), -5);
  EXPECT_EQ(c._swing1Limit()->Limit(), 30);
  EXPECT_EQ(c._swing2Limit()->Limit(), 40);  // the nested record's own default kept
  EXPECT_EQ(c._swing2Limit()->Bounciness(), 0.5f);
  // Compared exactly, so the literal needs its f: 0.1 as a double is a different number from 0.1f,
  // and the check would fail against it.
  EXPECT_EQ(q._springJointProperties()->Tolerance(), 0.1f);
  EXPECT_EQ(q._hingeJointProperties()->_spring()->TargetPosition(), 10);
  EXPECT_TRUE(q._hingeJointProperties()->_motor()->FreeSpin());
  const auto& k = *q._configurableJointProperties();
  EXPECT_EQ(k._xMotion(), orbitkit::JointMotionKind::Locked);
  // The spelling "Linit" is the stored key and has to match in the text, the accessor and the
  // saved output. The regular spelling counts as an unknown setting, as the test of bad settings
  // shows.
  EXPECT_EQ(k._angularYZLinitSpring()->Spring(), 4);
  EXPECT_EQ(k._angularZLimit()->Limit(), 7);
  EXPECT_EQ(k._slerpDrive()->MaximumForce(), 100);
  EXPECT_EQ(k._rotationDriveMode(), orbitkit::RotationDriveKind::Slerp);
  EXPECT_TRUE(k._swapBodies());
  EXPECT_EQ(q._eventProperties()->OnStickHandler().Entries().size(), 1u);
  const auto& f = *q._filterProperties();
  // Stops the test before the list is indexed, because reading element 0 of an empty vector is
  // undefined.
  ASSERT_EQ(f._tagFilter().size(), 1u);
  EXPECT_EQ(f._tagFilter()[0].Tag(), "Respawn");
  // The reference by asset name has to resolve to the same material that a lookup in the scene
  // gives, so the name in "assets" and the one in the filter entry must agree.
  EXPECT_EQ(f._physicMaterialFilter()[0]._physicMaterial(),
            b.scene->FindAsset<orbitkit::PhysicsMaterial>("Felt"));
  EXPECT_EQ(f._layerMaskFilter(), 3);
  // Six flags share one check. When it fails, the message shows only that the whole expression was
  // false, so look at the flags one by one.
  EXPECT_TRUE(q.StickToTrigger() && q.StickInTriggerArea() && q.StickToNonRigidbody() &&
              q.StickOnSticky() && q.IgnoreColliders() && q.StickRecursively());
  EXPECT_EQ(q.StickOffset(), Vec3f(0, 0, 0.5f));
  EXPECT_EQ(q.StickImpactVelocity(), 2);
  EXPECT_EQ(q.MaxEffectedItems(), 4);
  EXPECT_TRUE(q._debugProperties()->OutputVelocity());
  ASSERT_EQ(q.ConnectedObjectDataLists().size(), 1u);
  EXPECT_EQ(q.ConnectedObjectDataLists()[0]._gameObject()->Name(), "Target");
  EXPECT_NE(q.GetComponent<orbitkit::Rigidbody>(), nullptr);  // required, so added

  // Saving writes every record back by the same names.
  const std::string saved = orbitkit::SaveScene(*b.scene);
  // The search includes the quotes, so the name must appear as a complete quoted string and not
  // merely as part of a longer one.
  EXPECT_NE(saved.find("\"angularYZLinitSpring\""), std::string::npos);
  SceneBuild again = Build(saved);
  ASSERT_TRUE(again.Ok()) << orbitkit::ProblemsText(again.problems);
  // The first save is the yardstick, not kSticky: two saves can be compared byte for byte without
  // depending on the layout or key order of the hand-written text. A setting that is saved but not
  // read back would show up as a difference here.
  EXPECT_EQ(orbitkit::SaveScene(*again.scene), saved);
}

TEST_F(StickySceneFileTest, The2DRecordsAreReadByTheirStoredNames) {
  SceneBuild b = Build(k2D);
  // This also covers what is not read back below: the boundsFilter entry with a null collider has
  // to load without a problem.
  ASSERT_TRUE(b.Ok()) << orbitkit::ProblemsText(b.problems);
  const Quib2D& q = *orbitkit::scene_json::FindByPath(*b.scene, "Dart2D")->GetComponent<Quib2D>();
  EXPECT_EQ(q._jointType(), Quib2D::JointType::Wheel);
  EXPECT_EQ(q._parentType(), ParentType::ChildOnStick);
  EXPECT_EQ(q._fixedJointProperties()->Frequency(), 3);
  EXPECT_EQ(q._springJointProperties()->Distance(), 0.5f);
  EXPECT_TRUE(q._distanceJointProperties()->MaxDistanceOnly());
  EXPECT_EQ(q._frictionJointProperties()->MaxTorque(), 2);
  EXPECT_EQ(q._hingeJointProperties()->_motor()->_motorSpeed(), 1);
  EXPECT_EQ(q._hingeJointProperties()->_angleLimits()->_upperAngle(), 90);
  EXPECT_EQ(q._relativeJointProperties()->LinearOffset(), Vec2f(1, 2));
  EXPECT_EQ(q._sliderJointProperties()->_translateLimits()->_upperTranslation(), 3);
  EXPECT_EQ(q._targetJointProperties()->_dampingRatio(), 2);
  // Here too the odd spelling "suspensio" is the stored key, so correcting it in the text alone
  // would make it a different name.
  EXPECT_EQ(q._wheelJointProperties()->_suspensio()->_angle(), 45);
  EXPECT_EQ(q._wheelJointProperties()->_motor()->_maximumMotorForce(), 7);
  EXPECT_TRUE(q._debugProperties()->OutputHitVelocity());
  // The text lists no body for Dart2D, so the one found here was added along with the component.
  EXPECT_NE(q.GetComponent<orbitkit::Rigidbody2D>(), nullptr);
}

TEST_F(StickySceneFileTest, BadSettingsAreReportedWithTheirPath) {
  // Nine mistakes in one text, so the reader must carry on after the first and reach the second
  // object too. Several depend on the field: "inf" is refused for the hinge spring although
  // kSticky loads it as a breakTorque, and dampingRatio 0.5 is refused on the target joint where
  // k2D loads 2. "Character" is a name the 2D joint type does not know.
  constexpr std::string_view kBad = R"json({"objects": [
    {"name": "Dart", "components": [{"type": "Quibbledorn.Quib", "fields": {
      "jointType": 9,
      "fixedJointProperties": {"breakForce": "nan", "massScal": 1},
      "hingeJointProperties": {"spring": {"spring": "inf"}},
      "configurableJointProperties": {"angularYZLimitSpring": {}},
      "connectedObjectDataLists": [{"gameObject": {"path": "Nowhere"}, "collision": null}]
    }}]},
    {"name": "Dart2D", "components": [{"type": "Quibbledorn.Quib2D", "fields": {
      "jointType": "Character",
      "targetJointProperties": {"dampingRatio": 0.5}
    }}]}
  ]})json";
  SceneBuild b = Build(kBad);
  EXPECT_FALSE(b.Ok());
  const std::string text = orbitkit::ProblemsText(b.problems);
  const std::string at = "sticky.json: objects[0].components[0].fields.";
  const std::string at2 = "sticky.json: objects[1].components[0].fields.";
  // Only the two jointType items include wording. The others match the path alone, so their
  // messages can be reworded without touching this test, but a change in the path format breaks
  // them all.
  for (const std::string& item :
       {at + "jointType: value 9 is out of range", at + "fixedJointProperties.breakForce",
        at + "fixedJointProperties.massScal", at + "hingeJointProperties.spring.spring",
        at + "configurableJointProperties.angularYZLimitSpring",
        at + "connectedObjectDataLists[0].gameObject", at + "connectedObjectDataLists[0].collision",
        at2 + "jointType: unknown value \"Character\"", at2 + "targetJointProperties.dampingRatio"})
    EXPECT_NE(text.find(item), std::string::npos) << "missing: " << item << "\nin:\n" << text;
}

// The shipped scenes load, and playing them makes sticks and lets some go.
TEST_F(StickySceneFileTest, TheShippedScenesPlayAndStick) {
  for (const char* name : {"sticky", "sticky2d"}) {
    const auto problems = orbitkit::LoadSceneFile(
        engine, std::string(ORBITKIT_SOURCE_DIR) + "/scenes/" + name + ".json", name);
    // Leaving the test here is harmless because nothing is subscribed yet. An early return after
    // the subscriptions would leave handlers behind that refer to dead locals.
    ASSERT_TRUE(problems.empty()) << orbitkit::ProblemsText(problems);
    int made = 0;
    int released = 0;
    // The events are reached through the class, not through an object, and the handlers hold
    // references to counters that live for one pass of the loop. The address of made serves as the
    // key for all four subscriptions, including those that count releases. Both dimensions feed
    // the same counters, so one loop body fits either scene.
    Quib::OnStick.Subscribe(&made, [&made](Quib&) { ++made; });
    Quib::OnUnStick.Subscribe(&made, [&released](Quib&) { ++released; });
    Quib2D::OnStick2D.Subscribe(&made, [&made](Quib2D&) { ++made; });
    Quib2D::OnUnStick2D.Subscribe(&made, [&released](Quib2D&) { ++released; });
    // 400 frames of 0.02 s make 8 seconds of play, which has to be long enough for the scene's
    // sticks and for at least one release.
    engine.RunFrames(400, 0.02);
    // All four must go before the pass ends, since made and released are destroyed then and the
    // next scene starts with fresh counters.
    Quib::OnStick.Unsubscribe(&made);
    Quib::OnUnStick.Unsubscribe(&made);
    Quib2D::OnStick2D.Unsubscribe(&made);
    Quib2D::OnUnStick2D.Unsubscribe(&made);
    // Lower bounds, not exact counts, so small changes in a scene or in the simulation do not
    // break the test as long as sticking and releasing still happen.
    EXPECT_GE(made, 5) << name;
    EXPECT_GE(released, 1) << name;
  }
}

}  // namespace
}  // namespace Quibbledorn
