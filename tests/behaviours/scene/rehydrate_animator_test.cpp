// RehydrateAnimator through real deactivations and activations of its object: the animator
// starts over at each enable, and the behaviour puts back its states and parameters.
#include <gtest/gtest.h>

#include "behaviours/scene/behaviour_scene.hpp"
#include "behaviours/scene/rehydrate_animator.hpp"

namespace orbitkit {
namespace {

using Type = AnimatorControllerParameterType;

class RehydrateTest : public testing::BehaviourTest {
 protected:
  RehydrateTest() {
    controller.Parameters() = {{"Charge", Type::Float, 0.5f, 0, false},
                               {"Cycles", Type::Int, 0, 1, false},
                               {"Lit", Type::Bool, 0, 0, false},
                               {"Flash", Type::Trigger, 0, 0, false},
                               {"Pulse", Type::Trigger, 0, 0, false}};
    AnimatorControllerLayer base;
    base.states = {{"Idle", 1.0f, true, 1.0f, {}}, {"Spin", 2.0f, true, 1.0f, {}}};
    AnimatorControllerLayer glow;
    glow.name = "Glow";
    glow.states = {{"Dim", 4.0f, true, 1.0f, {}}, {"Bright", 4.0f, true, 1.0f, {}}};
    controller.Layers() = {base, glow};
  }
  Animator& Beacon(bool rehydrate) {
    GameObject& o = Object("beacon");
    if (rehydrate) o.AddComponent<RehydrateAnimator>();  // brings its animator first
    const Ref<Animator> added = o.GetComponent<Animator>();
    Animator& a = added ? *added : o.AddComponent<Animator>();
    a.Controller(&controller);
    return a;
  }
  // Plays, sets parameters and lets the layers run, then switches the object off and on.
  void RunThenToggle(Animator& a) {
    a.Play("Spin", 0, 0.25f);
    a.Play("Bright", 1, 0.5f);
    a.SetFloat("Charge", 2.5f);
    a.SetInteger("Cycles", 4);
    a.SetBool("Lit", true);
    a.SetTrigger("Flash");
    Frames(10);  // 0.2 s: Spin to 0.35, Bright to 0.55
    a.GetGameObject().SetActive(false);
    Frames(3);
    a.GetGameObject().SetActive(true);
  }

  AnimatorController controller;
};

TEST_F(RehydrateTest, StatesAndParametersSurviveTheObjectSwitchedOffAndOn) {
  Animator& a = Beacon(true);
  RunThenToggle(a);
  const AnimatorStateInfo base = a.GetCurrentAnimatorStateInfo(0);
  const AnimatorStateInfo glow = a.GetCurrentAnimatorStateInfo(1);
  EXPECT_TRUE(base.IsName("Spin"));
  EXPECT_NEAR(base.normalizedTime, 0.35f, 1e-5f);
  EXPECT_TRUE(glow.IsName("Bright"));
  EXPECT_NEAR(glow.normalizedTime, 0.55f, 1e-5f);
  EXPECT_EQ(a.GetFloat("Charge"), 2.5f);
  EXPECT_EQ(a.GetInteger("Cycles"), 4);
  EXPECT_TRUE(a.GetBool("Lit"));
  EXPECT_TRUE(a.GetBool("Flash"));   // set at the disable: set again
  EXPECT_FALSE(a.GetBool("Pulse"));  // not set: stays unset
  const auto& r = *a.GetGameObject().GetComponent<RehydrateAnimator>();
  EXPECT_TRUE(r.SavedStates().empty());  // forgotten once put back
  EXPECT_TRUE(r.SavedParameters().empty());
  // And it goes on from there.
  Frames(5);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
}

TEST_F(RehydrateTest, WithoutItTheAnimatorStartsOver) {
  Animator& a = Beacon(false);
  RunThenToggle(a);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_EQ(a.GetFloat("Charge"), 0.5f);
  EXPECT_FALSE(a.GetBool("Flash"));
}

TEST_F(RehydrateTest, BeforeItsFirstFrameItHasNoAnimatorAndSavesNothing) {
  Animator& a = Beacon(true);
  const auto& r = *a.GetGameObject().GetComponent<RehydrateAnimator>();
  a.SetFloat("Charge", 7);
  a.GetGameObject().SetActive(false);  // no first frame yet
  EXPECT_TRUE(r.SavedParameters().empty());
  a.GetGameObject().SetActive(true);
  EXPECT_EQ(a.GetFloat("Charge"), 0.5f);
  // Switching the behaviour alone off and on puts back what its disable saw.
  Frames(1);
  a.SetFloat("Charge", 3);
  a.GetGameObject().GetComponent<RehydrateAnimator>()->Enabled(false);
  EXPECT_EQ(r.SavedParameters().size(), 5u);
  EXPECT_EQ(r.SavedStates().size(), 2u);
  a.SetFloat("Charge", 9);
  a.GetGameObject().GetComponent<RehydrateAnimator>()->Enabled(true);
  EXPECT_EQ(a.GetFloat("Charge"), 3.0f);
}

}  // namespace
}  // namespace orbitkit
