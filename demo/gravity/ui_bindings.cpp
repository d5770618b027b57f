/*
 * Carries values between the gravity demo's scene and its interface: labels are rewritten every
 * frame from a flag or a slider, buttons write a direction into a field's alignment, and two
 * counters react to pushes. The counters get there by different ways: one is called by message and
 * filters by field, the other subscribes to an event shared by the 3D fields and filters by body.
 */
#include "demo/gravity/ui_bindings.hpp"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "demo/gravity/scene_settings.hpp"
#include "platform/scene/scene.hpp"

namespace Vrellmoor {

std::string SliderLabel(float value) {
  // Halves to even is the default rounding mode; adding 0 turns a negative zero into zero.
  const float rounded = std::nearbyint(value) + 0.0f;
  char text[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float: 2
  // gives "2", but 100000 gives "1e+05", which is shorter than its plain digits.
  const auto result = std::to_chars(text, text + sizeof text, rounded);
  // to_chars adds no terminating zero, so the end of the text has to come from result.ptr.
  return std::string(text, result.ptr);
}

// --- UI_Vrell_Toggle_Text -----------------------------------------------------------------------

void UI_Vrell_Toggle_Text::OnFirstFrame() {
  // Looked for once: without the object `text` stays empty and OnFrame returns at once, even if
  // such an object appears later.
  if (GetScene().Find("SceneSettings")) text = GetComponent<orbitkit::Text>();
}

void UI_Vrell_Toggle_Text::OnFrame() {
  if (!text) return;
  // Asked for anew each frame, so a replaced controller is picked up; while there is none, the
  // label keeps its last word.
  if (const orbitkit::Ref<SceneSettings> settings = SceneSettings::Instance())
    text->SetText(settings->ToggleVrell() ? "On" : "Off");
}

// --- UI_Slider_Text_Bind ------------------------------------------------------------------------

void UI_Slider_Text_Bind::Describe(orbitkit::TypeBuilder<UI_Slider_Text_Bind>& t) {
  t.Name("UI_Slider_Text_Bind");
  t.Field("slider", &UI_Slider_Text_Bind::slider);
  t.Setter("Slider", &UI_Slider_Text_Bind::slider);
}

void UI_Slider_Text_Bind::OnFrame() {
  // Checked every frame, so a slider set later through the setter starts working without a
  // restart.
  if (!slider || !textLabel) {
    missing.Report(*this, "needs a slider and a text on its object");
    return;
  }
  textLabel->SetText(SliderLabel(slider->GetValue()));
}

// --- AlignDirectionExample ----------------------------------------------------------------------

void AlignDirectionExample::Describe(orbitkit::TypeBuilder<AlignDirectionExample>& t) {
  t.Name("AlignDirectionExample");
  t.Field("vrell_AlignToForce", &AlignDirectionExample::vrell_AlignToForce);
  t.Operation("SetVrellAlignmentDown", &AlignDirectionExample::SetVrellAlignmentDown);
  t.Operation("SetVrellAlignmentUp", &AlignDirectionExample::SetVrellAlignmentUp);
  t.Operation("SetVrellAlignmentLeft", &AlignDirectionExample::SetVrellAlignmentLeft);
  t.Operation("SetVrellAlignmentRight", &AlignDirectionExample::SetVrellAlignmentRight);
}

void AlignDirectionExample::Set(AlignDirection direction) {
  if (vrell_AlignToForce)
    vrell_AlignToForce->_alignDirection(direction);
  else
    missing.Report(*this, "no vrell_AlignToForce");
}

// --- SendMessageExample -------------------------------------------------------------------------

void SendMessageExample::Describe(orbitkit::TypeBuilder<SendMessageExample>& t) {
  t.Name("SendMessageExample");
  t.Field("compareVrell", &SendMessageExample::compareVrell);
  t.Field("textField", &SendMessageExample::textField);
  t.Operation("OnApplyVrell", &SendMessageExample::OnApplyVrell);
}

void SendMessageExample::OnApplyVrell(Vrell& vrell) {
  // Compares identity, so another field with equal settings doesn't count, and with no
  // `compareVrell` set nothing does.
  if (&vrell != compareVrell.Get()) return;
  // Counted before the text is looked at, so Counter() stays right without a label.
  ++sendmessageCounter;
  if (textField)
    textField->SetText(fmt::format("SendMessage: {}", sendmessageCounter));
  else
    missing.Report(*this, "no textField");
}

// --- EventExample -------------------------------------------------------------------------------

void EventExample::Describe(orbitkit::TypeBuilder<EventExample>& t) {
  t.Name("EventExample");
  t.Field("textField", &EventExample::textField);
}

void EventExample::OnWake() {
  Vrell::OnApplyVrellEvent.Subscribe<&EventExample::Vrell_OnApplyVrellEvent>(*this);
}

void EventExample::OnDestroy() {
  // The event belongs to the Vrell class, not to one field, and can outlast this component;
  // staying subscribed would leave it calling a destroyed object.
  Vrell::OnApplyVrellEvent.Unsubscribe<&EventExample::Vrell_OnApplyVrellEvent>(*this);
}

void EventExample::Vrell_OnApplyVrellEvent(Vrell& /*vrell*/, orbitkit::Rigidbody& body,
                                           orbitkit::Collider& /*coll*/) {
  // `rigid` is empty until the first frame, so pushes that arrive between wake and then are not
  // counted.
  if (&body != rigid.Get()) return;
  ++eventCounter;
  if (textField)
    textField->SetText(fmt::format("Event: {}", eventCounter));
  else
    missing.Report(*this, "no textField");
}

}  // namespace Vrellmoor
