// The scene controllers, the interface bindings and the notification examples.
#include <gtest/gtest.h>

#include "demo/gravity/scene_settings.hpp"
#include "demo/gravity/ui_bindings.hpp"
#include "demo/kit_scene.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/io/registry.hpp"
#include "platform/io/scene_manager.hpp"
#include "platform/ui/graphics.hpp"

namespace orbitkit::testing {
namespace {

using Vrellmoor::SceneSettings;

class SceneSettingsTest : public KitTest {};

TEST_F(SceneSettingsTest, WithoutAControllerThereIsNoInstanceAndNoLineText) {
  // The binding sits on the same object as the Text it writes. "unset" is a marker: any write by
  // the binding would replace it, so finding it unchanged proves that nothing was written.
  Text& text = Add<Text>("lines");
  text.SetText("unset");
  text.GetGameObject().AddComponent<Vrellmoor::UI_Vrell_Toggle_Text>();
  Frames();
  EXPECT_FALSE(SceneSettings::Instance());
  EXPECT_EQ(text.GetText(), "unset");
  // A controller on an object named otherwise is found, but the text waits for "SceneSettings".
  Add<SceneSettings>("controller");
  Frames();
  EXPECT_TRUE(SceneSettings::Instance());
  EXPECT_EQ(text.GetText(), "unset");
}

TEST_F(SceneSettingsTest, TSetsTheLinesOfEvery3DAnd2DFieldAlike) {
  Add<SceneSettings>("SceneSettings");
  Text& text = Add<Text>("lines");
  text.GetGameObject().AddComponent<Vrellmoor::UI_Vrell_Toggle_Text>();
  auto& a = Add<Vrellmoor::Vrell>("a");
  auto& b = Add<Vrellmoor::Vrell>("b");
  auto& c = Add<Vrellmoor::Vrell2D>("c");
  // The field b is preset to on while the scene's own state is still off. The first T must
  // therefore give all three fields one common value; flipping each field by itself would turn b
  // off and fail the check below.
  b._drawGravityProperties().DrawGravityForce(true);
  b.Enabled(false);  // switched off fields are reached too
  Frames();
  EXPECT_EQ(text.GetText(), "Off");
  Tap(KeyId::T);
  for (const bool on : {a._drawGravityProperties().DrawGravityForce(),
                        b._drawGravityProperties().DrawGravityForce(),
                        c._drawGravityProperties().DrawGravityForce()})
    EXPECT_TRUE(on);
  // The fields are checked straight after the tap, but the label gets one more frame, so the test
  // does not depend on whether the label or the controller updates first within a frame.
  Frames();
  EXPECT_EQ(text.GetText(), "On");
  Tap(KeyId::T);
  EXPECT_FALSE(b._drawGravityProperties().DrawGravityForce());
  EXPECT_FALSE(c._drawGravityProperties().DrawGravityForce());
}

TEST_F(SceneSettingsTest, HomeHidesTheCanvasAndShowsItAgain) {
  SceneSettings& settings = Add<SceneSettings>("SceneSettings");
  GameObject& canvas = Object("canvas");
  settings.GUICanvas(canvas);
  Tap(KeyId::Home);
  EXPECT_FALSE(canvas.ActiveSelf());
  // The flag follows the canvas: it is false after the first Home, so it must have started as
  // true.
  EXPECT_FALSE(settings.ToggleGUI());
  Tap(KeyId::Home);
  EXPECT_TRUE(canvas.ActiveSelf());
}

TEST_F(SceneSettingsTest, GoBackQuitsInTheMainMenuAndLeadsThereFromElsewhere) {
  // Types and folder are set up before GoBack, because the menu scene it leads to is read from the
  // source tree.
  RegisterAllTypes();
  engine.Service<SceneManager>().ScenesFolder(ORBITKIT_SOURCE_DIR "/scenes");
  Add<Vrellmoor::DemoManager>("manager").GoBack();
  Frames();
  EXPECT_EQ(engine.ActiveScene().Name(), "_MainMenu");
  EXPECT_FALSE(engine.QuitRequested());
  ASSERT_TRUE(Vrellmoor::DemoManager::Instance());
  // Going through Instance() again, not a kept reference, avoids assuming that the first manager
  // outlived the scene change.
  Vrellmoor::DemoManager::Instance()->GoBack();
  Frames();
  EXPECT_TRUE(engine.QuitRequested());
}

TEST(SliderLabelTest, RoundsHalvesToEvenAndShowsWholeNumbers) {
  // The ties tell the rounding rule apart: 0.5 and 2.5 go down to 0 and 2, 1.5 and 3.5 go up to 2
  // and 4. Rounding -0.4 must not leave a minus sign before the zero, and 1e7 switches to exponent
  // form.
  const std::pair<float, const char*> cases[] = {{0.5f, "0"},   {1.5f, "2"},   {2.5f, "2"},
                                                 {3.5f, "4"},   {-2.5f, "-2"}, {-0.4f, "0"},
                                                 {45.0f, "45"}, {29.6f, "30"}, {1e7f, "1e+07"}};
  for (const auto& [value, label] : cases)
    EXPECT_EQ(Vrellmoor::SliderLabel(value), label) << value;
}

// --- The notification examples ----------------------------------------------------------------

class NotificationTest : public KitTest {
 protected:
  NotificationTest() {
    GameObject& o = Object("body");
    o.AddComponent<SphereCollider>();
    o.AddComponent<Rigidbody>().UseGravity(false);
    messages = &o.AddComponent<Vrellmoor::SendMessageExample>();
    events = &o.AddComponent<Vrellmoor::EventExample>();
    // It lies 1.80 from both fields, (±1, 0, 0) against (0, 0, 1.5), which is within even half of
    // their size of 4.
    GameObject& other = Object("other body", Vec3f(0, 0, 1.5f));  // pushed too, not counted
    other.AddComponent<SphereCollider>();
    other.AddComponent<Rigidbody>().UseGravity(false);
  }
  // The weak force keeps the bodies from being carried far during the few frames counted.
  Vrellmoor::Vrell& Field(const std::string& name, const Vec3f& at) {
    auto& f = Add<Vrellmoor::Vrell>(name, at);
    f.Size(4);
    f.ForcePower(0.1f);
    f._eventProperties().EnableSendMessage(true);
    return f;
  }
  // Both are filled by the constructor, which runs anew for each test; the components belong to
  // their object, not to the fixture.
  Vrellmoor::SendMessageExample* messages = nullptr;
  Vrellmoor::EventExample* events = nullptr;
};

TEST_F(NotificationTest, MessagesCountOnlyTheComparedFieldAndEventsCountEveryField) {
  messages->CompareVrell(Field("compared", Vec3f(1, 0, 0)));
  Field("another", Vec3f(-1, 0, 0));
  Text& messageText = Add<Text>("message text");
  Text& eventText = Add<Text>("event text");
  messages->TextField(messageText);
  events->TextField(eventText);
  // Five frames with one notification per field and frame give 5 messages from the compared field
  // and 5 x 2 = 10 events. Counting the other body as well would double the events to 20.
  Frames(5);
  EXPECT_EQ(messageText.GetText(), "SendMessage: 5");
  EXPECT_EQ(eventText.GetText(), "Event: 10");
  // A 2D field's message does not reach a receiver of 3D fields.
  auto& flat = Add<Vrellmoor::Vrell2D>("flat");
  // The message is sent by hand and no frame runs before the check, so a counter above 5 could
  // come from this call alone.
  messages->GetGameObject().SendMessage("OnApplyVrell", Ref<orbitkit::Object>(flat));
  EXPECT_EQ(messages->Counter(), 5);
}

}  // namespace
}  // namespace orbitkit::testing
