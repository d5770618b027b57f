/*
 * Builds the scene's interface as one full-screen ImGui window and tells the input service whether
 * it claims the mouse or keyboard. RunUiFrame opens a frame, DrawInterface goes through the
 * outermost canvases in sort order, and DrawTree descends each one, painting parents before their
 * children. A Pass carries fonts, screen size and canvas scale down that walk, and its shared flag
 * brings back whether the pointer was on a control. Controls read their component's value, hand it
 * to ImGui and write back a change at once, so ImGui holds no second copy of the state.
 */
#include "player/ui_pass.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string_view>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/scene/engine.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/graphics.hpp"
#include "platform/ui/selectable.hpp"
#include "player/ui_context.hpp"

namespace orbitkit::player {

namespace {

// Packs float channels into bytes, clamping those outside 0 to 1; 0.5 becomes 128.
ImU32 Colour(RgbaColor c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// A rectangle in ImGui's frame (from the top-left corner, y down).
struct Box {
  ImVec2 min, max;
  ImVec2 Size() const { return {max.x - min.x, max.y - min.y}; }
};

// Made anew for each outermost canvas because the scale differs, while overControl points at one
// flag for the whole frame. The flag is set but not cleared here, so one hit is enough.
struct Pass {
  const UiContext& ui;
  Vec2f screen;
  float scale = 1.0f;  // of the canvas being drawn
  bool* overControl;   // set when the pointer is over a control or one is held

  // After a control's item: whether it has the pointer.
  void NoteItem() const {
    // Refers to ImGui's last item, so call it before submitting another. A disabled control still
    // counts, which keeps clicks on it from reaching the game, and an active one counts even when
    // a drag has left its box.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled) || ImGui::IsItemActive())
      *overControl = true;
  }

  // Flips y, since ScreenRect measures from the bottom: on a 720 pixel high screen, y from 100 to
  // 150 becomes 570 to 620. The rectangle's max.y therefore gives the box's min.y. An element
  // without a RectTransform covers the whole screen.
  Box BoxOf(const Component& element) const {
    const Ref<RectTransform> rect = element.GetComponent<RectTransform>();
    const UiRect r = rect ? rect->ScreenRect(screen) : UiRect{Vec2f(0.0f), screen};
    return {{r.min.x, screen.y - r.max.y}, {r.max.x, screen.y - r.min.y}};
  }
};

// ---------------------------------------------------------------------------------------------
// Text

struct Piece {
  // A view into a TextRun's text, not a copy; that text must outlive the piece.
  std::string_view text;
  bool bold = false;
  enum Kind : std::uint8_t { Word, Space, Break } kind = Word;
  // Zero until DrawText measures it, which has to happen before Lines runs; a Break stays at zero.
  float width = 0.0f;
};

// A half-open range of indexes into the pieces, so first equal to end is an empty line.
struct Line {
  std::size_t first = 0, end = 0;  // pieces
  float width = 0.0f;
};

// Cuts runs into words, stretches of spaces and single newlines: "a  b\nc" gives Word, Space,
// Word, Break, Word. A run's end also ends a piece, so a word that is partly bold becomes two
// pieces and may wrap between them.
std::vector<Piece> Pieces(const std::vector<TextRun>& runs) {
  std::vector<Piece> pieces;
  for (const TextRun& run : runs) {
    const std::string_view s = run.text;
    for (std::size_t i = 0; i < s.size();) {
      Piece p;
      p.bold = run.bold;
      // Starting one past i guarantees progress and makes a newline a piece of its own, so two
      // newlines give two Breaks and an empty line between.
      std::size_t j = i + 1;
      if (s[i] == '\n') {
        p.kind = Piece::Break;
      } else if (s[i] == ' ') {
        p.kind = Piece::Space;
        while (j < s.size() && s[j] == ' ')
          ++j;
      } else {
        while (j < s.size() && s[j] != ' ' && s[j] != '\n')
          ++j;
      }
      p.text = s.substr(i, j - i);
      pieces.push_back(p);
      i = j;
    }
  }
  return pieces;
}

// Greedy wrapping at `maxWidth`; spaces at the start of a wrapped line are dropped.
std::vector<Line> Lines(std::vector<Piece>& pieces, float maxWidth) {
  std::vector<Line> lines(1);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Piece& p = pieces[i];
    Line* line = &lines.back();
    if (p.kind == Piece::Break) {
      // The Break belongs to the line it ends, where it adds no width.
      line->end = i + 1;
      lines.push_back({i + 1, i + 1, 0.0f});
      continue;
    }
    // The test for a width above zero lets a word wider than the box stay on an empty line instead
    // of leaving a blank one before it.
    if (p.kind == Piece::Word && line->width > 0.0f && line->width + p.width > maxWidth) {
      // Trailing spaces would shift centred and right-aligned text. At a limit of 100, a line of
      // 60 plus a space of 5 can't take a word of 40, and goes back to 60 before the new line
      // starts.
      while (line->end > line->first && pieces[line->end - 1].kind == Piece::Space)
        line->width -= pieces[--line->end].width;
      lines.push_back({i, i, 0.0f});
      // push_back may have moved the lines, so the old pointer can't be used any more.
      line = &lines.back();
    }
    // A wrapped line gets its word at once, so this meets spaces after a Break. Both ends move
    // together to keep the line empty; the very first line keeps its indentation.
    if (p.kind == Piece::Space && line->end == line->first && lines.size() > 1) {
      line->first = line->end = i + 1;
      continue;
    }
    line->width += p.width;
    line->end = i + 1;
  }
  return lines;
}

// Measures all pieces, wraps them to the box's width, then draws line by line. Text that is too
// tall isn't cut off here; it runs past the box.
void DrawText(const Pass& pass, const Text& text) {
  const float size = text.FontSize() * pass.scale;
  // Written as a negation so that a NaN size is turned away too.
  if (!(size > 0.5f)) return;
  const std::vector<TextRun> runs = text.Runs();
  std::vector<Piece> pieces = Pieces(runs);
  const UiContext& ui = pass.ui;
  for (Piece& p : pieces) {
    const ImFont* font = p.bold ? ui.Bold() : ui.Regular();
    // Imitated bold is drawn a second time one pixel to the right, and its width has to include
    // that pixel.
    if (p.kind != Piece::Break)
      p.width =
          font->CalcTextSizeA(size, FLT_MAX, 0.0f, p.text.data(), p.text.data() + p.text.size()).x +
          (p.bold && ui.FakeBold() ? 1.0f : 0.0f);
  }
  const Box box = pass.BoxOf(text);
  const std::vector<Line> lines = Lines(pieces, box.Size().x);
  // The alignment counts through a grid of three columns, row by row: 5 gives column 2 and row 1,
  // which is right-aligned and vertically centred.
  const int align = static_cast<int>(text.Alignment());
  const int column = align % 3, row = std::clamp(align / 3, 0, 2);
  const float height = size * static_cast<float>(lines.size());
  // Row 0, 1 or 2 takes none, half or all of the free height. Three lines of 20 in a box of 100
  // leave 40, so row 1 starts 20 down.
  float y = box.min.y + (box.Size().y - height) * 0.5f * static_cast<float>(row);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImU32 colour = Colour(text.Color());
  for (const Line& line : lines) {
    float x = box.min.x + (box.Size().x - line.width) * 0.5f * static_cast<float>(column);
    for (std::size_t i = line.first; i < line.end; ++i) {
      const Piece& p = pieces[i];
      if (p.kind == Piece::Word) {
        ImFont* font = p.bold ? ui.Bold() : ui.Regular();
        const char* b = p.text.data();
        draw->AddText(font, size, ImVec2(x, y), colour, b, b + p.text.size());
        if (p.bold && ui.FakeBold())
          draw->AddText(font, size, ImVec2(x + 1.0f, y), colour, b, b + p.text.size());
      }
      // Spaces draw nothing but still move the pen.
      x += p.width;
    }
    y += size;
  }
}

// ---------------------------------------------------------------------------------------------
// Controls

// Places the next ImGui item over `box`, with the regular font sized to fill its height.
class ItemOver {
 public:
  // Keep the object alive until the control has been submitted, since its destructor takes back
  // everything pushed here. The component's address as ID keeps controls with the same label apart
  // and lets ImGui recognise a held one in the next frame.
  ItemOver(const Pass& pass, const Box& box, const void* id, bool enabled) {
    ImGui::PushID(id);
    ImGui::BeginDisabled(!enabled);
    ImFont* font = pass.ui.Regular();
    const float height = std::max(box.Size().y, 1.0f);
    // Text takes 0.6 of the height and padding the rest: a box of 40 gets glyphs of 24 with 8
    // above and below. The minimum of 1 keeps sizes positive for an empty box.
    const float glyphs = std::max(height * 0.6f, 1.0f);
    ImGui::PushFont(font);
    ImGui::SetWindowFontScale(glyphs / font->FontSize);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(glyphs * 0.3f, std::max((height - glyphs) * 0.5f, 0.0f)));
    ImGui::SetCursorScreenPos(box.min);
    ImGui::SetNextItemWidth(std::max(box.Size().x, 1.0f));
  }
  ~ItemOver() {
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1.0f);
    ImGui::PopFont();
    ImGui::EndDisabled();
    ImGui::PopID();
  }
  ItemOver(const ItemOver&) = delete;
  ItemOver& operator=(const ItemOver&) = delete;
};

// Draws no face of its own, just a shade over whatever the object's other components have painted.
void DoButton(const Pass& pass, Button& button) {
  const Box box = pass.BoxOf(button);
  ImGui::PushID(&button);
  ImGui::BeginDisabled(!button.Interactable());
  ImGui::SetCursorScreenPos(box.min);
  // InvisibleButton doesn't accept a zero size.
  const ImVec2 size(std::max(box.Size().x, 1.0f), std::max(box.Size().y, 1.0f));
  const bool clicked = ImGui::InvisibleButton("button", size);
  pass.NoteItem();
  // Active is tested first because a held button is usually hovered as well. A disabled button
  // gets no shade, though NoteItem still counts it.
  const ImU32 shade = ImGui::IsItemActive()    ? IM_COL32(0, 0, 0, 60)
                      : ImGui::IsItemHovered() ? IM_COL32(255, 255, 255, 40)
                                               : 0;
  if (shade != 0) ImGui::GetWindowDrawList()->AddRectFilled(box.min, box.max, shade);
  ImGui::EndDisabled();
  ImGui::PopID();
  // Called after the pops, so the handler finds ImGui's ID and disabled stacks balanced.
  if (clicked) button.Click();
}

void DoSlider(const Pass& pass, Slider& slider) {
  const ItemOver item(pass, pass.BoxOf(slider), &slider, slider.Interactable());
  float value = slider.GetValue();
  // Sorted so that ends given in reverse still work: 10 and 0 become a range from 0 to 10.
  const float lo = std::min(slider.MinValue(), slider.MaxValue());
  const float hi = std::max(slider.MinValue(), slider.MaxValue());
  // The empty format hides the number. SetValue runs on an edit, so drawing alone doesn't rewrite
  // the value.
  if (ImGui::SliderFloat("##slider", &value, lo, hi, "")) slider.SetValue(value);
  pass.NoteItem();
}

void DoToggle(const Pass& pass, Toggle& toggle) {
  const ItemOver item(pass, pass.BoxOf(toggle), &toggle, toggle.Interactable());
  bool on = toggle.IsOn();
  // With no visible label the checkbox is a square as tall as the box, at its left end; the rest
  // of a wide box doesn't react.
  if (ImGui::Checkbox("##toggle", &on)) toggle.SetIsOn(on);
  pass.NoteItem();
}

void DoDropdown(const Pass& pass, Dropdown& dropdown) {
  const ItemOver item(pass, pass.BoxOf(dropdown), &dropdown, dropdown.Interactable());
  std::vector<const char*> options;
  for (const std::string& o : dropdown.Options())
    options.push_back(o.c_str());
  int index = dropdown.GetValue();
  if (ImGui::Combo("##dropdown", &index, options.data(), static_cast<int>(options.size())))
    dropdown.SetValue(index);
  // Covers the closed box; the open list is a popup, which DrawInterface checks for separately.
  pass.NoteItem();
}

// The first matching type wins, and components of other types draw nothing. Image is qualified
// because the player has a picture type of the same name.
void DrawElement(const Pass& pass, Component& c) {
  if (auto* image = dynamic_cast<orbitkit::Image*>(&c)) {
    const Box box = pass.BoxOf(*image);
    ImGui::GetWindowDrawList()->AddRectFilled(box.min, box.max, Colour(image->Color()));
  } else if (auto* text = dynamic_cast<Text*>(&c)) {
    DrawText(pass, *text);
  } else if (auto* button = dynamic_cast<Button*>(&c)) {
    DoButton(pass, *button);
  } else if (auto* slider = dynamic_cast<Slider*>(&c)) {
    DoSlider(pass, *slider);
  } else if (auto* toggle = dynamic_cast<Toggle*>(&c)) {
    DoToggle(pass, *toggle);
  } else if (auto* dropdown = dynamic_cast<Dropdown*>(&c)) {
    DoDropdown(pass, *dropdown);
  }
}

// An inactive object hides its whole subtree. Children come after the object's own components and
// so paint over them; a nested canvas is reached here too, with the outer canvas's scale.
void DrawTree(const Pass& pass, GameObject& object) {
  if (!object.ActiveInHierarchy()) return;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& c = object.ComponentAt(i);
    if (c.Enabled()) DrawElement(pass, c);
  }
  const Transform& t = object.GetTransform();
  for (std::size_t i = 0; i < t.ChildCount(); ++i)
    DrawTree(pass, t.GetChild(i).GetGameObject());
}

// The active, enabled canvases that are not inside another one, in drawing order.
std::vector<Ref<Canvas>> Canvases(const Scene& scene) {
  std::vector<Ref<Canvas>> canvases;
  for (const Ref<Canvas>& c : scene.FindObjectsOfType<Canvas>()) {
    // The search starts at the parent, as the canvas's own object would always match.
    const Transform* parent = c->GetTransform().Parent();
    if (!c->Enabled() ||
        (parent != nullptr && parent->GetGameObject().GetComponentInParent<Canvas>(true)))
      continue;
    canvases.push_back(c);
  }
  // Stable, so canvases with equal sort order keep the order in which they were found.
  std::stable_sort(
      canvases.begin(), canvases.end(),
      [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->SortOrder() < b->SortOrder(); });
  return canvases;
}

}  // namespace

// Must run between BeginFrame and EndFrame. Without a canvas no window is opened, and the mouse is
// claimed only if a popup is open.
UiCapture DrawInterface(Scene& scene, const UiContext& ui, int width, int height) {
  const Vec2f screen(static_cast<float>(width), static_cast<float>(height));
  const std::vector<Ref<Canvas>> canvases = Canvases(scene);
  bool overControl = false;
  if (!canvases.empty()) {
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(screen.x, screen.y), ImGuiCond_Always);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    // Keeps the window behind others when clicked, so the overlay isn't covered, and leaves
    // keyboard navigation off.
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;
    if (ImGui::Begin("##interface", nullptr, flags)) {
      for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas) continue;  // controls only queue calls, so nothing is destroyed meanwhile
        const Pass pass{ui, screen, canvas->ScaleFor(screen), &overControl};
        DrawTree(pass, canvas->GetGameObject());
      }
    }
    // ImGui requires End whatever Begin returned, hence its place outside the if.
    ImGui::End();
    ImGui::PopStyleVar(2);
  }
  UiCapture capture;
  // An open dropdown list reaches beyond its control's box, so the flag alone would let clicks on
  // it through to the game.
  capture.mouse = overControl || ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId);
  // Set while text is being typed, for example into a slider after Ctrl+click; other keys stay
  // with the game.
  capture.keyboard = ImGui::GetIO().WantTextInput;
  return capture;
}

void RunUiFrame(Engine& engine, UiContext& ui, int width, int height, const OverlayInfo* overlay) {
  Input& input = engine.Service<Input>();
  const float seconds = engine.GetTime().UnscaledDeltaTime();
  UiCapture capture;
  // Each call overwrites capture, so after a repeated frame the last one counts.
  auto frame = [&] {
    ui.BeginFrame(input, width, height, seconds);
    capture = DrawInterface(engine.ActiveScene(), ui, width, height);
    if (overlay != nullptr) DrawOverlay(*overlay);
    DrawLockedCursor(input, width, height);
    ui.EndFrame();
  };
  // The overlay sizes itself to its text in its first frame: give it that frame at once (with
  // the same input, the repeated frame can't click anything twice).
  if (overlay != nullptr && !ui.OverlayShown()) {
    frame();
    ui.OverlayShown(true);
  }
  frame();
  // Handed over once, after the controls have been placed and the answer is known.
  input.SetUiCapture(capture.mouse, capture.keyboard);
}

}  // namespace orbitkit::player
