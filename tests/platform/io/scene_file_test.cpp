// Scene files: loading through the reflection, validation, and the save → load round trip.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/io/scene_json.hpp"
#include "platform/render/line_renderer.hpp"
#include "support/file_types.hpp"
#include "support/temp_folder.hpp"

namespace orbitkit {
namespace {

using testing::FileRecorder;
using testing::Mode;
using testing::Ship;
using testing::TempFolder;
using testing::Thruster;

// A scene with every kind of field, nested records, references of each form and a template.
constexpr std::string_view kFleet = R"json({
  "version": 1,
  "assets": [
    {"type": "Material", "name": "Hull", "fields": {"color": [1, 0, 0, 1], "shader": "Standard"}},
    {"type": "Material", "name": "Glow"}
  ],
  "objects": [
    {"name": "Base", "id": "base", "tag": "Respawn", "layer": 3,
     "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
     "children": [{"name": "Dock", "transform": {"position": [0, 1, 0]}}]},
    {"name": "Flagship",
     "components": [
       {"type": "Test.Ship", "fields": {
         "speed": 2.5, "count": -4, "armed": false, "callSign": "Alpha",
         "drift": [0.5, -0.5], "heading": [1, 0, 0], "attitude": [0, 0.7071068, 0, 0.7071068],
         "hull": [0.2, 0.4, 0.6],
         "mode": "Boost",
         "settings": {"range": 42, "trim": {"thickness": 0.25, "color": [0, 1, 0, 1]},
                      "stripes": [{"thickness": 1}, {"thickness": 2, "color": [0, 0, 1, 0.5]}]},
         "weights": [1, 2.5, "inf"],
         "escorts": [{"path": "Base/Dock"}, {"id": "base"}, null],
         "target": {"path": "Base"},
         "wingman": {"path": "Wing"},
         "dock": {"path": "Base/Dock"},
         "material": {"asset": "Hull"},
         "onHit": {"calls": [
           {"target": {"path": "Wing", "component": "Test.Ship"}, "operation": "Fire"},
           {"target": {"path": "Wing", "component": "Test.Ship"}, "operation": "SetLevel",
            "argument": {"int": 3}},
           {"target": {"id": "base"}, "operation": "SetActive", "argument": {"bool": false}},
           {"target": {"id": "second"}, "operation": "Say", "dynamic": true}
         ]},
         "payload": {"object": {"asset": "Glow"}},
         "breakForce": 1000
       }}
     ]},
    {"name": "Wing", "components": [
      {"type": "Test.Ship", "enabled": false, "fields": {"mode": 1}},
      {"type": "Test.Ship", "id": "second", "fields": {"wingman": {"path": "Wing", "component": "Test.Ship", "index": 0}}}
    ]},
    // A template: instantiated later, never woken while it waits.
    {"name": "Bullet", "active": false, "components": [
      {"type": "Test.Escort"},
      {"type": "Test.Thruster", "fields": {"thrust": 9}}
    ]}
  ]
})json";

// Each test builds scenes from JSON text against its own engine, which keeps its own active scene
// until a built one is installed. Problems come back as data in SceneBuild, so a test can look at
// a failed load as easily as at a good one.
class SceneFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterPlatformTypes();
    testing::RegisterFileTypes();
  }

  // `file` is only a label that the problems carry; nothing is read from disk here. The last
  // argument becomes the scene's name.
  SceneBuild Build(std::string_view text, const std::string& file = "fleet.json") {
    return BuildScene(engine, text, file, "fleet");
  }
  // Builds a scene that must be valid.
  std::unique_ptr<Scene> Valid(std::string_view text) {
    // EXPECT_TRUE lets the test go on after a failed build, with the problems in the message and a
    // null scene returned. Tests that read kFleet assert on the pointer for that reason.
    SceneBuild b = Build(text);
    EXPECT_TRUE(b.Ok()) << ProblemsText(b.problems);
    return std::move(b.scene);
  }
  // `index` counts the Ship components on the object, not all of its components: index 1 on "Wing"
  // is the ship with the id "second". A wrong path or index throws, which the test framework turns
  // into a failure of that test instead of a crash.
  static Ship& ShipOn(const Scene& scene, std::string_view path, std::size_t index = 0) {
    GameObject* o = scene_json::FindByPath(scene, path);
    if (o == nullptr) throw std::runtime_error("no object " + std::string(path));
    return *o->GetComponents<Ship>().at(index);
  }

  Engine engine;
};

// An optional record has three histories here: left out of a file it is created with defaults
// (thickness 0.1), given in part it takes the file's value (2), and on a component added by code
// it stays empty.
TEST_F(SceneFileTest, OptionalRecordsExistOnceLoadedAndStayMissingWhenAddedAtRunTime) {
  const auto scene = Valid(R"json({"objects": [
    {"name": "Plain", "components": [{"type": "Test.Ship"}]},
    {"name": "Trimmed", "components": [{"type": "Test.Ship", "fields": {"spareTrim": {"thickness": 2}}}]}
  ]})json");
  const Ship& plain = ShipOn(*scene, "Plain");
  ASSERT_TRUE(plain.spareTrim.has_value());  // the file stores none: it gets the defaults
  EXPECT_FLOAT_EQ(plain.spareTrim->thickness, 0.1f);
  EXPECT_FLOAT_EQ(ShipOn(*scene, "Trimmed").spareTrim->thickness, 2.0f);
  const Ship& added = engine.ActiveScene().CreateGameObject("new").AddComponent<Ship>();
  EXPECT_FALSE(added.spareTrim.has_value());
  const auto again = Valid(SaveScene(*scene));
  EXPECT_FLOAT_EQ(ShipOn(*again, "Trimmed").spareTrim->thickness, 2.0f);
}

// Reads kFleet back piece by piece: structure, transforms, plain fields, references, then the
// bound calls. Invoking the event comes after the field checks since it changes the loaded
// objects, for instance by switching off "Base".
TEST_F(SceneFileTest, ReadsObjectsFieldsRecordsAndReferences) {
  std::unique_ptr<Scene> scene = Valid(kFleet);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Name(), "fleet");
  ASSERT_EQ(scene->RootObjects().size(), 4u);
  EXPECT_EQ(scene->ObjectCount(), 5u);

  GameObject& base = *scene_json::FindByPath(*scene, "Base");
  GameObject& dock = *scene_json::FindByPath(*scene, "Base/Dock");
  EXPECT_EQ(base.Tag(), "Respawn");
  EXPECT_EQ(base.Layer(), 3);
  EXPECT_EQ(base.GetTransform().Position(), Vec3f(1, 2, 3));
  EXPECT_NEAR(base.GetTransform().EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(base.GetTransform().LocalScale(), Vec3f(2, 2, 2));
  EXPECT_EQ(dock.GetTransform().LocalPosition(), Vec3f(0, 1, 0));
  EXPECT_EQ(dock.GetTransform().Parent(), &base.GetTransform());

  const Ship& s = ShipOn(*scene, "Flagship");
  EXPECT_FLOAT_EQ(s.speed, 2.5f);
  EXPECT_EQ(s.count, -4);
  EXPECT_FALSE(s.armed);
  EXPECT_EQ(s.callSign, "Alpha");
  EXPECT_EQ(s.drift, Vec2f(0.5f, -0.5f));
  EXPECT_EQ(s.heading, Vec3f(1, 0, 0));
  EXPECT_FLOAT_EQ(s.attitude.y, 0.7071068f);
  EXPECT_FLOAT_EQ(s.attitude.w, 0.7071068f);
  EXPECT_EQ(s.hull, (RgbaColor{0.2f, 0.4f, 0.6f, 1.0f}));  // alpha defaults to 1
  EXPECT_EQ(s.mode, Mode::Boost);
  EXPECT_FLOAT_EQ(s.settings.range, 42.0f);
  EXPECT_FLOAT_EQ(s.settings.trim.thickness, 0.25f);
  EXPECT_EQ(s.settings.trim.color, (RgbaColor{0, 1, 0, 1}));
  ASSERT_EQ(s.settings.stripes.size(), 2u);
  EXPECT_FLOAT_EQ(s.settings.stripes[0].thickness, 1.0f);
  EXPECT_EQ(s.settings.stripes[0].color, (RgbaColor{1, 1, 1, 1}));  // left out: the default
  EXPECT_EQ(s.settings.stripes[1].color, (RgbaColor{0, 0, 1, 0.5f}));
  ASSERT_EQ(s.weights.size(), 3u);
  EXPECT_TRUE(std::isinf(s.weights[2]));
  EXPECT_FLOAT_EQ(s.breakForce, 1000.0f);

  // References: by path, by id, an object standing for its component, assets by name.
  EXPECT_EQ(s.target, &base);
  // A null entry keeps its place in the list, which is why the size is 3 and not 2.
  ASSERT_EQ(s.escorts.size(), 3u);
  EXPECT_EQ(s.escorts[0], &dock);
  EXPECT_EQ(s.escorts[1], &base);
  EXPECT_EQ(s.escorts[2], nullptr);
  Ship& wing = ShipOn(*scene, "Wing");
  Ship& second = ShipOn(*scene, "Wing", 1);
  // "Wing" carries two ships. A path without a component name takes the first one of the field's
  // type, and the second ship's own reference spells out the same choice with "index": 0.
  EXPECT_EQ(s.wingman, &wing);
  EXPECT_EQ(second.wingman, &wing);
  EXPECT_EQ(s.dock, &dock.GetTransform());
  ASSERT_NE(s.material, nullptr);
  EXPECT_EQ(s.material->Name(), "Hull");
  EXPECT_EQ(s.material->Color(), (RgbaColor{1, 0, 0, 1}));
  // The payload can hold values of several kinds, so its kind is asserted before std::get, which
  // would throw on another one.
  ASSERT_EQ(KindOf(s.payload), ValueKind::Object);
  EXPECT_EQ(std::get<Ref<Object>>(s.payload), scene->FindAsset<Material>("Glow"));

  EXPECT_FALSE(wing.Enabled());
  EXPECT_EQ(wing.mode, Mode::Cruise);  // an enumeration by number

  // The bound event list reaches the loaded targets.
  s.onHit.Invoke(Value{std::string("hello")});
  EXPECT_EQ(wing.fired, 1);
  EXPECT_EQ(wing.level, 3);
  EXPECT_FALSE(base.ActiveSelf());
  EXPECT_EQ(second.said, "hello");

  // A component that an earlier one required is not added twice.
  GameObject& bullet = *scene_json::FindByPath(*scene, "Bullet");
  EXPECT_FALSE(bullet.ActiveSelf());
  // Test.Escort already brings a Test.Thruster, so the listed Test.Thruster entry sets `thrust` on
  // that one. A second thruster would raise the count to 4.
  ASSERT_EQ(bullet.ComponentCount(), 3u);
  EXPECT_FLOAT_EQ(bullet.GetComponent<Thruster>()->thrust, 9.0f);
}

TEST_F(SceneFileTest, InstalledSceneWakesInSceneOrderAndTemplatesWait) {
  testing::Journal journal;
  FileRecorder::journal = &journal;
  constexpr std::string_view text = R"({"objects": [
    {"name": "a", "components": [{"type": "Test.Recorder", "fields": {"label": "a"}}],
     "children": [{"name": "b", "components": [{"type": "Test.Recorder", "fields": {"label": "b"}}]}]},
    {"name": "t", "active": false, "components": [{"type": "Test.Recorder", "fields": {"label": "t"}}]},
    {"name": "off", "components": [{"type": "Test.Recorder", "enabled": false, "fields": {"label": "off"}}]}
  ]})";
  std::unique_ptr<Scene> scene = Valid(text);
  EXPECT_TRUE(journal.lines.empty());  // built aside: nothing woke
  engine.ReplaceScene(std::move(scene));
  // A parent comes before its child, and a component is enabled right after it wakes, before the
  // next one wakes. "off" is a disabled component on an active object: it wakes but isn't enabled.
  // "t" is on an inactive object and gets neither.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"a:wake", "a:enable", "b:wake", "b:enable", "off:wake"}));
  // `journal` is a local and ends with this body, while the engine lives until the fixture is
  // destroyed. Without the reset, a line that a recorder writes in between would go through a
  // dangling pointer.
  FileRecorder::journal = nullptr;
}

// One row of the table below. `label` shows up in the trace of a failing row, and a problem of the
// file as a whole, such as malformed JSON, has an empty path.
struct BrokenCase {
  const char* label;
  const char* text;
  const char* path;     // JSON path of the one problem
  const char* message;  // part of its message
};

// Each file has exactly one problem.
const BrokenCase kBroken[] = {
    {"bad JSON", R"({"objects": [{"name": "a",, }]})", "", "malformed JSON"},
    {"not a scene", R"([1, 2])", "", "expected a scene object"},
    {"unknown component type", R"({"objects": [{"components": [{"type": "Test.Nope"}]}]})",
     "objects[0].components[0].type", "unknown component type \"Test.Nope\""},
    {"transform listed as a component", R"({"objects": [{"components": [{"type": "Transform"}]}]})",
     "objects[0].components[0].type", "the transform is given"},
    {"unknown field",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"sped": 1}}]}]})",
     "objects[0].components[0].fields.sped", "unknown field \"sped\" of Test.Ship"},
    {"unknown field in a nested record",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"settings": {"trim": {"colr": [1, 1, 1]}}}}]}]})",
     "objects[0].components[0].fields.settings.trim.colr", "unknown field \"colr\" of Test.Trim"},
    {"unknown object key", R"({"objects": [{"name": "a", "colour": 1}]})", "objects[0].colour",
     "unknown key \"colour\""},
    {"wrong value type",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"speed": "fast"}}]}]})",
     "objects[0].components[0].fields.speed", "expected a number"},
    {"wrong type in a list",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"weights": [1, true]}}]}]})",
     "objects[0].components[0].fields.weights[1]", "expected a number"},
    {"integer out of range",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"count": 3000000000}}]}]})",
     "objects[0].components[0].fields.count", "too large"},
    {"short vector",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"heading": [1, 0]}}]}]})",
     "objects[0].components[0].fields.heading", "an array of 3 numbers"},
    {"enumeration out of range",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"mode": 7}}]}]})",
     "objects[0].components[0].fields.mode", "out of range"},
    {"unknown enumeration name",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"mode": "Warp"}}]}]})",
     "objects[0].components[0].fields.mode", "expected one of Idle, Cruise, Boost"},
    {"dangling path",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"target": {"path": "Nobody"}}}]}]})",
     "objects[0].components[0].fields.target.path", "no object at the path \"Nobody\""},
    {"dangling id",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"escorts": [{"id": "ghost"}]}}]}]})",
     "objects[0].components[0].fields.escorts[0].id", "no object or component has the id"},
    {"missing asset",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"material": {"asset": "Nope"}}}]}]})",
     "objects[0].components[0].fields.material.asset", "no asset named \"Nope\""},
    {"object without the component",
     R"({"objects": [{"name": "a"}, {"components": [{"type": "Test.Ship", "fields": {"wingman": {"path": "a"}}}]}]})",
     "objects[1].components[0].fields.wingman", "has no Test.Ship component"},
    {"reference of the wrong type",
     R"({"objects": [{"name": "a", "components": [{"type": "Test.Thruster"}]},
                     {"components": [{"type": "Test.Ship", "fields": {"target": {"path": "a", "component": "Test.Thruster"}}}]}]})",
     "objects[1].components[0].fields.target", "refers to a Test.Thruster"},
    {"unknown bound operation",
     R"({"objects": [{"name": "a", "components": [{"type": "Test.Ship", "fields":
        {"onHit": {"calls": [{"target": {"path": "a", "component": "Test.Ship"}, "operation": "Explode"}]}}}]}]})",
     "objects[0].components[0].fields.onHit.calls[0].operation",
     "unknown operation \"Explode\" on Test.Ship"},
    {"bound argument of the wrong kind",
     R"({"objects": [{"name": "a", "components": [{"type": "Test.Ship", "fields":
        {"onHit": {"calls": [{"target": {"path": "a", "component": "Test.Ship"}, "operation": "SetLevel",
                              "argument": {"string": "high"}}]}}}]}]})",
     "objects[0].components[0].fields.onHit.calls[0].argument",
     "takes a int argument, the entry gives string"},
    {"bound event without a target",
     R"({"objects": [{"components": [{"type": "Test.Ship", "fields": {"onHit": {"calls": [{"operation": "Fire"}]}}}]}]})",
     "objects[0].components[0].fields.onHit.calls[0].target", "needs a target"},
    {"repeated key",
     R"({"objects": [{"name": "a", "transform": {"scale": [1, 2, 3]}}, {"name": "b", "name": "c"}]})",
     "objects[1].name", "appears more than once"},
    {"operation of a component named on its object",
     R"({"objects": [{"name": "a", "components": [{"type": "Test.Ship", "fields":
        {"onHit": {"calls": [{"target": {"path": "a"}, "operation": "Fire"}]}}}]}]})",
     "objects[0].components[0].fields.onHit.calls[0].operation",
     "its Test.Ship has one: name it with \"component\": \"Test.Ship\""},
    {"layer out of range", R"({"objects": [{"layer": 32}]})", "objects[0].layer", "outside 0..31"},
    {"id used twice", R"({"objects": [{"id": "x"}, {"id": "x"}]})", "objects[1].id", "used twice"},
    {"unknown asset type", R"({"assets": [{"type": "Texture", "name": "t"}]})", "assets[0].type",
     "unknown asset type"},
    {"asset declared twice",
     R"({"assets": [{"type": "Material", "name": "m"}, {"type": "Material", "name": "m"}]})",
     "assets[1].name", "declared twice"},
    {"unsupported version", R"({"version": 2, "objects": []})", "version", "not supported"},
};

// Every row must be refused outright, without a scene, and with a single problem: one mistake must
// not cause follow-up messages.
TEST_F(SceneFileTest, EachBrokenFileGetsOneClearProblem) {
  for (const BrokenCase& c : kBroken) {
    SCOPED_TRACE(c.label);
    const SceneBuild b = Build(c.text, "broken.json");
    EXPECT_EQ(b.scene, nullptr);
    // Asserted, not expected, because problems[0] is read next. A row with another count ends the
    // test, and the rows after it aren't run.
    ASSERT_EQ(b.problems.size(), 1u) << ProblemsText(b.problems);
    const SceneProblem& p = b.problems[0];
    EXPECT_EQ(p.file, "broken.json");
    EXPECT_EQ(p.path, c.path);
    EXPECT_NE(p.message.find(c.message), std::string::npos) << p.message;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // for "unknown object key" the text must begin with "broken.json: objects[0].colour".
    EXPECT_EQ(p.Text().rfind(std::string("broken.json: ") + c.path, 0), 0u) << p.Text();
  }
}

// The order isn't that of the file. Objects and component types come first and field values after
// them, so objects[1].layer precedes objects[0].components[1].fields.mode. Fields can name objects
// that stand further down, as Flagship names Wing in kFleet, and such references can be resolved
// only once those objects are known.
TEST_F(SceneFileTest, ReportsEveryProblemOfAFileInOrder) {
  const SceneBuild b = Build(R"({"objects": [
    {"components": [{"type": "Test.Nope"}, {"type": "Test.Ship", "fields": {"mode": 9, "sped": 1}}]},
    {"layer": -1, "children": [{"components": [{"type": "Test.Ship", "fields": {"target": {"path": "x"}}}]}]}
  ]})");
  std::vector<std::string> paths;
  for (const SceneProblem& p : b.problems)
    paths.push_back(p.path);
  EXPECT_EQ(paths, (std::vector<std::string>{
                       "objects[0].components[0].type",
                       "objects[1].layer",
                       "objects[0].components[1].fields.mode",
                       "objects[0].components[1].fields.sped",
                       "objects[1].children[0].components[0].fields.target.path",
                   }));
}

TEST_F(SceneFileTest, RefusesHierarchiesDeeperThanItCanWalk) {
  std::string text;
  // Each round opens one more object inside the last, and the second loop closes them again, which
  // gives well-formed JSON of 1002 nested objects. That is just past the limit named in the
  // message and must yield a single problem.
  for (int i = 0; i < 1002; ++i)
    text += R"({"children": [)";
  for (int i = 0; i < 1002; ++i)
    text += "]}";
  const SceneBuild b = Build(R"({"objects": [)" + text + "]}");
  ASSERT_EQ(b.problems.size(), 1u) << ProblemsText(b.problems);
  EXPECT_NE(b.problems[0].message.find("nested deeper than 1000 levels"), std::string::npos);
}

// Loads through LoadSceneFile into an engine that already has a scene with a live recorder. After
// a failure the active scene must be the very same object, and the journal shows whether either
// scene was touched in between.
TEST_F(SceneFileTest, AnInvalidSceneIsNeverHalfLoaded) {
  testing::Journal journal;
  FileRecorder::journal = &journal;
  Scene& old = engine.ActiveScene();
  GameObject& keep = old.CreateGameObject("keep");
  testing::Recorder::nextLabel = "old";
  keep.AddComponent<FileRecorder>();
  // Adding the recorder to the active scene writes its own lines; they are dropped so that any
  // line found later comes from the failed load.
  journal.lines.clear();

  TempFolder folder;
  const auto file = folder.Write("half.json", R"({"objects": [
    {"name": "new", "components": [{"type": "Test.Recorder", "fields": {"label": "new"}}]},
    {"name": "bad", "components": [{"type": "Test.Nope"}]}
  ]})");
  const std::vector<SceneProblem> problems = LoadSceneFile(engine, file, "half");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, file.string());
  EXPECT_EQ(&engine.ActiveScene(), &old);
  EXPECT_EQ(engine.ActiveScene().Find("keep"), &keep);
  EXPECT_TRUE(journal.lines.empty());  // neither the old scene's destroy nor the new one's wake

  // A file that isn't there is reported like any other problem, in the returned list, not by an
  // exception.
  const std::vector<SceneProblem> missing = LoadSceneFile(engine, folder.Path() / "nope.json", "x");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].message, "no such file");
  FileRecorder::journal = nullptr;
}

// The first save comes from hand-written text, the second from saved text; equal results show that
// nothing is lost or reordered between them. What the first save itself dropped would be missing
// from both, so the checks that follow compare the second scene with the values of kFleet.
TEST_F(SceneFileTest, SaveThenLoadGivesTheSameScene) {
  std::unique_ptr<Scene> first = Valid(kFleet);
  ASSERT_NE(first, nullptr);
  const std::string saved = SaveScene(*first);
  std::unique_ptr<Scene> second = Valid(saved);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(SaveScene(*second), saved);

  // The copy's references lead to the copy's own objects, nested records intact.
  const Ship& s = ShipOn(*second, "Flagship");
  // Lookups go through `second`, because `first` is still alive and has objects of the same names;
  // a reference leading there would compare unequal.
  EXPECT_EQ(s.target, scene_json::FindByPath(*second, "Base"));
  EXPECT_EQ(s.dock, &scene_json::FindByPath(*second, "Base/Dock")->GetTransform());
  EXPECT_EQ(s.wingman, &ShipOn(*second, "Wing"));
  EXPECT_EQ(s.material, second->FindAsset<Material>("Hull"));
  EXPECT_EQ(std::get<Ref<Object>>(s.payload), second->FindAsset<Material>("Glow"));
  EXPECT_EQ(s.settings.stripes[1].color, (RgbaColor{0, 0, 1, 0.5f}));
  EXPECT_TRUE(std::isinf(s.weights[2]));
  ASSERT_EQ(s.onHit.Entries().size(), 4u);
  // The argument must come back as a 32-bit integer, not merely as some number equal to 3, as the
  // comparison covers the kind as well.
  EXPECT_EQ(s.onHit.Entries()[1].argument, Value{std::int32_t{3}});
  EXPECT_TRUE(s.onHit.Entries()[3].dynamic);
  EXPECT_EQ(s.onHit.Entries()[3].target, &ShipOn(*second, "Wing", 1));
  EXPECT_FALSE(ShipOn(*second, "Wing").Enabled());
  EXPECT_FALSE(scene_json::FindByPath(*second, "Bullet")->ActiveSelf());
  EXPECT_NEAR(scene_json::FindByPath(*second, "Base")->GetTransform().EulerAngles().y, 90.0f,
              1e-3f);
}

TEST_F(SceneFileTest, SavedReferencesFindObjectsThatPathsCannot) {
  // Two roots named alike and a name holding '/': the saver gives them ids.
  Scene& scene = engine.ActiveScene();
  GameObject& first = scene.CreateGameObject("Twin");
  GameObject& twin = scene.CreateGameObject("Twin");
  GameObject& slash = scene.CreateGameObject("a/b");
  Ship& ship = first.AddComponent<Ship>();
  // The path "Twin" fits two objects, and "a/b" reads as a child b of a, so neither could be told
  // by path. `wingman` adds a reference to a component on such an object.
  ship.target = &twin;
  ship.escorts = {&slash, &first};
  ship.wingman = &twin.AddComponent<Ship>();
  ship.breakForce = -std::numeric_limits<float>::infinity();
  LineRenderer& line = slash.AddComponent<LineRenderer>();
  line.SharedMaterial(&scene.CreateAsset<Material>("Line"));
  // Three positions have to exist before index 2 can be set. 0.1, 0.2 and 0.3 have no exact binary
  // form, so the exact comparison further down needs the saved text to carry enough digits to
  // restore the same floats.
  line.PositionCount(3);
  line.SetPosition(2, {0.1f, 0.2f, 0.3f});

  std::unique_ptr<Scene> copy = Valid(SaveScene(scene));
  ASSERT_NE(copy, nullptr);
  // Roots are taken by position, as the names can't tell them apart: 0 and 1 are the twins, 2 is
  // "a/b", in the order in which they were created.
  const std::vector<Ref<GameObject>> roots = copy->RootObjects();
  ASSERT_EQ(roots.size(), 3u);
  const Ship& s = *roots[0]->GetComponent<Ship>();
  EXPECT_EQ(s.target, roots[1]);
  EXPECT_EQ(s.wingman, roots[1]->GetComponent<Ship>());
  ASSERT_EQ(s.escorts.size(), 2u);
  EXPECT_EQ(s.escorts[0], roots[2]);
  EXPECT_EQ(s.escorts[1], roots[0]);
  EXPECT_EQ(s.breakForce, -std::numeric_limits<float>::infinity());
  const LineRenderer& l = *roots[2]->GetComponent<LineRenderer>();
  EXPECT_EQ(l.GetPosition(2), Vec3f(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(l.SharedMaterial(), copy->FindAsset<Material>("Line"));
}

// Puts three things that can't be stored into one scene: a component of an unregistered type, an
// enumeration value without a name and a reference into another engine's scene. Saving must refuse
// with a list of them all instead of stopping at the first.
TEST_F(SceneFileTest, SavingReportsWhatAFileCannotHold) {
  Scene& scene = engine.ActiveScene();
  GameObject& o = scene.CreateGameObject("o");
  o.AddComponent<testing::Unregistered>();
  Ship& ship = o.AddComponent<Ship>();
  ship.mode = static_cast<Mode>(9);  // no such value: a file couldn't be read back
  Engine other;                      // a reference into another engine's scene
  ship.target = &other.ActiveScene().CreateGameObject("elsewhere");
  try {
    SaveScene(scene);
    FAIL() << "saved";
  } catch (const SceneSaveError& e) {
    // Components are numbered in the order they were added, without the transform, so the
    // unregistered one is 0 and the ship 1. The count is asserted before the loop because the loop
    // indexes both lists.
    const std::pair<const char*, const char*> expected[] = {
        {"objects[0].components[0]", "not registered"},
        {"objects[0].components[1].fields.mode", "9 is not a value"},
        {"objects[0].components[1].fields.target", "outside the scene"}};
    ASSERT_EQ(e.Problems().size(), std::size(expected)) << e.what();
    for (std::size_t i = 0; i < std::size(expected); ++i) {
      EXPECT_EQ(e.Problems()[i].path, expected[i].first);
      EXPECT_NE(e.Problems()[i].message.find(expected[i].second), std::string::npos)
          << e.Problems()[i].message;
    }
  }
}

TEST_F(SceneFileTest, SavedFileReadsWellAndIsWrittenWhole) {
  TempFolder folder;
  std::unique_ptr<Scene> scene = Valid(kFleet);
  ASSERT_NE(scene, nullptr);
  // The folder "out" doesn't exist yet, so saving has to create it.
  const auto file = folder.Path() / "out" / "fleet.json";
  SaveSceneFile(*scene, file);
  const std::string text = TempFolder::Read(file);
  EXPECT_EQ(text, SaveScene(*scene));
  EXPECT_NE(text.find("\"position\": [1.0, 2.0, 3.0]"), std::string::npos);  // vectors on a line
  EXPECT_NE(text.find("\"thickness\": 0.25"), std::string::npos);            // shortest float text
  // The folder must hold one entry, fleet.json itself; another file left beside it would make the
  // distance 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left
}

}  // namespace
}  // namespace orbitkit
