/*
 * Turns a text into runs of one weight for drawing, and describes the fields of the text, image
 * and panel types. Runs chooses between the markup scan and a single plain run; both build their
 * result through Append, so neither yields an empty run.
 */
#include "platform/ui/graphics.hpp"

namespace orbitkit {

namespace {
constexpr std::string_view kOpen = "<b>";
constexpr std::string_view kClose = "</b>";

void Append(std::vector<TextRun>& runs, std::string_view text, bool bold) {
  if (text.empty()) return;
  // Merging here lets nested or adjacent bold stretches come out as one run, although the scan
  // cuts the text at every tag.
  if (!runs.empty() && runs.back().bold == bold)
    runs.back().text.append(text);
  else
    runs.push_back({std::string(text), bold});
}
}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, bool bold) {
  std::vector<TextRun> runs;
  int depth = 0;
  std::size_t start = 0;  // of the text not yet appended
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    const bool open = rest.starts_with(kOpen);
    // At depth 0 a closing tag is not recognised, so it stays in the text and depth never goes
    // negative.
    const bool close = rest.starts_with(kClose) && depth > 0;
    if (!open && !close) {
      ++i;
      continue;
    }
    // The weight is that of the text before the tag, so this must come before depth changes. With
    // "ab", an opening tag and "cd", i is 2: "ab" is appended as plain, then start becomes 5.
    Append(runs, text.substr(start, i - start), bold || depth > 0);
    depth += open ? 1 : -1;
    i += open ? kOpen.size() : kClose.size();
    start = i;
  }
  Append(runs, text.substr(start), bold || depth > 0);
  return runs;
}

std::vector<TextRun> Text::Runs() const {
  const bool bold = fontStyle_ == FontStyle::Bold;
  if (richText_) return ParseRichText(text_, bold);
  std::vector<TextRun> runs;
  Append(runs, text_, bold);
  return runs;
}

void Text::Describe(TypeBuilder<Text>& t) {
  t.Name("Text");
  t.Requires<RectTransform>();
  t.Field("text", &Text::text_);
  t.Field("color", &Text::color_);
  t.Field("fontSize", &Text::fontSize_);
  t.Field("alignment", &Text::alignment_);
  t.Field("fontStyle", &Text::fontStyle_);
  t.Field("richText", &Text::richText_);
}

void Image::Describe(TypeBuilder<Image>& t) {
  t.Name("Image");
  t.Requires<RectTransform>();
  t.Field("color", &Image::color_);
}

void Panel::Describe(TypeBuilder<Panel>& t) {
  t.Name("Panel");
  t.Base<Image>();
}

}  // namespace orbitkit
