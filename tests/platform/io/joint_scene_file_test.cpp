// Joints in scene files: every kind loads with its settings, saves them all back, and keeps its
// connected body inside an instantiated copy.
#include <gtest/gtest.h>

#include <bit>

#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/io/scene_json.hpp"
#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/joint_kinds.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit {
namespace {

// Every kind, each with a few settings away from its defaults (the rest: the defaults).
constexpr std::string_view kJoints = R"json({"objects": [
  {"name": "Anchor3D", "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}}]},
  {"name": "Joints3D", "components": [
    {"type": "Rigidbody"},
    {"type": "FixedJoint", "fields": {"connectedBody": {"path": "Anchor3D"}, "breakForce": 50,
                                      "anchor": [0, 1, 0], "enableCollision": true}},
    {"type": "CharacterJoint", "fields": {"swing1Limit": {"limit": 30, "bounciness": 0.5},
                                          "lowTwistLimit": {"limit": -10}, "enableProjection": true}},
    {"type": "SpringJoint", "fields": {"spring": 40, "maxDistance": 2, "breakTorque": "inf"}},
    {"type": "HingeJoint", "fields": {"axis": [0, 0, 1], "useMotor": true,
                                      "motor": {"targetVelocity": 90, "force": 5, "freeSpin": true},
                                      "limits": {"min": -45, "max": 45}}},
    {"type": "ConfigurableJoint", "fields": {"xMotion": "Locked", "angularYMotion": "Limited",
                                             "angularYLimit": {"limit": 20},
                                             "xDrive": {"positionSpring": 3},
                                             "targetRotation": [0, 0, 0, 1],
                                             "rotationDriveMode": "Slerp",
                                             "projectionMode": "PositionOnly", "swapBodies": true}}
  ]},
  {"name": "Anchor2D", "components": [{"type": "Rigidbody2D", "fields": {"bodyType": "Static"}}]},
  {"name": "Joints2D", "components": [
    {"type": "Rigidbody2D"},
    {"type": "FixedJoint2D", "fields": {"connectedBody": {"path": "Anchor2D"}, "frequency": 3}},
    {"type": "SpringJoint2D", "fields": {"distance": 1.5, "dampingRatio": 0.25}},
    {"type": "DistanceJoint2D", "fields": {"maxDistanceOnly": true, "anchor": [0.5, 0]}},
    {"type": "FrictionJoint2D", "fields": {"maxTorque": 7}},
    {"type": "HingeJoint2D", "fields": {"useLimits": true, "limits": {"min": -30, "max": 60},
                                        "motor": {"motorSpeed": 45}}},
    {"type": "RelativeJoint2D", "fields": {"autoConfigureOffset": false,
                                           "linearOffset": [1, 2], "correctionScale": 0.5}},
    {"type": "SliderJoint2D", "fields": {"angle": 30, "limits": {"min": -1, "max": 1}}},
    {"type": "TargetJoint2D", "fields": {"target": [3, 4], "frequency": 2}},
    {"type": "WheelJoint2D", "fields": {"suspension": {"frequency": 4}, "useMotor": true}}
  ]}
]})json";

// Builds scenes from JSON text against the test's own engine. A built scene stands apart from that
// engine until ReplaceScene installs it, so loaded settings can be compared without running a
// frame.
class JointSceneFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterPlatformTypes(); }
  // A failed build is reported with its problem list but doesn't stop the test, and the returned
  // scene is then null. Callers therefore check it with ASSERT_NE before they dereference it.
  std::unique_ptr<Scene> Valid(std::string_view text) {
    SceneBuild b = BuildScene(engine, text, "joints.json", "joints");
    EXPECT_TRUE(b.Ok()) << ProblemsText(b.problems);
    return std::move(b.scene);
  }
  // The object and its component must both exist, as neither pointer is checked. A joint kind
  // stands at most once on an object in these scenes, so the type alone picks the joint.
  template <class T>
  static T& On(const Scene& scene, std::string_view path) {
    return *scene_json::FindByPath(scene, path)->GetComponent<T>();
  }
  Engine engine;
};

// Settings given in kJoints must arrive, and those left out must have their defaults. The saved
// text then covers the settings that no getter is asked for here.
TEST_F(JointSceneFileTest, EveryKindLoadsAndSavesItsSettings) {
  const auto scene = Valid(kJoints);
  ASSERT_NE(scene, nullptr);
  const auto& fixed = On<FixedJoint>(*scene, "Joints3D");
  // The file names only the object, {"path": "Anchor3D"}, and the loader resolves that to the
  // object's Rigidbody.
  EXPECT_EQ(fixed.ConnectedBody(), &On<Rigidbody>(*scene, "Anchor3D"));
  EXPECT_EQ(fixed.BreakForce(), 50.0f);
  EXPECT_TRUE(fixed.EnableCollision());
  EXPECT_EQ(On<CharacterJoint>(*scene, "Joints3D").Swing1Limit().bounciness, 0.5f);
  EXPECT_EQ(On<CharacterJoint>(*scene, "Joints3D").Swing2Limit().limit, 40.0f);  // the default
  EXPECT_TRUE(On<HingeJoint>(*scene, "Joints3D").Motor().freeSpin);
  const auto& configurable = On<ConfigurableJoint>(*scene, "Joints3D");
  EXPECT_EQ(configurable.XMotion(), JointMotionKind::Locked);
  EXPECT_EQ(configurable.YMotion(), JointMotionKind::Free);
  EXPECT_EQ(configurable.RotationDriveMode(), RotationDriveKind::Slerp);
  // Only xDrive is in the file, so yDrive is all defaults. The expected value is given as a bit
  // pattern, which keeps the comparison exact without a decimal literal that has to round to the
  // same float.
  EXPECT_EQ(configurable.YDrive().maximumForce, std::bit_cast<float>(0x7f7ffffdu));
  EXPECT_EQ(On<HingeJoint2D>(*scene, "Joints2D").Limits().max, 60.0f);
  // The motor record in the file holds motorSpeed alone; the keys it leaves out keep their
  // defaults and are not zeroed. The suspension below works alike: frequency is given, angle stays
  // 90.
  EXPECT_EQ(On<HingeJoint2D>(*scene, "Joints2D").Motor().maxMotorTorque, 10000.0f);
  EXPECT_EQ(On<RelativeJoint2D>(*scene, "Joints2D").LinearOffset(), Vec2f(1.0f, 2.0f));
  EXPECT_EQ(On<WheelJoint2D>(*scene, "Joints2D").Suspension().angle, 90.0f);
  EXPECT_EQ(On<TargetJoint2D>(*scene, "Joints2D").DampingRatio(), 1.0f);

  // Saved, every setting is written, and reads back the same.
  const std::string saved = SaveScene(*scene);
  // Apart from "suspension", none of these names occurs in kJoints, so finding them shows that
  // settings left at their defaults are written too.
  for (const char* name :
       {"\"secondaryAxis\"", "\"massScale\"", "\"projectionAngle\"", "\"bounceMinVelocity\"",
        "\"angularYZLimitSpring\"", "\"slerpDrive\"", "\"maxMotorTorque\"", "\"suspension\"",
        "\"autoConfigureConnectedAnchor\""})
    EXPECT_NE(saved.find(name), std::string::npos) << name;
  const auto again = Valid(saved);
  // A setting the saver skipped would be missing from both texts and go unnoticed here, hence the
  // search for names above.
  EXPECT_EQ(SaveScene(*again), saved);
}

// "Pair" is an inactive template whose joints point both inside and outside it. Copying has to
// redirect the inside references to the copy's own bodies; otherwise the copy would be joined to
// bodies of the template, which stays inactive.
TEST_F(JointSceneFileTest, AnInstantiatedCopyJoinsItsOwnBodies) {
  auto loaded = Valid(R"json({"objects": [
    {"name": "Outside", "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}},
                                       {"type": "Rigidbody2D", "fields": {"bodyType": "Static"}}]},
    {"name": "Pair", "active": false, "children": [
      {"name": "A", "components": [{"type": "Rigidbody"}, {"type": "Rigidbody2D"}]},
      {"name": "B", "components": [
        {"type": "HingeJoint", "fields": {"connectedBody": {"path": "Pair/A"}}},
        {"type": "FixedJoint", "fields": {"connectedBody": {"path": "Outside"}}},
        {"type": "SliderJoint2D", "fields": {"connectedBody": {"path": "Pair/A"}}}
      ]}
    ]}
  ]})json");
  ASSERT_NE(loaded, nullptr);
  // The scene moves into the engine and `loaded` is empty afterwards, so the test goes on through
  // ActiveScene().
  engine.ReplaceScene(std::move(loaded));
  Scene& scene = engine.ActiveScene();
  GameObject& copy = scene.Instantiate(*scene_json::FindByPath(scene, "Pair"));
  copy.SetActive(true);
  // Children keep the file's order: 0 is A with the bodies, 1 is B with the joints. The template
  // has an A of the same name, so the checks below compare addresses.
  GameObject& a = copy.GetTransform().GetChild(0).GetGameObject();
  GameObject& b = copy.GetTransform().GetChild(1).GetGameObject();
  EXPECT_EQ(b.GetComponent<HingeJoint>()->ConnectedBody(), a.GetComponent<Rigidbody>());
  EXPECT_EQ(b.GetComponent<SliderJoint2D>()->ConnectedBody(), a.GetComponent<Rigidbody2D>());
  // A reference outside the copied hierarchy is kept.
  EXPECT_EQ(b.GetComponent<FixedJoint>()->ConnectedBody(),
            scene_json::FindByPath(scene, "Outside")->GetComponent<Rigidbody>());
  // The joints are asked after one frame with the copy active, which shows that the redirected
  // bodies work in the 3D and the 2D simulation.
  engine.RunFrames(1, 0.02);
  EXPECT_TRUE(b.GetComponent<HingeJoint>()->IsSimulated());
  EXPECT_TRUE(b.GetComponent<FixedJoint>()->IsSimulated());
  EXPECT_TRUE(b.GetComponent<SliderJoint2D>()->IsSimulated());
}

}  // namespace
}  // namespace orbitkit
