/*
 * Computes where interface elements lie on the screen. ScreenRect finds the canvas, takes its
 * scale and recurses up through the enclosing rectangles, while PlaceIn does the arithmetic for a
 * single level.
 */
#include "platform/ui/rect_transform.hpp"

#include <algorithm>

#include "platform/scene/game_object.hpp"

namespace orbitkit {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
  t.Name("Canvas");
  t.Field("referenceResolution", &Canvas::referenceResolution_);
  t.Field("sortOrder", &Canvas::sortOrder_);
}

float Canvas::ScaleFor(Vec2f screen) const {
  // The floor of 1 keeps the divisions below from dividing by zero. A 1920 x 1440 screen with a
  // 1280 x 720 reference gives min(1.5, 2) = 1.5.
  const float w = std::max(referenceResolution_.x, 1.0f);
  const float h = std::max(referenceResolution_.y, 1.0f);
  return std::min(screen.x / w, screen.y / h);
}

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Name("RectTransform");
  t.Field("anchor", &RectTransform::anchor_);
  t.Field("pivot", &RectTransform::pivot_);
  t.Field("offset", &RectTransform::offset_);
  t.Field("size", &RectTransform::size_);
}

Ref<Canvas> RectTransform::GetCanvas() const {
  return GetGameObject().GetComponentInParent<Canvas>(true);
}

UiRect RectTransform::PlaceIn(const UiRect& parent, float scale) const {
  const Vec2f anchorPoint = parent.min + anchor_ * parent.Size();
  const Vec2f size = size_ * scale;
  // With a parent from (0, 0) to (1280, 720), scale 1 and default fields, the anchor point is
  // (640, 360) and min is (590, 310).
  const Vec2f min = anchorPoint + offset_ * scale - pivot_ * size;
  return {min, min + size};
}

UiRect RectTransform::ScreenRect(Vec2f screen) const {
  const Ref<Canvas> canvas = GetCanvas();
  const UiRect whole{Vec2f(0.0f), screen};
  // Without a canvas the ancestors' rectangles are ignored and reference pixels count as screen
  // pixels.
  if (!canvas) return PlaceIn(whole, 1.0f);
  const float scale = canvas->ScaleFor(screen);
  // The canvas's object covers the screen; the rectangles below it nest.
  const Transform& top = canvas->GetTransform();
  if (&GetTransform() == &top) return whole;
  const RectTransform* parent = nullptr;
  for (const Transform* t = GetTransform().Parent(); t != nullptr && parent == nullptr;
       t = t->Parent()) {
    // Stopping here leaves parent null, so an element directly below the canvas is placed in the
    // whole screen. Ancestors without a RectTransform are passed over.
    if (t == &top) break;
    parent = t->GetGameObject().GetComponent<RectTransform>().Get();
  }
  return PlaceIn(parent != nullptr ? parent->ScreenRect(screen) : whole, scale);
}

}  // namespace orbitkit
