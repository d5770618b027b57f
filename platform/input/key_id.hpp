#pragma once
// Key identifiers: one number per key of the keyboard and per mouse button, as scene data stores
// them. Printable keys are their lower-case character codes (letters 'a'..'z', digits '0'..'9'
// of the main keyboard, punctuation as its character); the other keys follow on from 256; the
// mouse buttons are Mouse0 (left), Mouse1 (right) and Mouse2 (middle). Scene files name a key by
// its name (below) or its number.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/math.hpp"

namespace orbitkit {

enum class KeyId : std::int32_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Quote = 39,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Semicolon = 59,
  Equals = 61,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  BackQuote = 96,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  Keypad0 = 256,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadPeriod = 266,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadMinus = 269,
  KeypadPlus = 270,
  KeypadEnter = 271,
  KeypadEquals = 272,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  CapsLock = 301,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  Mouse0 = 323,
  Mouse1 = 324,
  Mouse2 = 325,
};

// Every key number is below this.
inline constexpr int kKeyIdLimit = 326;

// The name table (scene files and scripts name keys by these names).
const std::vector<EnumEntry<KeyId>>& EnumEntries(KeyId);

// The key of a name or a number ("T", "116"); KeyId::None when there is none.
KeyId KeyIdFromText(std::string_view text);
// The mouse button's key (0 left, 1 right, 2 middle); KeyId::None for other buttons.
constexpr KeyId MouseButtonKey(int button) {
  return button >= 0 && button <= 2 ? static_cast<KeyId>(323 + button) : KeyId::None;
}
constexpr bool IsMouseKey(KeyId key) {
  return key >= KeyId::Mouse0 && key <= KeyId::Mouse2;
}

}  // namespace orbitkit
