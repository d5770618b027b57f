// Scene objects, handles, look-ups, instantiate and messages.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/scene/engine.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {
namespace {

enum class Gear : std::int32_t { Low = 0, High = 1 };
// The parameter has no name because its value is never used: its type alone selects this overload.
constexpr auto EnumEntries(Gear) {
  return std::array{EnumEntry<Gear>{Gear::Low, "Low"}, EnumEntry<Gear>{Gear::High, "High"}};
}

// Describe decides what a copy takes over and what can be reached by name. The counters and last
// values aren't listed as fields, so they start from their initialisers in a copy, and gear has a
// setter only.
class Mover : public Behaviour {
 public:
  float speed = 1.0f;
  Gear gear = Gear::Low;
  Ref<GameObject> target;
  Ref<Transform> anchor;
  std::vector<Ref<GameObject>> others;
  int runtimeCounter = 0;  // not stored: starts fresh in a copy
  int pings = 0;
  float lastFloat = 0;
  std::string lastText;

  void Ping() { ++pings; }
  // Writes lastFloat and not speed, so its effect can't be confused with that of the "Speed"
  // setter.
  void SetSpeed(float s) { lastFloat = s; }
  void Say(const std::string& s) { lastText = s; }
  // Adds 100 where Ping adds 1, so the total shows how many of each arrived.
  void Touch(Mover& other) { other.pings += 100; }

  static void Describe(TypeBuilder<Mover>& t) {
    t.Name("Test.Mover");
    t.Field("speed", &Mover::speed);
    t.Field("target", &Mover::target);
    t.Field("anchor", &Mover::anchor);
    t.Field("others", &Mover::others);
    t.Operation("Ping", &Mover::Ping);
    t.Operation("SetSpeed", &Mover::SetSpeed);
    t.Operation("Say", &Mover::Say);
    t.Operation("Touch", &Mover::Touch);
    // Setters share the name table with operations, while stored fields have their own names:
    // "speed" is the field and "Speed" the setter for the same member.
    t.Setter("Speed", &Mover::speed);
    t.Setter("_gear", &Mover::gear);
    t.Setter("Target", &Mover::target);
  }
};

// Asks for a Mover through its type description alone, so AddComponent has to supply one.
class Needy : public Behaviour {
 public:
  static void Describe(TypeBuilder<Needy>& t) {
    t.Name("Test.Needy");
    t.Requires<Mover>();
  }
};

// A component with a shared record that holds another shared record and a reference.
struct Trim {
  float depth = 1.0f;
  static void Describe(TypeBuilder<Trim>& t) { t.Field("depth", &Trim::depth); }
};
// Covers three cases of copying in one record: a plain value, a handle that may need remapping and
// a nested shared record.
struct Tuning {
  float gain = 1.0f;
  Ref<GameObject> target;
  std::shared_ptr<Trim> trim = std::make_shared<Trim>();
  static void Describe(TypeBuilder<Tuning>& t) {
    t.Field("gain", &Tuning::gain);
    t.Field("target", &Tuning::target);
    t.Field("trim", &Tuning::trim);
  }
};
class Tuned : public Behaviour {
 public:
  // Has a record from construction on, so a null here can only come from a later assignment.
  std::shared_ptr<Tuning> tuning = std::make_shared<Tuning>();
  static void Describe(TypeBuilder<Tuned>& t) {
    t.Name("Test.Tuned");
    t.Field("tuning", &Tuned::tuning);
  }
};

class ObjectTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.ActiveScene();
};

TEST_F(ObjectTest, DestroyedObjectComparesEqualToNoneAtTheEndOfTheFrameAndNotBefore) {
  GameObject& o = scene.CreateGameObject("doomed");
  Mover& m = o.AddComponent<Mover>();
  Ref<GameObject> ro(o);
  Ref<Mover> rm(m);
  Ref<Transform> rt(o.GetTransform());
  // This only records the request: the object, its component and its transform live on until the
  // frame ends. After that the references o and m dangle, and the handles alone may be used.
  scene.Destroy(o);
  EXPECT_NE(ro, nullptr);
  EXPECT_NE(rm, nullptr);
  EXPECT_TRUE(o.IsDestroyRequested());
  engine.RunFrames(1, 0.01);
  EXPECT_EQ(ro, nullptr);
  EXPECT_EQ(rm, nullptr);
  EXPECT_EQ(rt, nullptr);
  // Going through a dead handle throws instead of reaching freed memory.
  EXPECT_THROW(rm->Ping(), NullReferenceError);
  // Handles keep their identity: still usable as map keys.
  std::unordered_map<Ref<Mover>, int> marks{{rm, 1}};
  EXPECT_EQ(marks.at(rm), 1);
}

TEST_F(ObjectTest, DestroyingAParentDestroysItsChildren) {
  GameObject& parent = scene.CreateGameObject("parent");
  GameObject& child = scene.CreateGameObject("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  Ref<GameObject> rc(child);
  scene.Destroy(parent);
  // Carries out the pending requests without running a frame. The count of zero shows that the
  // child went too, though only the parent was named.
  scene.FlushDestroys();
  EXPECT_EQ(rc, nullptr);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(ObjectTest, ActivityFollowsTheParents) {
  GameObject& parent = scene.CreateGameObject("parent");
  GameObject& child = scene.CreateGameObject("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  parent.SetActive(false);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  // Detaching is enough to make the child active again, because its own flag was on all along.
  child.GetTransform().SetParent(nullptr);
  EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(ObjectTest, LookUps) {
  GameObject& root = scene.CreateGameObject("root");
  GameObject& a = scene.CreateGameObject("a");
  GameObject& b = scene.CreateGameObject("b");
  // The tree is root > a > b, with a mover on a and on b but none on root.
  a.GetTransform().SetParent(&root.GetTransform());
  b.GetTransform().SetParent(&a.GetTransform());
  Mover& ma = a.AddComponent<Mover>();
  Mover& mb = b.AddComponent<Mover>();
  a.Tag("Player");
  b.Tag("Player");
  EXPECT_EQ(root.GetComponentInChildren<Mover>(), &ma);
  // The search upwards starts at the object itself, so b finds its own mover and not the one on a.
  EXPECT_EQ(b.GetComponentInParent<Mover>(), &mb);
  EXPECT_EQ(root.GetComponentsInChildren<Mover>().size(), 2u);
  EXPECT_EQ(scene.FindGameObjectsWithTag("Player").size(), 2u);
  EXPECT_TRUE(scene.FindGameObjectsWithTag("Nobody").empty());
  EXPECT_EQ(scene.Find("b"), &b);
  EXPECT_EQ(scene.FindObjectOfType<Mover>(), &ma);

  // From here on b is skipped by child, tag, name and type searches. Only the search that passes
  // true still counts it.
  b.SetActive(false);
  EXPECT_EQ(root.GetComponentsInChildren<Mover>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Mover>(true).size(), 2u);
  EXPECT_EQ(scene.FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(scene.Find("b"), nullptr);
  EXPECT_EQ(scene.FindObjectsOfType<Mover>().size(), 1u);

  root.Tag("");
  EXPECT_EQ(root.Tag(), "Untagged");
  // A layer of 32 is refused with an exception, not clamped or wrapped.
  EXPECT_THROW(root.Layer(32), std::out_of_range);
}

TEST_F(ObjectTest, RequiredComponentsComeFirstAndCannotBeRemoved) {
  GameObject& o = scene.CreateGameObject("o");
  o.AddComponent<Needy>();
  ASSERT_EQ(o.ComponentCount(), 3u);  // transform, the required mover, the needy one
  EXPECT_NE(dynamic_cast<Mover*>(&o.ComponentAt(1)), nullptr);
  LogCapture log;
  // The request is refused because Needy still needs the mover. The component must survive the
  // flush, and the refusal must be logged once.
  scene.Destroy(*o.GetComponent<Mover>());
  scene.FlushDestroys();
  EXPECT_NE(o.GetComponent<Mover>(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "depends on it"), 1);
  // No flush follows, so the error for a transform has to be logged by the request itself.
  scene.Destroy(o.GetTransform());
  EXPECT_EQ(log.Count(LogLevel::Error, "transform"), 1);
}

TEST_F(ObjectTest, InstantiateCopiesStoredSettingsAndRemapsInnerReferences) {
  GameObject& outside = scene.CreateGameObject("outside");
  GameObject& tmpl = scene.CreateGameObject("template");
  GameObject& part = scene.CreateGameObject("part");
  part.GetTransform().SetParent(&tmpl.GetTransform());
  part.GetTransform().LocalPosition({0, 1, 0});
  // The part is already attached and moves along, to (5, 1, 0). Its copy must therefore have a
  // world y of 1 as well.
  tmpl.GetTransform().Position({5, 0, 0});
  tmpl.Tag("Bullet");
  tmpl.Layer(4);
  Mover& m = tmpl.AddComponent<Mover>();
  m.speed = 7;
  m.target = &part;
  m.anchor = &outside.GetTransform();
  // Mixes a target inside the copied tree with one outside it, so remapping has to be decided for
  // each element.
  m.others = {&part, &outside};
  m.runtimeCounter = 42;
  m.Enabled(false);

  GameObject& copy = scene.Instantiate(tmpl);
  EXPECT_EQ(copy.GetTransform().Parent(), nullptr);
  EXPECT_EQ(copy.Name(), "template");
  EXPECT_EQ(copy.Tag(), "Bullet");
  EXPECT_EQ(copy.Layer(), 4);
  EXPECT_FLOAT_EQ(copy.GetTransform().Position().x, 5);
  // Stops the test here if the child is missing, since GetChild(0) below needs one.
  ASSERT_EQ(copy.GetTransform().ChildCount(), 1u);
  GameObject& copiedPart = copy.GetTransform().GetChild(0).GetGameObject();
  EXPECT_NE(&copiedPart, &part);
  EXPECT_FLOAT_EQ(copiedPart.GetTransform().Position().y, 1);

  // The component's enabled flag is copied although Describe doesn't list it, whereas
  // runtimeCounter falls back from 42 to 0.
  Ref<Mover> cm = copy.GetComponent<Mover>();
  ASSERT_NE(cm, nullptr);
  EXPECT_NE(cm, &m);
  EXPECT_FLOAT_EQ(cm->speed, 7);
  EXPECT_FALSE(cm->Enabled());
  EXPECT_EQ(cm->runtimeCounter, 0);
  EXPECT_EQ(cm->target, &copiedPart);              // inside: remapped
  EXPECT_EQ(cm->anchor, &outside.GetTransform());  // outside: kept
  ASSERT_EQ(cm->others.size(), 2u);
  EXPECT_EQ(cm->others[0], &copiedPart);
  EXPECT_EQ(cm->others[1], &outside);
}

TEST_F(ObjectTest, InstantiateGivesTheCopyItsOwnSharedRecords) {
  GameObject& tmpl = scene.CreateGameObject("template");
  GameObject& part = scene.CreateGameObject("part");
  part.GetTransform().SetParent(&tmpl.GetTransform());
  Tuned& a = tmpl.AddComponent<Tuned>();
  Tuned& b = scene.CreateGameObject("other").AddComponent<Tuned>();
  a.tuning->gain = 3;
  a.tuning->target = &part;
  a.tuning->trim->depth = 5;
  // Now two components hold one record. A copy that kept the pointer would make it three, and a
  // change through the copy would then reach both originals.
  b.tuning = a.tuning;  // shared at run time

  GameObject& copy = scene.Instantiate(tmpl);
  Tuned& c = *copy.GetComponent<Tuned>();
  ASSERT_NE(c.tuning, nullptr);
  EXPECT_NE(c.tuning, a.tuning);
  // The nested record is duplicated as well, not just the outer one.
  EXPECT_NE(c.tuning->trim, a.tuning->trim);
  EXPECT_EQ(c.tuning->gain, 3);
  EXPECT_EQ(c.tuning->trim->depth, 5);
  EXPECT_EQ(c.tuning->target, &copy.GetTransform().GetChild(0).GetGameObject());
  EXPECT_EQ(a.tuning->target, &part);  // the original's record is untouched
  EXPECT_EQ(b.tuning, a.tuning);

  a.tuning = nullptr;  // a missing record comes back as one with its defaults
  // Binds to a member of the new component, which the scene owns, so the reference outlasts this
  // statement. The gain is 1 and not the 3 set above, because there was no record to copy from.
  const auto& fresh = scene.Instantiate(tmpl).GetComponent<Tuned>()->tuning;
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gain, 1);
}

TEST_F(ObjectTest, MessagesReachEveryReceiverAndSkipMismatches) {
  GameObject& o = scene.CreateGameObject("o");
  Mover& a = o.AddComponent<Mover>();
  Mover& b = o.AddComponent<Mover>();
  o.SendMessage("Ping");
  EXPECT_EQ(a.pings, 1);
  EXPECT_EQ(b.pings, 1);
  o.SendMessage("Ping", 3.0f);  // an operation without a parameter takes any message
  EXPECT_EQ(a.pings, 2);
  o.SendMessage("SetSpeed", 2.5f);
  EXPECT_FLOAT_EQ(a.lastFloat, 2.5f);
  o.SendMessage("SetSpeed", std::string("fast"));  // wrong type: skipped, no error
  EXPECT_FLOAT_EQ(a.lastFloat, 2.5f);
  o.SendMessage("Say", std::string("hi"));
  EXPECT_EQ(b.lastText, "hi");
  GameObject& other = scene.CreateGameObject("other");
  o.SendMessage("Touch", Ref<Object>(&other));  // not a Mover: skipped
  EXPECT_EQ(a.pings, 2);
  // Both movers receive the message and each adds 100 to b, which had 2 pings: 2 + 200 = 202.
  o.SendMessage("Touch", Ref<Object>(&b));
  EXPECT_EQ(b.pings, 202);
  other.SendMessage("Ping");  // no receiver: nothing happens
  // A name that no component knows is ignored without an exception, like a message without a
  // receiver.
  o.SendMessage("NoSuchOperation");
}

TEST_F(ObjectTest, SettersWriteTheirFieldFromAnArgumentOfItsKind) {
  GameObject& o = scene.CreateGameObject("o");
  Mover& m = o.AddComponent<Mover>();
  GameObject& aim = scene.CreateGameObject("aim");
  o.SendMessage("Speed", 4.0f);
  o.SendMessage("_gear", std::int32_t{1});  // an enumeration by its number
  o.SendMessage("Target", Ref<Object>(&aim));
  EXPECT_FLOAT_EQ(m.speed, 4.0f);
  EXPECT_EQ(m.gear, Gear::High);
  EXPECT_EQ(m.target, &aim);
  // Arguments of another kind, or an object of another type, are refused: nothing changes.
  o.SendMessage("Speed", std::int32_t{9});
  // Zero would mean Low if the float were converted, so High below shows that it was refused.
  o.SendMessage("_gear", 0.0f);
  // The handle is alive but points to a Mover, while the field holds a GameObject. The old target
  // stays and isn't set to null.
  o.SendMessage("Target", Ref<Object>(&m));
  EXPECT_FLOAT_EQ(m.speed, 4.0f);
  EXPECT_EQ(m.gear, Gear::High);
  EXPECT_EQ(m.target, &aim);
  // A setter is found like any other operation and reports the kind and the object type of the
  // field it writes.
  const OperationInfo* target = TypeOf<Mover>().FindOperation("Target");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->argument, ValueKind::Object);
  EXPECT_EQ(&target->argumentType(), &TypeOf<GameObject>());
}

}  // namespace
}  // namespace orbitkit
