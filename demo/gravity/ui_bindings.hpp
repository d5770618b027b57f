#pragma once
// Small interface components of the gravity demonstrations, and the two examples of listening to
// what a gravity field does.
//
// UI_Vrell_Toggle_Text: from its first frame, in a scene with an object named "SceneSettings",
// writes "On" or "Off" into the text on its own object every frame, as the scene settings' line
// display flag says; in a scene without that object it never writes.
//
// UI_Slider_Text_Bind: writes the slider's value into the text on its own object every frame,
// rounded to a whole number with halves to the even neighbour (2.5 gives "2", 3.5 "4") and
// written without a decimal point ("2", not "2.0"; never "-0").
//
// AlignDirectionExample: four operations for interface buttons, each writing one direction (Up,
// Down, Left, Right) into `vrell_AlignToForce`.
//
// SendMessageExample (on a body's object): receives the message "OnApplyVrell" that a field
// sends to each body it pushed (fields with `enableSendMessage`); counts only those from
// `compareVrell` and shows "SendMessage: <count>". A 2D field's message does not reach it.
//
// EventExample (on a body's object): listens to every 3D field's OnApplyVrellEvent from wake to
// destroy; counts the pushes of its own object's rigid body (found at the first frame) by any
// field and shows "Event: <count>".
//
// Texts that are missing are skipped with one error.

#include <cstdint>
#include <string>

#include "demo/kit_log.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell_align_to_force.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"
#include "platform/ui/graphics.hpp"
#include "platform/ui/selectable.hpp"

namespace Vrellmoor {

// A slider's value as UI_Slider_Text_Bind shows it.
std::string SliderLabel(float value);

class UI_Vrell_Toggle_Text final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<UI_Vrell_Toggle_Text>& t) {
    t.Name("UI_Vrell_Toggle_Text");
  }
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  orbitkit::Ref<orbitkit::Text> text;
};

class UI_Slider_Text_Bind final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<UI_Slider_Text_Bind>& t);

  orbitkit::Ref<orbitkit::Slider> Slider() const { return slider; }
  void Slider(orbitkit::Ref<orbitkit::Slider> value) { slider = value; }

  void OnFirstFrame() override { textLabel = GetComponent<orbitkit::Text>(); }
  void OnFrame() override;

 private:
  orbitkit::Ref<orbitkit::Slider> slider;
  orbitkit::Ref<orbitkit::Text> textLabel;  // run-time state
  orbitkit::demo::MissingPieces missing;
};

class AlignDirectionExample final : public orbitkit::Behaviour {
 public:
  using AlignDirection = Vrell_AlignToForce::AlignDirection;
  static void Describe(orbitkit::TypeBuilder<AlignDirectionExample>& t);

  orbitkit::Ref<Vrell_AlignToForce> AlignToForce() const { return vrell_AlignToForce; }
  void AlignToForce(orbitkit::Ref<Vrell_AlignToForce> value) { vrell_AlignToForce = value; }

  void SetVrellAlignmentDown() { Set(AlignDirection::Down); }
  void SetVrellAlignmentUp() { Set(AlignDirection::Up); }
  void SetVrellAlignmentLeft() { Set(AlignDirection::Left); }
  void SetVrellAlignmentRight() { Set(AlignDirection::Right); }

 private:
  void Set(AlignDirection direction);

  orbitkit::Ref<Vrell_AlignToForce> vrell_AlignToForce;
  orbitkit::demo::MissingPieces missing;
};

class SendMessageExample final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<SendMessageExample>& t);

  orbitkit::Ref<Vrell> CompareVrell() const { return compareVrell; }
  void CompareVrell(orbitkit::Ref<Vrell> value) { compareVrell = value; }
  orbitkit::Ref<orbitkit::Text> TextField() const { return textField; }
  void TextField(orbitkit::Ref<orbitkit::Text> value) { textField = value; }
  std::int32_t Counter() const { return sendmessageCounter; }
  void OnApplyVrell(Vrell& vrell);

 private:
  orbitkit::Ref<Vrell> compareVrell;
  orbitkit::Ref<orbitkit::Text> textField;
  std::int32_t sendmessageCounter = 0;  // run-time state
  orbitkit::demo::MissingPieces missing;
};

class EventExample final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<EventExample>& t);

  orbitkit::Ref<orbitkit::Text> TextField() const { return textField; }
  void TextField(orbitkit::Ref<orbitkit::Text> value) { textField = value; }
  std::int32_t Counter() const { return eventCounter; }

  void OnWake() override;
  void OnDestroy() override;
  void OnFirstFrame() override { rigid = GetComponent<orbitkit::Rigidbody>(); }

 private:
  void Vrell_OnApplyVrellEvent(Vrell& vrell, orbitkit::Rigidbody& body, orbitkit::Collider& coll);

  orbitkit::Ref<orbitkit::Text> textField;
  // Run-time state.
  std::int32_t eventCounter = 0;
  orbitkit::Ref<orbitkit::Rigidbody> rigid;
  orbitkit::demo::MissingPieces missing;
};

}  // namespace Vrellmoor
