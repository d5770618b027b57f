// The state-machine runtime on a scripted action: when actions are entered, ticked and exited,
// how events move a machine, the "FINISHED" event, the cascade guard, disabling, and how the
// problems of a machine built in code are reported.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "support/machine_scene.hpp"

namespace orbitkit {
namespace {

using testing::MachineScene;

// An action that journals its moments ("frame name moment") and runs what a test scripts.
class Probe final : public MachineAction {
 public:
  static void Describe(TypeBuilder<Probe>& t) {
    ActionBuilder a(t, "Test.Probe");
    a.Param("go", &Probe::go);
    a.Param("other", &Probe::other);
    a.Param("stray", &Probe::stray);
    a.Param("number", &Probe::number);
  }
  static inline std::vector<std::string>* journal = nullptr;

  void ActionEnter() override { Moment("enter", onEnter); }
  void ActionTick() override { Moment("tick", onTick); }
  void ActionExit() override { Moment("exit", nullptr); }

  void Send(const MachineEventRef& e) { MachineSendEvent(e); }
  void Finish() { ActionFinish(); }

  std::string name = "p";
  std::function<void(Probe&)> onEnter, onTick;
  MachineEventRef go, other, stray;
  NumberVar number;

 private:
  void Moment(const char* moment, const std::function<void(Probe&)>& script) {
    if (journal != nullptr)
      journal->push_back(fmt::format("{} {} {}", Time::Get().FrameCount(), name, moment));
    if (script) script(*this);
  }
};

class StateMachineTest : public ::testing::Test {
 protected:
  StateMachineTest() { Probe::journal = &journal; }
  ~StateMachineTest() override { Probe::journal = nullptr; }

  Probe& AddProbe(MachineState& state, std::string name) {
    Probe& p = state.AddAction<Probe>();
    p.name = std::move(name);
    p.go = "go";
    p.other = "other";
    p.stray = "stray";
    return p;
  }
  // States A and B; "go" leads from A to B; the machine starts in A.
  void TwoStates() {
    m.Def().AddEvent("go").AddEvent("other").AddEvent("stray");
    m.Def().AddState("A").AddTransition("go", "B");
    m.Def().AddState("B");
    m.Def().startState = "A";
  }
  MachineState& State(std::size_t i) { return m.Def().states[i]; }

  MachineScene m;
  std::vector<std::string> journal;
};

TEST_F(StateMachineTest, EntersAtTheFirstPassAndTicksFromTheNextFrame) {
  TwoStates();
  AddProbe(State(0), "a");
  AddProbe(State(0), "b");
  m.Frames(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"1 a enter", "1 b enter", "2 a tick", "2 b tick",
                                               "3 a tick", "3 b tick"}));
  EXPECT_EQ(m.machine.ActiveStateName(), "A");
}

TEST_F(StateMachineTest, MachinesTickAtTimeScaleZero) {
  TwoStates();
  AddProbe(State(0), "a");
  m.engine.GetTime().TimeScale(0.0f);
  m.Frames(3);
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(StateMachineTest, AFinishedActionIsNotTickedUntilItsStateIsEnteredAgain) {
  TwoStates();
  State(0).AddTransition("other", "A");  // a self-transition
  AddProbe(State(0), "a").onTick = [](Probe& p) { p.Finish(); };
  AddProbe(State(0), "b").onTick = [](Probe& p) {
    if (Time::Get().FrameCount() == 4) p.Send(p.other);
  };
  m.Frames(6);
  std::vector<std::string> a;
  for (const std::string& line : journal)
    if (line.find(" a ") != std::string::npos) a.push_back(line);
  EXPECT_EQ(
      a, (std::vector<std::string>{"1 a enter", "2 a tick", "4 a exit", "4 a enter", "5 a tick"}));
}

TEST_F(StateMachineTest, TheFirstEventThatMatchesIsTakenOnceTheCallReturns) {
  TwoStates();
  m.Def().AddState("C");
  State(0).AddTransition("other", "C");
  m.Def().AddVariable("after", false);
  Probe& p = AddProbe(State(0), "a");
  p.number.Bind("missing");  // wrong bindings don't stop the machine
  p.onTick = [](Probe& self) {
    self.Send(self.stray);  // matches nothing in A
    self.Send(self.go);
    self.Send(self.other);
    *self.ActionMachine().Value<VarKind::Bool>("after") = true;
  };
  AddProbe(State(0), "b");
  m.Frames(3);
  EXPECT_EQ(m.machine.ActiveStateName(), "B");
  // B has no actions: it finishes at once, with no transition for it.
  EXPECT_EQ(m.TraceOf(2), (std::vector<std::string>{"A stray", "A go taken", "A other", "enter B",
                                                    "B FINISHED"}));
  EXPECT_TRUE(*m.machine.Value<VarKind::Bool>("after"));  // the call ran to its end
  // The rest of A's pass was skipped; both entered actions exit, in order.
  EXPECT_EQ(std::vector<std::string>(journal.begin() + 2, journal.end()),
            (std::vector<std::string>{"2 a tick", "2 a exit", "2 b exit"}));
}

TEST_F(StateMachineTest, AnEventSentOnEntryMovesOnInTheSamePass) {
  TwoStates();
  AddProbe(State(0), "a").onEnter = [](Probe& p) { p.Send(p.go); };
  AddProbe(State(0), "never");
  AddProbe(State(1), "b");
  m.Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"1 a enter", "1 a exit", "1 b enter", "2 b tick"}));
}

TEST_F(StateMachineTest, FinishedIsRaisedOnceWhenEveryActionHasFinished) {
  TwoStates();
  m.Def().AddState("Empty").AddTransition("FINISHED", "A");
  State(0).AddTransition("FINISHED", "Empty");
  AddProbe(State(0), "a").onTick = [](Probe& p) {
    if (Time::Get().FrameCount() == 3) p.Finish();
  };
  AddProbe(State(0), "b").onEnter = [](Probe& p) { p.Finish(); };
  m.Frames(3);
  // A state without actions finishes at once: back to A in the same pass.
  EXPECT_EQ(m.TraceOf(3), (std::vector<std::string>{"A FINISHED taken", "enter Empty",
                                                    "Empty FINISHED taken", "enter A"}));
  EXPECT_EQ(m.machine.TakenCounts().back(), 2);
  EXPECT_EQ(m.machine.EntryCounts(), (std::vector<int>{2, 0, 1}));
}

TEST_F(StateMachineTest, ACascadeWithoutEndStopsForTheFrameWithOneError) {
  m.Def().AddState("Ping").AddTransition("FINISHED", "Pong");
  m.Def().AddState("Pong").AddTransition("FINISHED", "Ping");
  m.Def().startState = "Ping";
  m.Frames(3);
  EXPECT_EQ(m.Errors("more than 100 transitions in one frame"), 1);
  EXPECT_EQ(m.log.Entries().back().context, "Board > Rules > Ping");
  // The start, 100 moves (the event and the entry each), then the refused event.
  EXPECT_EQ(m.TraceOf(1).size(), 1u + 2u * 100u + 1u);
  EXPECT_EQ(m.TraceOf(1).back(), "Ping FINISHED");
  EXPECT_EQ(m.engine.GetTime().FrameCount(), 3);
}

TEST_F(StateMachineTest, DisablingExitsAndEnablingStartsAgainWithTheVariablesKept) {
  TwoStates();
  m.Def().AddVariable("score", 0.0f);
  AddProbe(State(0), "a").onTick = [](Probe& p) { p.Send(p.go); };
  AddProbe(State(1), "b").onEnter = [](Probe& p) {
    *p.ActionMachine().Value<VarKind::Float>("score") += 1.0f;
  };
  m.Frames(2);
  ASSERT_EQ(m.machine.ActiveStateName(), "B");
  m.machine.Enabled(false);
  EXPECT_EQ(journal.back(), "2 b exit");
  EXPECT_EQ(m.machine.ActiveState(), nullptr);
  m.Frames(2);  // not run while disabled
  m.machine.Enabled(true);
  m.Frames(1);
  EXPECT_EQ(journal.back(), "5 a enter");
  m.owner.SetActive(false);  // an inactive owner is the same as a disabled machine
  m.owner.SetActive(true);
  m.Frames(2);
  EXPECT_EQ(*m.machine.Value<VarKind::Float>("score"), 2.0f);
  EXPECT_EQ(m.machine.EntryCounts(), (std::vector<int>{3, 2}));
}

TEST_F(StateMachineTest, AnActionThatThrowsIsLoggedAndThePassGoesOn) {
  TwoStates();
  AddProbe(State(0), "a").onTick = [](Probe&) { throw std::runtime_error("boom"); };
  AddProbe(State(0), "b");
  m.Frames(2);
  EXPECT_EQ(journal.back(), "2 b tick");
  ASSERT_EQ(m.Errors("ActionTick failed: boom"), 1);
  EXPECT_EQ(m.log.Entries().back().context, "Board > Rules > A > 0 Test.Probe");
}

// A machine built in code is checked when it starts: each problem is logged with where it is,
// and the machine does what it soundly can.
TEST_F(StateMachineTest, ProblemsOfAMachineBuiltInCodeAreLoggedWhereTheyAre) {
  struct Case {
    const char* name;
    std::function<void(MachineDefinition&, Probe&)> spoil;
    const char* message;
    const char* context;
  };
  const Case cases[] = {
      {"missing start", [](MachineDefinition& d, Probe&) { d.startState = "Nowhere"; },
       "no state \"Nowhere\" to start in", "Board > Rules"},
      {"kind", [](MachineDefinition&, Probe& p) { p.number.Bind("label"); },
       "the variable \"label\" holds a string, this parameter a float",
       "Board > Rules > A > 0 Test.Probe > parameter \"number\""},
      {"event", [](MachineDefinition&, Probe& p) { p.stray = "nothing"; },
       "the machine declares no event \"nothing\"",
       "Board > Rules > A > 0 Test.Probe > parameter \"stray\""},
      {"target", [](MachineDefinition& d, Probe&) { d.states[0].AddTransition("other", "Gone"); },
       "no state \"Gone\" to go to", "Board > Rules > A > transition 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineScene scene;
    MachineDefinition& d = scene.Def();
    d.AddEvent("go").AddEvent("other").AddEvent("stray").AddVariable("label", std::string("x"));
    d.AddState("A").AddTransition("go", "A");
    d.startState = "A";
    Probe& p = d.states[0].AddAction<Probe>();
    p.go = "go";
    c.spoil(d, p);
    scene.Frames(2);
    ASSERT_EQ(scene.Errors(), 1);
    EXPECT_EQ(scene.log.Entries()[0].message, c.message);
    EXPECT_EQ(scene.log.Entries()[0].context, c.context);
    EXPECT_EQ(scene.engine.GetTime().FrameCount(), 2);  // the game goes on
  }
}

}  // namespace
}  // namespace orbitkit
