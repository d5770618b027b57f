/*
 * Turns the text of an input script into a list sorted by frame, then plays it into the engine.
 * Parse splits the text into lines and hands what follows the frame number to ReadInput; Load does
 * the same for a file. Feed walks the sorted list with the cursor next_, which only moves forward,
 * so an input is posted once. Key and mouse inputs go to the input service, while clicks act
 * directly on the button or toggle found.
 */
#include "platform/io/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "platform/io/scene_json.hpp"
#include "platform/io/text_file.hpp"
#include "platform/scene/log.hpp"
#include "platform/ui/selectable.hpp"

namespace orbitkit {

namespace {

// Carriage returns count as space, so files with CRLF line ends parse the same.
std::string_view Trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && space(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && space(s.back()))
    s.remove_suffix(1);
  return s;
}

// The next word of `s` (removed from it).
std::string_view Word(std::string_view& s) {
  // Gives an empty word when nothing is left, which callers then refuse as a missing part. "key T
  // down" yields "key" and leaves " T down".
  s = Trim(s);
  const std::size_t end = std::min(s.find_first_of(" \t"), s.size());
  const std::string_view word = s.substr(0, end);
  s.remove_prefix(end);
  return word;
}

template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be used up: "12x" and an empty word give no number.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> UpDown(std::string_view word) {
  if (word == "down") return true;
  if (word == "up") return false;
  return std::nullopt;
}

// Reads one line's input after its frame; an empty result on success, else what is wrong.
std::string ReadInput(std::string_view rest, ScriptInput& in) {
  const std::string_view what = Word(rest);
  if (what == "click") {
    in.kind = ScriptInput::Kind::Click;
    // The path is the whole rest of the line, not one word, so object names may contain spaces.
    in.path = std::string(Trim(rest));
    return in.path.empty() ? "click wants an object path" : "";
  }
  if (what == "key") {
    const std::string_view key = Word(rest);
    in.key = KeyIdFromText(key);
    if (in.key == KeyId::None) return fmt::format("\"{}\" is not a key", key);
  } else if (what == "mouse") {
    const std::string_view button = Word(rest);
    if (button == "move" || button == "delta") {
      in.kind = button == "move" ? ScriptInput::Kind::MouseMove : ScriptInput::Kind::MouseDelta;
      // Declarators are initialised left to right, so x takes the first word and y the second.
      const auto x = Number<float>(Word(rest)), y = Number<float>(Word(rest));
      // from_chars accepts "inf" and "nan" as floats, so they are refused here.
      if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
        return fmt::format("mouse {} wants two numbers", button);
      in.value = {*x, *y};
      return Trim(rest).empty() ? "" : "too much on the line";
    }
    const auto b = Number<int>(button);
    in.key = b ? MouseButtonKey(*b) : KeyId::None;
    if (in.key == KeyId::None)
      return fmt::format("\"{}\" is not a mouse button (0, 1, 2, move or delta)", button);
  } else {
    return fmt::format("unknown input \"{}\" (key, mouse or click)", what);
  }
  // Keys and mouse buttons meet here: a button is a KeyId too, so both become Kind::Key and need
  // down or up.
  in.kind = ScriptInput::Kind::Key;
  const std::string_view state = Word(rest);
  const std::optional<bool> down = UpDown(state);
  if (!down) return fmt::format("expected down or up, found \"{}\"", state);
  in.down = *down;
  return Trim(rest).empty() ? "" : "too much on the line";
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& file,
                               std::vector<SceneProblem>& problems) {
  InputScript script;
  script.file_ = file;
  const std::size_t before = problems.size();
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = Trim(text.substr(0, end));
    // The last line may have no newline; without the min the prefix would be one longer than the
    // text.
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before the skip, so that blank and comment lines keep the numbers in messages true
    // to the file.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    auto problem = [&](std::string message) {
      problems.push_back(SceneProblem{file, fmt::format("line {}", number), std::move(message)});
    };
    // Word also cuts the frame off `line`, leaving the input for ReadInput.
    const std::string_view frameText = Word(line);
    const auto frame = Number<int>(frameText);
    if (!frame || *frame < 1) {
      problem(fmt::format("a line starts with its frame (1 or more), not \"{}\"", frameText));
      continue;
    }
    ScriptInput in;
    in.line = number;
    in.frame = *frame;
    if (const std::string error = ReadInput(line, in); !error.empty())
      problem(error);
    else
      script.inputs_.push_back(std::move(in));
  }
  // The caller's list may already hold problems from elsewhere, so only growth during this call
  // empties the script.
  if (problems.size() != before) script.inputs_.clear();
  // Feed and LastFrame rely on ascending frames. The sort is stable so that a down and an up in
  // the same frame stay in file order.
  std::stable_sort(script.inputs_.begin(), script.inputs_.end(),
                   [](const ScriptInput& a, const ScriptInput& b) { return a.frame < b.frame; });
  return script;
}

InputScript InputScript::Load(const std::filesystem::path& file,
                              std::vector<SceneProblem>& problems) {
  SceneProblem problem;
  const std::optional<std::string> text = ReadTextFile(file, problem);
  if (!text) {
    problems.push_back(std::move(problem));
    return {};
  }
  return Parse(*text, file.string(), problems);
}

int InputScript::LastFrame() const {
  return inputs_.empty() ? 0 : inputs_.back().frame;
}

void InputScript::Feed(Engine& engine, int frame) {
  Input& input = engine.Service<Input>();
  // Catches up on frames that were skipped: with inputs at 3, 5 and 5, Feed(5) straight after
  // Feed(2) posts all three.
  for (; next_ < inputs_.size() && inputs_[next_].frame <= frame; ++next_) {
    const ScriptInput& in = inputs_[next_];
    switch (in.kind) {
      case ScriptInput::Kind::Key:
        in.down ? input.PressKey(in.key) : input.ReleaseKey(in.key);
        break;
      case ScriptInput::Kind::MouseMove:
        input.MoveMouseTo(in.value);
        break;
      case ScriptInput::Kind::MouseDelta:
        input.MoveMouseBy(in.value);
        break;
      case ScriptInput::Kind::Click:
        Click(engine, in);
        break;
    }
  }
}

void InputScript::Click(Engine& engine, const ScriptInput& in) const {
  GameObject* object = scene_json::FindByPath(engine.ActiveScene(), in.path);
  if (object == nullptr) {
    Log::Error("{}: line {}: no object at the path \"{}\"", file_, in.line, in.path);
    return;
  }
  // The button is tried first, so an object with both a button and a toggle is clicked as a
  // button.
  if (const Ref<Button> button = object->GetComponent<Button>()) {
    if (!button->Click())
      Log::Error(
          "{}: line {}: the button \"{}\" can't be clicked now (inactive, disabled or "
          "not interactable)",
          file_, in.line, in.path);
    return;
  }
  if (const Ref<Toggle> toggle = object->GetComponent<Toggle>()) {
    if (toggle->IsInteractable()) toggle->SetIsOn(!toggle->IsOn());
    return;
  }
  Log::Error("{}: line {}: \"{}\" has no button or toggle", file_, in.line, in.path);
}

}  // namespace orbitkit
