#pragma once
// Where interface elements sit on the screen: canvases, and the rectangle of each element.
//
// A Canvas on an object makes that object's subtree an interface drawn over the scene (the
// player draws the active canvases in order of sortOrder, then scene order). Inside it, every
// object with a RectTransform has a rectangle placed in its parent's rectangle (the nearest
// ancestor with a RectTransform below the canvas, or the canvas, which covers the screen):
//   anchor  the point of the parent's rectangle it hangs from, 0..1 from its bottom-left corner
//   pivot   the point of its own rectangle that sits there, 0..1 from its bottom-left corner
//   offset  a shift of the pivot from the anchor point, in reference pixels (x right, y up)
//   size    its width and height in reference pixels
// Reference pixels are those of the canvas's reference resolution (1280 x 720 by default); on a
// screen of another size they are scaled by the smaller of the two ratios (screen width over
// reference width, screen height over reference height), so that the reference screen always
// fits. Rectangles in screen pixels are measured from the bottom-left corner (as the mouse is:
// see platform/render/screen.hpp). Data only: the player draws.

#include <cstdint>

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class Canvas;

struct UiRect {
  Vec2f min{0.0f};
  Vec2f max{0.0f};
  Vec2f Size() const { return max - min; }
  Vec2f Center() const { return (min + max) * 0.5f; }
  // Inclusive of the edges.
  bool Contains(Vec2f p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

class Canvas final : public Component {
 public:
  Vec2f ReferenceResolution() const { return referenceResolution_; }
  // Sizes below 1 pixel are taken as 1.
  void ReferenceResolution(Vec2f pixels) { referenceResolution_ = pixels; }
  std::int32_t SortOrder() const { return sortOrder_; }
  void SortOrder(std::int32_t order) { sortOrder_ = order; }
  // Screen pixels per reference pixel on a screen of `screen` pixels.
  float ScaleFor(Vec2f screen) const;

  static void Describe(TypeBuilder<Canvas>& t);

 private:
  Vec2f referenceResolution_{1280.0f, 720.0f};
  std::int32_t sortOrder_ = 0;
};

class RectTransform final : public Component {
 public:
  Vec2f Anchor() const { return anchor_; }
  void Anchor(Vec2f anchor) { anchor_ = anchor; }
  Vec2f Pivot() const { return pivot_; }
  void Pivot(Vec2f pivot) { pivot_ = pivot; }
  Vec2f Offset() const { return offset_; }
  void Offset(Vec2f offset) { offset_ = offset; }
  Vec2f Size() const { return size_; }
  void Size(Vec2f size) { size_ = size; }

  // The nearest canvas on this object or an ancestor, or none (then nothing draws it).
  Ref<Canvas> GetCanvas() const;
  // The rectangle in screen pixels on a screen of `screen` pixels.
  UiRect ScreenRect(Vec2f screen) const;
  // The rectangle placed in a parent rectangle (any units, reference pixels scaled by `scale`).
  UiRect PlaceIn(const UiRect& parent, float scale) const;

  static void Describe(TypeBuilder<RectTransform>& t);

 private:
  Vec2f anchor_{0.5f, 0.5f};
  Vec2f pivot_{0.5f, 0.5f};
  Vec2f offset_{0.0f};
  Vec2f size_{100.0f, 100.0f};
};

}  // namespace orbitkit
