/*
 * Builds one table that pairs each KeyId with its name, and finds keys in it by name or by number.
 * Letters, digits, keypad digits and function keys are added as runs; the rest are written out.
 * Since both lookups return only keys from the table, a number without an entry gives None and not
 * an unnamed KeyId.
 */
#include "platform/input/key_id.hpp"

#include <array>
#include <charconv>

namespace orbitkit {

namespace {

// In this list and the three below the order matters, as a name's position decides its key.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::array<std::string_view, 10> kDigits = {"Alpha0", "Alpha1", "Alpha2", "Alpha3",
                                                      "Alpha4", "Alpha5", "Alpha6", "Alpha7",
                                                      "Alpha8", "Alpha9"};
constexpr std::array<std::string_view, 10> kKeypad = {"Keypad0", "Keypad1", "Keypad2", "Keypad3",
                                                      "Keypad4", "Keypad5", "Keypad6", "Keypad7",
                                                      "Keypad8", "Keypad9"};
constexpr std::array<std::string_view, 12> kFunction = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                        "F7", "F8", "F9", "F10", "F11", "F12"};

std::vector<EnumEntry<KeyId>> MakeTable() {
  using K = KeyId;
  std::vector<EnumEntry<KeyId>> t = {
      {K::None, "None"},
      {K::Backspace, "Backspace"},
      {K::Tab, "Tab"},
      {K::Return, "Return"},
      {K::Escape, "Escape"},
      {K::Space, "Space"},
      {K::Quote, "Quote"},
      {K::Comma, "Comma"},
      {K::Minus, "Minus"},
      {K::Period, "Period"},
      {K::Slash, "Slash"},
      {K::Semicolon, "Semicolon"},
      {K::Equals, "Equals"},
      {K::LeftBracket, "LeftBracket"},
      {K::Backslash, "Backslash"},
      {K::RightBracket, "RightBracket"},
      {K::BackQuote, "BackQuote"},
      {K::Delete, "Delete"},
      {K::KeypadPeriod, "KeypadPeriod"},
      {K::KeypadDivide, "KeypadDivide"},
      {K::KeypadMultiply, "KeypadMultiply"},
      {K::KeypadMinus, "KeypadMinus"},
      {K::KeypadPlus, "KeypadPlus"},
      {K::KeypadEnter, "KeypadEnter"},
      {K::KeypadEquals, "KeypadEquals"},
      {K::UpArrow, "UpArrow"},
      {K::DownArrow, "DownArrow"},
      {K::RightArrow, "RightArrow"},
      {K::LeftArrow, "LeftArrow"},
      {K::Insert, "Insert"},
      {K::Home, "Home"},
      {K::End, "End"},
      {K::PageUp, "PageUp"},
      {K::PageDown, "PageDown"},
      {K::CapsLock, "CapsLock"},
      {K::RightShift, "RightShift"},
      {K::LeftShift, "LeftShift"},
      {K::RightControl, "RightControl"},
      {K::LeftControl, "LeftControl"},
      {K::RightAlt, "RightAlt"},
      {K::LeftAlt, "LeftAlt"},
      {K::Mouse0, "Mouse0"},
      {K::Mouse1, "Mouse1"},
      {K::Mouse2, "Mouse2"},
  };
  // Name i gets the number first + i, so the enum must number each run without gaps: F1 is 282, so
  // "F5" at index 4 becomes 286.
  auto run = [&t](KeyId first, auto names) {
    for (std::size_t i = 0; i < names.size(); ++i)
      t.emplace_back(static_cast<KeyId>(static_cast<int>(first) + static_cast<int>(i)), names[i]);
  };
  std::array<std::string_view, 26> letters;
  // The one-letter views point into kLetters, which has static storage, so they outlive this
  // function.
  for (std::size_t i = 0; i < letters.size(); ++i)
    letters[i] = kLetters.substr(i, 1);
  run(K::A, letters);
  run(K::Alpha0, kDigits);
  run(K::Keypad0, kKeypad);
  run(K::F1, kFunction);
  return t;
}

}  // namespace

const std::vector<EnumEntry<KeyId>>& EnumEntries(KeyId) {
  // Built on the first call and kept until the program ends. The KeyId argument only selects the
  // overload; its value is ignored.
  static const std::vector<EnumEntry<KeyId>> table = MakeTable();
  return table;
}

KeyId KeyIdFromText(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must parse: "116" gives T (97 + 19), while "7up" stops early and is tried as a
  // name. A number too large for int is an error and also goes on to the names.
  if (error == std::errc{} && end == text.data() + text.size()) {
    for (const auto& [key, name] : EnumEntries(KeyId{}))
      if (static_cast<int>(key) == number) return key;
    // A number that no key has, such as 300, ends here without a search by name.
    return KeyId::None;
  }
  for (const auto& [key, name] : EnumEntries(KeyId{}))
    if (name == text) return key;
  return KeyId::None;
}

}  // namespace orbitkit
