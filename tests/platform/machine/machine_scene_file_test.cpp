// State machines in scene files: every form of a parameter, saving and loading again, each load
// problem with its JSON path, and Instantiate's remapping of a machine's objects.
#include <gtest/gtest.h>

#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/machine/state_machine.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit {
namespace {

// One parameter of every kind, a list of them, plain fields and an event.
class Params final : public MachineAction {
 public:
  // The names given here are the JSON keys of the scenes below. Only "object" is required, so each
  // action below supplies it, except in the case that tests its absence.
  static void Describe(TypeBuilder<Params>& t) {
    ActionBuilder a(t, "Test.Params");
    a.Param("object", &Params::object).Required();
    a.Param("number", &Params::number);
    a.Param("flag", &Params::flag);
    a.Param("text", &Params::text);
    a.Param("vector", &Params::vector);
    a.Param("objects", &Params::objects);
    a.Param("event", &Params::event);
    a.Param("list", &Params::list);
    a.Param("plain", &Params::plain);
  }
  // Gives "number" a default that differs from unset, which lets a test tell an omitted key (7)
  // from an explicit null (unset).
  void ActionReset() override { number.Constant(7.0f); }

  SceneObjectVar object;
  NumberVar number;
  FlagVar flag;
  TextVarRef text;
  Vec3fVar vector;
  ObjectArrayVar objects;
  MachineEventRef event;
  std::vector<Vec3fVar> list;
  // An ordinary field rather than a parameter type: it has no source to ask for, so tests compare
  // its value directly.
  float plain = 1.0f;
};

class MachineSceneFileTest : public ::testing::Test {
 protected:
  // Registration is done once for the suite, before the first scene is built, because scene files
  // look up components and actions by their registered names.
  static void SetUpTestSuite() {
    RegisterPlatformTypes();
    RegisterAction<Params>();
  }
  // A scene whose one machine has the given fields.
  static std::string SceneWith(const std::string& machineFields) {
    return R"({"objects": [
      {"name": "Board", "components": [{"type": "StateMachine", "fields": )" +
           machineFields + R"(}]},
      {"name": "Spot", "children": [{"name": "Inner"}]}]})";
  }
  // The name "machines.json" comes back as the file of each reported problem. The built scene
  // stays in the result and is not made the engine's active scene.
  SceneBuild Build(const std::string& text) {
    return BuildScene(engine, text, "machines.json", "machines");
  }
  Engine engine;
};

// The two actions share out the forms of a parameter. The first has "@owner", bindings to
// variables, constants, a declared event and a list that mixes all of these with null. The second
// has an object path, the string "inf", an object array taken from a variable, a null event, and
// leaves out "flag", "text", "vector", "list" and "plain".
constexpr const char* kFullMachine = R"({
  "name": "Rules", "startState": "Place", "events": ["done", "refused"],
  "variables": [
    {"name": "left", "kind": "float", "value": 3},
    {"name": "armed", "kind": "bool", "value": true},
    {"name": "label", "kind": "string", "value": "Enemy"},
    {"name": "best", "kind": "object", "value": {"path": "Spot"}},
    {"name": "spot", "kind": "vector3", "value": [0, 1, 5]},
    {"name": "all", "kind": "objectArray", "value": [{"path": "Spot/Inner"}, null]}],
  "states": [
    {"name": "Place",
     "actions": [
       {"type": "Test.Params", "object": "@owner", "number": {"var": "left"}, "flag": false,
        "text": {"var": "label"}, "vector": [1, 2, 3], "objects": [{"path": "Spot"}],
        "event": "done", "list": [{"var": "spot"}, [4, 5, 6], null], "plain": 2.5},
       {"type": "Test.Params", "object": {"path": "Spot/Inner"}, "number": "inf",
        "objects": {"var": "all"}, "event": null}],
     "transitions": [{"event": "done", "to": "Wait"}, {"event": "FINISHED", "to": "Wait"}]},
    {"name": "Wait", "actions": [], "transitions": [{"event": "refused", "to": "Place"}]}]})";

TEST_F(MachineSceneFileTest, EveryFormLoadsAndSavesAsItWasRead) {
  SceneBuild first = Build(SceneWith(kFullMachine));
  ASSERT_TRUE(first.Ok()) << ProblemsText(first.problems);
  // The saved text is compared with a second save instead of with the text above, so the layout of
  // the hand-written JSON doesn't matter. What must hold is that loading a save and saving again
  // changes nothing.
  const std::string saved = SaveScene(*first.scene);
  SceneBuild second = Build(saved);
  ASSERT_TRUE(second.Ok()) << ProblemsText(second.problems);
  EXPECT_EQ(SaveScene(*second.scene), saved);

  // The checks from here on read the second scene, so they cover values that went through a load,
  // a save and another load.
  const auto machine = second.scene->FindObjectOfType<StateMachine>();
  const MachineDefinition& d = machine->Definition();
  ASSERT_EQ(d.states.size(), 2u);
  // The cast is unchecked and relies on both actions of "Place" being Test.Params.
  const auto& a = static_cast<const Params&>(*d.states[0].actions[0]);
  const auto& b = static_cast<const Params&>(*d.states[0].actions[1]);
  EXPECT_EQ(a.object.GetSource(), MachineParam::Source::Owner);
  EXPECT_EQ(a.number.VariableName(), "left");
  EXPECT_EQ(a.list.size(), 3u);
  // A null inside a list keeps its place as an unset element; it is not dropped, which is why the
  // size is 3.
  EXPECT_TRUE(a.list[2].IsUnset());
  EXPECT_EQ(a.plain, 2.5f);
  EXPECT_EQ(b.object.Value()->Name(), "Inner");
  // JSON has no literal for infinity, so the file writes it as the string "inf".
  EXPECT_TRUE(std::isinf(b.number.Value()));
  EXPECT_TRUE(b.event.IsUnset());
  // The second action omits "flag" and ActionReset gives it no default, so it has no source at
  // all.
  EXPECT_EQ(b.flag.GetSource(), MachineParam::Source::Unset);
  // Index 5 is "all", the last variable declared. Its first element is the path "Spot/Inner";
  // std::get would throw if the variable held another kind.
  EXPECT_EQ(std::get<ObjectArray>(d.variables[5].value)[0]->Name(), "Inner");
}

TEST_F(MachineSceneFileTest, AnOmittedParameterKeepsItsResetDefaultAndNullUnsetsIt) {
  // The two actions differ only in "number": the first leaves the key out and keeps the 7 set by
  // ActionReset, the second writes null, which overrides that default.
  SceneBuild build = Build(SceneWith(R"({"startState": "S", "states": [{"name": "S",
    "actions": [{"type": "Test.Params", "object": "@owner"},
                {"type": "Test.Params", "object": "@owner", "number": null}]}]})"));
  ASSERT_TRUE(build.Ok()) << ProblemsText(build.problems);
  const auto& s = build.scene->FindObjectOfType<StateMachine>()->Definition().states[0];
  EXPECT_EQ(static_cast<const Params&>(*s.actions[0]).number.Value(), 7.0f);
  EXPECT_TRUE(static_cast<const Params&>(*s.actions[1]).number.IsUnset());
}

TEST_F(MachineSceneFileTest, EveryProblemIsNamedByItsPath) {
  // Each expected path is this prefix plus the case's own part. The list case, for example,
  // expects "objects[0].components[0].fields.states[0].actions[0].list[1]", which points at the
  // second element because the first one is valid.
  const std::string fields = "objects[0].components[0].fields";
  struct Case {
    const char* machine;
    const char* path;  // after the fields' path
    // A part of the expected message is enough, since it is searched for within the problem's
    // text.
    const char* message;
  };
  const Case cases[] = {
      {R"({"startState": "S", "states": [{"name": "S", "actions": [{"type": "Nope"}]}]})",
       ".states[0].actions[0].type", "unknown action \"Nope\""},
      {R"({"startState": "S", "states": [{"name": "S", "actions": [
          {"type": "Test.Params", "object": "@owner", "number": "three"}]}]})",
       ".states[0].actions[0].number", "expected a number"},
      {R"({"startState": "S", "states": [{"name": "S", "actions": [
          {"type": "Test.Params", "object": "@owner", "flag": 1}]}]})",
       ".states[0].actions[0].flag",
       "expected true or false, {\"var\": name} or null, found the integer 1"},
      {R"({"startState": "S", "states": [{"name": "S", "actions": [
          {"type": "Test.Params", "object": "@owner", "number": {"var": "nothing"}}]}]})",
       ".states[0].actions[0].number", "no variable \"nothing\""},
      {R"({"startState": "S", "variables": [{"name": "t", "kind": "string"}], "states": [
          {"name": "S", "actions": [{"type": "Test.Params", "object": "@owner",
           "list": [[0, 0, 0], {"var": "t"}]}]}]})",
       ".states[0].actions[0].list[1]",
       "the variable \"t\" holds a string, this parameter a vector3"},
      {R"({"startState": "S", "states": [{"name": "S", "actions": [{"type": "Test.Params"}]}]})",
       ".states[0].actions[0].object", "this parameter is required"},
      {R"({"startState": "S", "states": [{"name": "S", "actions": [
          {"type": "Test.Params", "object": "@owner", "bogus": 1}]}]})",
       ".states[0].actions[0].bogus", "unknown field \"bogus\" of Test.Params"},
      {R"({"startState": "S", "states": [{"name": "S", "actions": [
          {"type": "Test.Params", "object": {"path": "Nowhere"}}]}]})",
       ".states[0].actions[0].object.path", "no object at the path \"Nowhere\""},
      {R"({"startState": "S", "states": [{"name": "S", "actions": [
          {"type": "Test.Params", "object": "@owner", "event": "later"}]}]})",
       ".states[0].actions[0].event", "the machine declares no event \"later\""},
      {R"({"startState": "Gone", "states": [{"name": "S"}]})", ".startState",
       "no state \"Gone\" to start in"},
      {R"({"startState": "S", "states": [{"name": "S", "transitions": [{"event": "FINISHED", "to": "T"}]}]})",
       ".states[0].transitions[0].to", "no state \"T\" to go to"},
      {R"({"startState": "S", "states": [{"name": "S", "transitions": [{"event": "x", "to": "S"}]}]})",
       ".states[0].transitions[0].event", "the machine declares no event \"x\""},
      {R"({"startState": "S", "events": ["a"], "states": [{"name": "S",
          "transitions": [{"event": "a", "to": "S"}, {"event": "a", "to": "S"}]}]})",
       ".states[0].transitions[1].event", "the state has two transitions for \"a\""},
      {R"({"startState": "S", "events": ["FINISHED"], "states": [{"name": "S"}]})", ".events[0]",
       "\"FINISHED\" is the runtime's own event"},
      {R"({"startState": "S", "states": [{"name": "S"}, {"name": "S"}]})", ".states[1].name",
       "the state \"S\" is declared twice"},
      {R"({"startState": "S", "variables": [{"name": "v", "kind": "int"}], "states": [{"name": "S"}]})",
       ".variables[0].kind", "unknown kind \"int\""},
      {R"({"startState": "S", "variables": [{"name": "v", "kind": "vector3", "value": [1, 2]}],
          "states": [{"name": "S"}]})",
       ".variables[0].value", "expected an array of 3 numbers (a vector3 variable)"},
      {R"({"start": "S"})", ".start", "unknown key \"start\" of a StateMachine"},
  };
  // Each case builds a fresh scene from its own text, and the trace prints that text when a check
  // fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.machine);
    SceneBuild build = Build(SceneWith(c.machine));
    ASSERT_FALSE(build.Ok());
    bool named = false;
    // The file and the path must match exactly, the message only in part. Further problems in the
    // same build are allowed, so a case passes as soon as one problem fits all three.
    for (const SceneProblem& p : build.problems)
      named = named || (p.file == "machines.json" && p.path == fields + c.path &&
                        p.message.find(c.message) != std::string::npos);
    EXPECT_TRUE(named) << ProblemsText(build.problems);
  }
}

TEST_F(MachineSceneFileTest, InstantiateGivesTheCopyItsOwnObjects) {
  // Written out in full instead of through SceneWith, because the marker has to be a child of the
  // object that is copied. References that point inside the copied tree are the ones to be
  // remapped.
  SceneBuild build = Build(R"({"objects": [{"name": "Piece", "children": [{"name": "Marker"}],
    "components": [{"type": "StateMachine", "fields": {"startState": "S",
      "variables": [{"name": "mark", "kind": "object", "value": {"path": "Piece/Marker"}}],
      "states": [{"name": "S", "actions": [{"type": "Test.Params", "object": "@owner",
        "objects": [{"path": "Piece/Marker"}]}]}]}}]}]})");
  ASSERT_TRUE(build.Ok()) << ProblemsText(build.problems);
  // The scene is moved into the engine, so from here it is reached through ActiveScene and no
  // longer through the build result.
  engine.ReplaceScene(std::move(build.scene));
  Scene& scene = engine.ActiveScene();
  GameObject& copy = scene.Instantiate(*scene.Find("Piece"));
  engine.Frame(0.02);  // the copy's machine starts and attaches "@owner"
  const Ref<StateMachine> machine = copy.GetComponent<StateMachine>();
  const auto& params = static_cast<const Params&>(*machine->Definition().states[0].actions[0]);
  // The copy's own child, found through its transform, so the expected object doesn't depend on
  // any reference that the test is checking.
  const GameObject* marker = &copy.GetTransform().GetChild(0).GetGameObject();
  EXPECT_EQ(params.object.Value().Get(), &copy);
  // An object can be referred to from a constant in an action and from a machine variable. Both
  // must lead to the copy's marker, so each is checked.
  EXPECT_EQ(params.objects.Value().at(0).Get(), marker);
  EXPECT_EQ(machine->Value<VarKind::Object>("mark")->Get(), marker);
  // The original keeps its own.
  const auto original = scene.Find("Piece")->GetComponent<StateMachine>();
  // Remapping the copy must not write through to the definition of the machine it was copied from.
  EXPECT_NE(original->Value<VarKind::Object>("mark")->Get(), marker);
}

}  // namespace
}  // namespace orbitkit
