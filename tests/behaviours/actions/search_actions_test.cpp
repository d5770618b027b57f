// Finding objects by tag, name and distance, and testing whether an object is active.
#include <gtest/gtest.h>

#include <limits>

#include "behaviours/actions/search_actions.hpp"
#include "support/action_scene.hpp"

namespace {

using orbitkit::GameObject;
using orbitkit::Ref;
using orbitkit::VarKind;
using orbitkit::Vec3f;
using orbitkit::testing::ActionScene;

// Checks the actions that test whether an object is active and those that find objects by tag,
// name or distance. The first test builds a scene for each case; the others share a fixture with a
// fixed set of tagged objects and read the answers from machine variables. Variables are often
// preset to something other than the expected answer, so a result that was not written is noticed.
// Tests with several cases in one scene switch the machine off, replace its actions and switch it
// on again.
TEST(CheckGameObjectActive, StoresWhetherTheObjectIsActiveInTheHierarchyThenSendsTheEvent) {
  struct Case {
    const char* name;
    int object;  // 0 active, 1 inactive itself, 2 under an inactive parent, 3 none
    bool active;
  };
  for (const Case& c : {Case{"active", 0, true}, Case{"inactive", 1, false},
                        Case{"inactive parent", 2, false}, Case{"none", 3, false}}) {
    SCOPED_TRACE(c.name);
    ActionScene m({"on", "off"});
    GameObject& parent = m.Object("Parent");
    GameObject& child = m.Object("Child");
    child.GetTransform().SetParent(&parent.GetTransform());
    if (c.object == 1) child.SetActive(false);
    if (c.object == 2) parent.SetActive(false);
    // Both variables start as the opposite of the expected answer, so an action that writes
    // nothing fails the case.
    m.Def().AddVariable("active", !c.active);
    m.Def().AddVariable("status", !c.active);
    auto& a = m.Add<CheckGameObjectActive>();
    a.gameObject.Constant(c.object == 3 ? nullptr : &child);
    a.saveAs.Bind("active");
    a.activeEvent = "on";
    a.inactiveEvent = "off";
    // The second action gets the same object and must agree with the first. It has no events set,
    // so the single event expected below comes from the first action.
    auto& b = m.Add<YourNameSpace::CheckGameObjectActiveStatus>();
    b.gameObject = a.gameObject;
    b.storeResult.Bind("status");
    m.Frames(1);
    EXPECT_EQ(*m.machine.Value<VarKind::Bool>("active"), c.active);
    EXPECT_EQ(*m.machine.Value<VarKind::Bool>("status"), c.active);
    EXPECT_EQ(m.EventsOf(1), (std::vector<std::string>{c.active ? "on" : "off"}));
    EXPECT_TRUE(m.Finished());
  }
}

// Two active "Enemy" objects (Alpha, Beta), an inactive one (Hidden) and a "Friend".
class SearchTest : public ::testing::Test {
 protected:
  SearchTest() : m({"missing"}) {
    // Alpha is created first but is farther away than Beta (5 against 2), so the first match and
    // the nearest match are different objects.
    alpha = &m.Object("Alpha", "Enemy", Vec3f(5, 0, 0));
    beta = &m.Object("Beta", "Enemy", Vec3f(2, 0, 0));
    // At distance 1 this one would be the nearest "Enemy" if inactive objects counted.
    m.Object("Hidden", "Enemy", Vec3f(1, 0, 0)).SetActive(false);
    friendly = &m.Object("Pal", "Friend", Vec3f(0, 0, 1));
    m.owner.Tag("Player");
    m.Def().AddVariable("found", false);
    m.Def().AddVariable("object", Ref<GameObject>());
    m.Def().AddVariable("all", orbitkit::ObjectArray());
    m.Def().AddVariable("distance", 0.0f);
  }
  bool Found() { return *m.machine.Value<VarKind::Bool>("found"); }
  GameObject* Stored() { return m.machine.Value<VarKind::Object>("object")->Get(); }

  ActionScene m;
  GameObject* alpha = nullptr;
  GameObject* beta = nullptr;
  GameObject* friendly = nullptr;
};

TEST_F(SearchTest, FindByTagAndNameStoresTheObjectOnlyWhenOneWasFound) {
  struct Case {
    const char* tag;
    const char* name;
    const char* stored;  // the object in the variable afterwards ("Pal" was there before)
    bool found;
    bool event;
  };
  // The event belongs to a tag that finds nothing ("Ghost"). A name that doesn't match under a tag
  // that does find objects leaves the variable alone and sends no event.
  const Case cases[] = {
      {"Enemy", "", "Alpha", true, false},      {"Enemy", "Beta", "Beta", true, false},
      {"Enemy", "beta", "Pal", false, false},  // ordinal names; no such name: nothing found
      {"Enemy", "Hidden", "Pal", false, false}, {"Ghost", "", "Pal", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + "/" + c.name);
    // The actions are replaced while the machine is off. Switching it on again enters the state
    // anew, so the next frame runs the new action from its entry.
    m.machine.Enabled(false);
    m.State().actions.clear();
    *m.machine.Value<VarKind::Object>("object") = friendly;
    *m.machine.Value<VarKind::Bool>("found") = !c.found;
    auto& a = m.Add<FindGameObjectByTagAndName>();
    a.tag.Constant(c.tag);
    a.name.Constant(c.name);
    a.gameObject.Bind("object");
    a.found.Bind("found");
    a.tagNotExistEvent = "missing";
    m.machine.Enabled(true);
    m.Frames(1);
    // All cases share one scene and its frame count goes on, so the frame is read here instead of
    // being taken as 1.
    const std::int64_t frame = m.engine.GetTime().FrameCount();
    // "Pal" was stored beforehand, so there is an object to ask for its name even after a failed
    // search.
    EXPECT_EQ(Stored()->Name(), c.stored);
    EXPECT_EQ(Found(), c.found);
    EXPECT_EQ(m.EventsOf(frame).size(), c.event ? 1u : 0u);
    EXPECT_TRUE(a.IsFinished());
  }
}

TEST_F(SearchTest, FindByTagAndNameSearchesOnEveryTickWhileEveryFrame) {
  auto& a = m.Add<FindGameObjectByTagAndName>();
  a.tag.Constant("Enemy");
  a.name.Constant("Beta");
  a.everyFrame = true;
  a.found.Bind("found");
  m.Frames(2);
  EXPECT_TRUE(Found());
  // Beta is the one match for this tag and name; once it is inactive, the next tick must turn the
  // earlier true into false.
  beta->SetActive(false);
  m.Frames(1);
  EXPECT_FALSE(Found());
  EXPECT_FALSE(a.IsFinished());
}

TEST_F(SearchTest, FindGameObjectsByTagReplacesTheArrayOnEveryTick) {
  auto& a = m.Add<MyCustomActions::FindGameObjectsByTag>();
  a.tag.Constant("Enemy");
  a.gameObjects.Bind("all");
  a.tagNotFoundEvent = "missing";
  m.Frames(1);
  // The inactive "Enemy" is left out, and the two active ones come in the order they were created.
  EXPECT_EQ(*m.machine.Value<VarKind::ObjectArray>("all"), (orbitkit::ObjectArray{alpha, beta}));
  alpha->SetActive(false);
  beta->SetActive(false);
  // Finding nothing empties the array instead of keeping the last result, and the event is sent in
  // both frames, 2 and 3.
  m.Frames(2);
  EXPECT_TRUE(m.machine.Value<VarKind::ObjectArray>("all")->empty());
  EXPECT_EQ(m.EventsOf(2), (std::vector<std::string>{"missing"}));
  EXPECT_EQ(m.EventsOf(3), (std::vector<std::string>{"missing"}));
  EXPECT_FALSE(a.IsFinished());
}

TEST_F(SearchTest, FindClosestAnswersTheNearestOtherObject) {
  struct Case {
    const char* tag;
    const char* closest;  // nullptr: none
    float distance;
    bool event;
  };
  // Infinity is the distance stored when there is no answer; it compares equal to itself, so the
  // exact comparison below works.
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"Enemy", "Beta", 2.0f, false},
      {"", "Pal", 1.0f, false},  // the reference object (the owner, at 0) is not its own answer
      {"Player", nullptr, inf, true},  // only the reference object carries the tag
      {"Ghost", nullptr, inf, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    m.machine.Enabled(false);
    m.State().actions.clear();
    auto& a = m.Add<YourNamespace::FindClosestGameObject>();
    a.gameObject.Owner();
    a.tag.Constant(c.tag);
    a.closestGameObject.Bind("object");
    a.distance.Bind("distance");
    a.tagNotFoundEvent = "missing";
    m.machine.Enabled(true);
    // Three frames put both frames checked below, the last and the one before it, after the entry
    // frame.
    m.Frames(3);
    const std::int64_t frame = m.engine.GetTime().FrameCount();
    if (c.closest == nullptr) {
      // The "Player" case follows one that stored "Pal", so none here means the action cleared the
      // variable.
      EXPECT_EQ(Stored(), nullptr);
    } else {
      ASSERT_NE(Stored(), nullptr);
      EXPECT_EQ(Stored()->Name(), c.closest);
    }
    EXPECT_EQ(*m.machine.Value<VarKind::Float>("distance"), c.distance);
    EXPECT_EQ(m.EventsOf(frame).size(), c.event ? 1u : 0u);  // on every tick
    EXPECT_EQ(m.EventsOf(frame - 1).size(), c.event ? 1u : 0u);
  }
}

TEST_F(SearchTest, FindClosestWithoutAReferenceObjectReportsOncePerEntryAndWritesNothing) {
  *m.machine.Value<VarKind::Float>("distance") = 42.0f;
  auto& a = m.Add<YourNamespace::FindClosestGameObject>();
  a.distance.Bind("distance");
  // Five frames in two entries give two errors, not five. The 42 set beforehand shows that not
  // even infinity is written without a reference object.
  m.Frames(3);
  m.Reenter();
  m.Frames(2);
  EXPECT_EQ(m.Errors("The Game Object to find the closest Game Object to is none."), 2);
  EXPECT_EQ(*m.machine.Value<VarKind::Float>("distance"), 42.0f);
}

}  // namespace
