#pragma once
// What interface elements show: texts, images and panels, each in its object's RectTransform
// (required, so adding one adds a RectTransform). Data only: the player draws them, in canvas
// order, objects depth-first, components in order, while their object is active and they are
// enabled.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"
#include "platform/ui/rect_transform.hpp"

namespace orbitkit {

// Where a text sits in its rectangle.
enum class TextAnchor : std::int32_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8
};

constexpr auto EnumEntries(TextAnchor) {
  using A = TextAnchor;
  return std::array{
      EnumEntry<A>{A::UpperLeft, "UpperLeft"},       EnumEntry<A>{A::UpperCenter, "UpperCenter"},
      EnumEntry<A>{A::UpperRight, "UpperRight"},     EnumEntry<A>{A::MiddleLeft, "MiddleLeft"},
      EnumEntry<A>{A::MiddleCenter, "MiddleCenter"}, EnumEntry<A>{A::MiddleRight, "MiddleRight"},
      EnumEntry<A>{A::LowerLeft, "LowerLeft"},       EnumEntry<A>{A::LowerCenter, "LowerCenter"},
      EnumEntry<A>{A::LowerRight, "LowerRight"}};
}

enum class FontStyle : std::int32_t { Normal = 0, Bold = 1 };

constexpr auto EnumEntries(FontStyle) {
  return std::array{EnumEntry<FontStyle>{FontStyle::Normal, "Normal"},
                    EnumEntry<FontStyle>{FontStyle::Bold, "Bold"}};
}

// One stretch of a text in one weight.
struct TextRun {
  std::string text;
  bool bold = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The runs of a text with bold markup: "<b>" starts bold and "</b>" ends it (they nest; an
// unclosed "<b>" lasts to the end). Any other tag, and a "</b>" with nothing to close, is
// ordinary text. `bold` is the weight outside the markup. Neighbouring runs of one weight are
// merged; empty runs are left out.
std::vector<TextRun> ParseRichText(std::string_view text, bool bold = false);

// A text in its rectangle: lines break at '\n' and wrap at word boundaries to the rectangle's
// width; the block is placed by `alignment`. fontSize is the height of a line in reference
// pixels. With richText, bold markup is honoured (see ParseRichText); without, it shows as is.
class Text final : public Component {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  RgbaColor Color() const { return color_; }
  void Color(RgbaColor color) { color_ = color; }
  float FontSize() const { return fontSize_; }
  void FontSize(float size) { fontSize_ = size; }
  TextAnchor Alignment() const { return alignment_; }
  void Alignment(TextAnchor a) { alignment_ = a; }
  FontStyle Style() const { return fontStyle_; }
  void Style(FontStyle style) { fontStyle_ = style; }
  bool RichText() const { return richText_; }
  void RichText(bool on) { richText_ = on; }
  // The runs to draw.
  std::vector<TextRun> Runs() const;

  static void Describe(TypeBuilder<Text>& t);

 private:
  std::string text_;
  RgbaColor color_{1.0f, 1.0f, 1.0f, 1.0f};
  float fontSize_ = 24.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  FontStyle fontStyle_ = FontStyle::Normal;
  bool richText_ = true;
};

// A rectangle filled with a colour.
class Image : public Component {
 public:
  RgbaColor Color() const { return color_; }
  void Color(RgbaColor color) { color_ = color; }

  static void Describe(TypeBuilder<Image>& t);

 protected:
  RgbaColor color_{1.0f, 1.0f, 1.0f, 1.0f};
};

// An image meant as the background of a group of elements (a menu): dark and see-through by
// default.
class Panel final : public Image {
 public:
  Panel() { color_ = {0.08f, 0.09f, 0.12f, 0.8f}; }
  static void Describe(TypeBuilder<Panel>& t);
};

}  // namespace orbitkit
