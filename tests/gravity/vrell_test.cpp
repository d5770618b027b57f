// The field component: its defaults, its on/off switch and its notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gravity/field_scene.hpp"
#include "platform/scene/log.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::ForceApplyMode;
using orbitkit::Rigidbody;
using testing::ExpectNear;

// Receives the field's message by name and notes what it saw.
class ApplyReceiver : public orbitkit::Behaviour {
 public:
  // Static, so the test can reach it without having the component. It points at a vector local to
  // one test and must be null again before that vector goes away; while it is null only heard is
  // filled.
  static inline std::vector<std::string>* journal = nullptr;
  std::vector<Ref<Vrell>> heard;
  void OnApplyVrell(Vrell& vrell) {
    heard.emplace_back(&vrell);
    if (journal != nullptr) journal->push_back("message " + vrell.GetGameObject().Name());
  }
  static void Describe(orbitkit::TypeBuilder<ApplyReceiver>& t) {
    t.Name("Test.ApplyReceiver");
    // The message is found by the quoted name, which must stay equal to the one the field sends.
    t.Operation("OnApplyVrell", &ApplyReceiver::OnApplyVrell);
  }
};

class VrellTest : public testing::FieldTest {};

// The settings both fields have: field_core_test.cpp.
TEST_F(VrellTest, NewFieldHasItsOwnDefaults) {
  Vrell& v = Field();
  EXPECT_EQ(v._shape(), Vrell::Shape::Sphere);
  EXPECT_EQ(v._forceType(), Vrell::ForceType::ForceAtPosition);
  EXPECT_EQ(v._forceMode(), ForceApplyMode::Force);
  EXPECT_FALSE(v._projectForward());
  EXPECT_EQ(v.CapsuleRadius(), 2.0f);
  EXPECT_EQ(v.BoxSize(), Vec3f(5, 5, 5));
  EXPECT_EQ(v._forceTypeProperties().ExplosionForceUpwardsModifier(), 0.0f);
  EXPECT_EQ(v._forceTypeProperties().TorqueMaxAngularVelocity(), 7.0f);
}

TEST_F(VrellTest, OneEventListHearsEveryFieldWithTheFieldFirst) {
  // The fields stand 20 apart and each ball 1 from its own field, so each body is in reach of one
  // field only and a step gives exactly two calls.
  Vrell& a = Field(Vec3f(0, 0, 0));
  Vrell& b = Field(Vec3f(0, 0, 20));
  a.GetGameObject().Name("a");
  b.GetGameObject().Name("b");
  Rigidbody& nearA = Ball("nearA", Vec3f(1, 0, 0));
  Rigidbody& nearB = Ball("nearB", Vec3f(1, 0, 20));
  struct Heard {
    std::string field, body, collider;
  };
  std::vector<Heard> heard;
  // Only the address is used: it identifies the subscription for Unsubscribe below.
  int key = 0;
  Vrell::OnApplyVrellEvent.Subscribe(&key, [&](Vrell& v, Rigidbody& rigid, Collider& coll) {
    heard.push_back(
        {v.GetGameObject().Name(), rigid.GetGameObject().Name(), coll.GetGameObject().Name()});
  });
  Step();
  // ASSERT, because the lines below index into the list.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].field, "a");
  EXPECT_EQ(heard[0].body, "nearA");
  EXPECT_EQ(heard[0].collider, "nearA");
  EXPECT_EQ(heard[1].field, "b");
  EXPECT_EQ(heard[1].body, "nearB");

  // Switched off per field, and gone once unsubscribed.
  a._eventProperties().EnableEvents(false);
  Step();
  // The two calls of the first step plus one from b; a is silent now.
  EXPECT_EQ(heard.size(), 3u);
  Vrell::OnApplyVrellEvent.Unsubscribe(&key);
  Step();
  EXPECT_EQ(heard.size(), 3u);
  (void)nearA;
  (void)nearB;
}

TEST_F(VrellTest, EachPushIsFollowedByTheEventThenTheMessage) {
  std::vector<std::string> journal;
  ApplyReceiver::journal = &journal;
  Vrell& v = Field();
  v._forceType(Vrell::ForceType::Velocity);  // sets the velocity at once: the push is visible
  v.ForcePower(1.0f);
  v._eventProperties().EnableSendMessage(true);
  Rigidbody& rb = Ball("ball", Vec3f(3, 0, 0));
  ApplyReceiver& receiver = rb.GetGameObject().AddComponent<ApplyReceiver>();
  int key = 0;
  Vrell::OnApplyVrellEvent.Subscribe(&key, [&](Vrell&, Rigidbody& rigid, Collider&) {
    // The velocity is read inside the handler, so a 3 here shows that the push came before the
    // event. The cast drops the fraction.
    journal.push_back("event, velocity x " + std::to_string(static_cast<int>(rigid.Velocity().x)));
  });
  Step();
  // Reset before the checks, since a failing ASSERT leaves the test at once and the vector with
  // it.
  ApplyReceiver::journal = nullptr;
  EXPECT_EQ(journal, (std::vector<std::string>{"event, velocity x 3", "message field"}));
  ASSERT_EQ(receiver.heard.size(), 1u);
  EXPECT_EQ(receiver.heard[0], Ref<Vrell>(v));
}

TEST_F(VrellTest, AMessageWithoutReceiverIsNoError) {
  Vrell& v = Field();
  v._eventProperties().EnableSendMessage(true);
  Rigidbody& rb = Ball("ball", Vec3f(2, 0, 0));
  // Capturing starts after the setup, so an empty list speaks for the step alone.
  orbitkit::LogCapture log;
  Step();
  EXPECT_TRUE(log.Entries().empty());
  // The push itself still happens when nobody takes the message.
  ExpectNear(rb.Velocity(), Vec3f(0.4f, 0, 0));
}

TEST_F(VrellTest, AFailingHandlerEndsTheRestOfTheStep) {
  Vrell& v = Field();
  // Both balls are 1 away from the field, on opposite sides, so both are due a push. The checks
  // hold whichever is reached first.
  Rigidbody& first = Ball("first", Vec3f(1, 0, 0));
  Rigidbody& second = Ball("second", Vec3f(-1, 0, 0));
  int key = 0;
  int calls = 0;
  Vrell::OnApplyVrellEvent.Subscribe(&key, [&](Vrell&, Rigidbody&, Collider&) {
    ++calls;
    throw std::runtime_error("listener failed");
  });
  // Called directly and not through Step, so the exception passes through the field's own code
  // alone on its way here.
  EXPECT_THROW(v.CalculateAndEstimateForce(), std::runtime_error);
  EXPECT_EQ(calls, 1);
  // The step ended before it marked the body being announced; the other was never reached.
  ASSERT_TRUE(v.rigidbodyCollection.has_value());
  EXPECT_TRUE(v.rigidbodyCollection->empty());
  (void)first;
  (void)second;
}

}  // namespace
}  // namespace Vrellmoor
