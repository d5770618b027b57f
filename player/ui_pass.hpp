#pragma once
// The scene's interface, built into the current ImGui frame: every active, enabled canvas, in
// order of sortOrder and then scene order, in one full-screen window without a background.
// Within a canvas, objects depth-first (an inactive object hides its subtree), each object's
// enabled components in order:
//   Image, Panel  a rectangle filled with its colour
//   Text          its runs wrapped and aligned in its rectangle, bold runs in the bold font
//   Button        an invisible button over its rectangle (shaded lighter while the pointer is
//                 over it, darker while held); a click calls Button::Click
//   Slider        ImGui's slider across its rectangle; a change calls Slider::SetValue
//   Toggle        a check box at the left of its rectangle; a change calls Toggle::SetIsOn
//   Dropdown      a combo box across its rectangle; a choice calls Dropdown::SetValue
// The controls' lists therefore run at the start of the next frame's frame moments (see
// platform/ui/selectable.hpp), never while the picture is drawn.

#include "player/overlay.hpp"

namespace orbitkit {
class Engine;
class Scene;
}  // namespace orbitkit

namespace orbitkit::player {

class UiContext;

// What the interface wants this frame: the mouse (the pointer is over a control, a control is
// held or a list is open) and the keyboard (a control takes typing).
struct UiCapture {
  bool mouse = false;
  bool keyboard = false;
};

UiCapture DrawInterface(Scene& scene, const UiContext& ui, int width, int height);

// One interface frame on a `width` x `height` screen: the interface, the overlay (when given)
// and the locked cursor; then the input service is told what the interface captured.
void RunUiFrame(Engine& engine, UiContext& ui, int width, int height, const OverlayInfo* overlay);

}  // namespace orbitkit::player
