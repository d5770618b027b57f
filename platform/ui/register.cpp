/*
 * Registers the canvas, layout, graphic and control types so that scene files can use them; the
 * abstract Selectable is described only as their base.
 */
#include "platform/ui/register.hpp"

#include "platform/ui/dropdown.hpp"
#include "platform/ui/graphics.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"

namespace orbitkit {

void RegisterUiTypes() {
  RegisterType<Canvas>();
  RegisterType<RectTransform>();
  RegisterType<Text>();
  RegisterType<Image>();
  RegisterType<Panel>();
  RegisterType<Button>();
  RegisterType<Slider>();
  RegisterType<Toggle>();
  RegisterType<Dropdown>();
}

}  // namespace orbitkit
