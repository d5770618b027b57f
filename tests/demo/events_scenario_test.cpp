// "gravity_events" played: the holder field's message and event reach the orb once per step;
// holding E switches on a second field, whose events count too and whose messages do not.
#include <gtest/gtest.h>

#include "demo/demo_scene.hpp"
#include "platform/ui/graphics.hpp"

namespace orbitkit::testing {
namespace {

class EventsScenario : public DemoScene {
 protected:
  void SetUp() override { Load("gravity_events"); }
  int Count(const std::string& text, const std::string& prefix) {
    EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
    return std::stoi(text.substr(prefix.size()));
  }
  int Messages() { return Count(Get<Text>("HUD/Counters/SendMessage").GetText(), "SendMessage: "); }
  int Events() { return Count(Get<Text>("HUD/Counters/Event").GetText(), "Event: "); }
};

TEST_F(EventsScenario, OneFieldCountsOncePerStepAndASecondFieldOnlyAddsEvents) {
  Frames(40);  // 40 steps of 0.02 s
  EXPECT_EQ(Messages(), 40);
  EXPECT_EQ(Events(), 40);
  input.PressKey(KeyId::E);
  Frames(20);
  EXPECT_TRUE(Find("Second Field").ActiveSelf());
  EXPECT_EQ(Messages(), 60);
  EXPECT_GT(Events(), 60 + 10);
  input.ReleaseKey(KeyId::E);
  Frames(2);
  EXPECT_FALSE(Find("Second Field").ActiveSelf());
  const int events = Events();
  Frames(10);
  EXPECT_EQ(Events(), events + 10);
}

}  // namespace
}  // namespace orbitkit::testing
