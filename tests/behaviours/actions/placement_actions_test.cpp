// Placing six objects, refusing positions already taken, and the sign events of a position.
#include <gtest/gtest.h>

#include "behaviours/actions/placement_actions.hpp"
#include "support/action_scene.hpp"

namespace {

using orbitkit::GameObject;
using orbitkit::Vec3f;
using orbitkit::testing::ActionScene;

// Checks three placement actions, each test in a scene of its own. The first puts objects on
// positions index by index, the second answers with an event whether a position is still free, and
// the third sends events for the signs of x and y. Spot gives each index a different place, such
// as (2, 1, -2) for 2, so an object on the wrong position shows. Events are compared by frame
// number, which starts at 1 in each scene.
Vec3f Spot(int i) {
  return Vec3f(static_cast<float>(i), 1.0f, static_cast<float>(-i));
}

// Six objects and six positions; object `missing` (if any) left none.
AssignVector3Positions& Assign(ActionScene& m, std::size_t objects, int missing = -1) {
  auto& a = m.Add<AssignVector3Positions>();
  for (std::size_t i = 0; i < objects; ++i) {
    GameObject& o = m.Object("Piece " + std::to_string(i));
    // A none object still takes up its index, so the list keeps its length and the later objects
    // keep their positions.
    a.gameObjects.emplace_back().Constant(static_cast<int>(i) == missing ? nullptr : &o);
  }
  // There are six positions however many objects were asked for; 5 objects therefore give the
  // mismatch that the length test needs.
  for (int i = 0; i < 6; ++i)
    a.positions.emplace_back().Constant(Spot(i));
  m.Def().AddVariable("last", Vec3f(0.0f));
  a.result.Bind("last");
  return a;
}

TEST(AssignVector3Positions, PutsObjectIOnPositionIAndFinishes) {
  ActionScene m;
  auto& a = Assign(m, 6);
  m.Frames(1);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(a.gameObjects[static_cast<std::size_t>(i)].Value()->GetTransform().Position(),
              Spot(i));
  // The result variable ends with the position placed last, (5, 1, -5), not the first one.
  EXPECT_EQ(*m.machine.Value<orbitkit::VarKind::Vector3>("last"), Spot(5));
  EXPECT_TRUE(m.Finished());
}

TEST(AssignVector3Positions, ANoneObjectIsSkippedAndTheRestArePlaced) {
  ActionScene m;
  auto& a = Assign(m, 6, 2);
  m.Frames(1);
  // Object 3 is still on position 3: skipping the none at index 2 doesn't move the later ones up.
  EXPECT_EQ(a.gameObjects[3].Value()->GetTransform().Position(), Spot(3));
  EXPECT_TRUE(m.Finished());
  EXPECT_EQ(m.Errors(), 0);
}

TEST(AssignVector3Positions, AnotherLengthIsAnErrorAtEachEntryAndMovesNothing) {
  ActionScene m;
  auto& a = Assign(m, 5);
  // Three frames within one entry log one error, and the entry after Reenter logs the second.
  m.Frames(3);
  m.Reenter();
  m.Frames(1);
  ASSERT_EQ(m.Errors(), 2);
  EXPECT_EQ(m.log.Entries()[0].message,
            "Both gameObjects and positions arrays must have a length of 6.");
  EXPECT_EQ(m.log.Entries()[0].context, "");  // the engine's log, not the machine's
  // Object 1 has a partner in the list of positions, yet it stays at the origin: the lengths are
  // checked before anything is placed.
  EXPECT_EQ(a.gameObjects[1].Value()->GetTransform().Position(), Vec3f(0.0f));
  EXPECT_FALSE(a.IsFinished());
  EXPECT_FALSE(m.Finished());
}

// ---------------------------------------------------------------------------------------------

TEST(AvoidSelectedPosition, WithoutAReferenceObjectEveryEntryAccepts) {
  ActionScene m({"ok", "taken"});
  auto& a = m.Add<AvoidSelectedPosition>();
  a.position.Constant(Vec3f(1, 2, 3));
  a.successEvent = "ok";
  a.failEvent = "taken";
  m.Frames(1);
  // The second entry offers the same position again and still gets "ok", as there is no list that
  // could remember it.
  m.Reenter();
  m.Frames(1);
  EXPECT_EQ(m.EventsOf(1), (std::vector<std::string>{"ok"}));
  EXPECT_EQ(m.EventsOf(2), (std::vector<std::string>{"ok"}));
}

TEST(AvoidSelectedPosition, TheReferenceObjectsListRefusesAPositionTakenBefore) {
  struct Case {
    bool holder;
    std::vector<Vec3f> candidates;
    std::vector<const char*> events;
  };
  const Case cases[] = {
      {true, {Vec3f(1, 0, 0), Vec3f(2, 0, 0), Vec3f(1, 0, 0)}, {"ok", "ok", "taken"}},
      {false, {Vec3f(1, 0, 0), Vec3f(2, 0, 0)}, {"taken", "taken"}},  // no list: refused
  };
  for (const Case& c : cases) {
    ActionScene m({"ok", "taken"});
    GameObject& reference = m.Object("Board memory");
    // The list of taken positions lives in this component on the reference object, so it lasts
    // from one entry to the next. The second case leaves it out.
    if (c.holder) reference.AddComponent<SelectedPositions>();
    m.Def().AddVariable("candidate", Vec3f(0.0f));
    auto& a = m.Add<AvoidSelectedPosition>();
    a.position.Bind("candidate");
    a.referenceObject.Constant(&reference);
    a.successEvent = "ok";
    a.failEvent = "taken";
    for (std::size_t i = 0; i < c.candidates.size(); ++i) {
      *m.machine.Value<orbitkit::VarKind::Vector3>("candidate") = c.candidates[i];
      // Each candidate gets one entry and one frame, so candidate i is answered in frame i + 1.
      // The variable has to be set before that frame runs.
      m.Frames(1);
      EXPECT_EQ(m.EventsOf(static_cast<std::int64_t>(i) + 1),
                (std::vector<std::string>{c.events[i]}));
      m.Reenter();
    }
    if (c.holder) {
      // Three candidates leave two positions: the refused one isn't added a second time.
      EXPECT_EQ(reference.GetComponent<SelectedPositions>()->positions.size(), 2u);
    }
  }
}

// ---------------------------------------------------------------------------------------------

TEST(GetPositionAndSendEvent, SendsTheXEventThenTheYEventOnEveryTick) {
  ActionScene m({"-x", "+x", "0x", "-y", "+y", "0y"});
  auto& a = m.Add<GetPositionAndSendEvent>();
  // x = 0 and y = -2 give the neutral and the minus event; z = 5 has no event and must not add
  // one.
  a.gameObject.Constant(&m.Object("Marker", "Untagged", Vec3f(0, -2, 5)));
  a.minusXEvent = "-x";
  a.plusXEvent = "+x";
  a.neutralXEvent = "0x";
  a.minusYEvent = "-y";
  a.plusYEvent = "+y";
  a.neutralYEvent = "0y";
  m.Frames(3);
  EXPECT_EQ(m.EventsOf(1), std::vector<std::string>{});  // nothing on entry
  EXPECT_EQ(m.EventsOf(2), (std::vector<std::string>{"0x", "-y"}));
  EXPECT_EQ(m.EventsOf(3), (std::vector<std::string>{"0x", "-y"}));
  a.gameObject.Value()->GetTransform().Position(Vec3f(3, 4, 0));
  m.Frames(1);
  EXPECT_EQ(m.EventsOf(4), (std::vector<std::string>{"+x", "+y"}));
  const float nan = std::nanf("");
  // Comparisons of NaN with 0 by < and > are both false, so neither sign applies.
  a.gameObject.Value()->GetTransform().Position(Vec3f(nan, nan, nan));
  m.Frames(1);
  EXPECT_EQ(m.EventsOf(5), (std::vector<std::string>{"0x", "0y"}));  // not a number: neutral
}

TEST(GetPositionAndSendEvent, ANoneObjectIsReportedOncePerEntryAndSendsNothing) {
  ActionScene m({"e"});
  auto& a = m.Add<GetPositionAndSendEvent>();
  a.gameObject.Constant(nullptr);
  // All six events share one name that the machine knows, so an event sent for either axis would
  // show up in the frames checked below.
  a.minusXEvent = a.plusXEvent = a.neutralXEvent = "e";
  a.minusYEvent = a.plusYEvent = a.neutralYEvent = "e";
  m.Frames(3);
  m.Reenter();
  m.Frames(2);
  EXPECT_EQ(m.Errors("The GameObject to read the position of is none."), 2);
  EXPECT_EQ(m.log.Entries()[0].context, "Board > Rules > S > 0 GetPositionAndSendEvent");
  for (int frame = 1; frame <= 5; ++frame)
    EXPECT_TRUE(m.EventsOf(frame).empty());
}

}  // namespace
