#pragma once
// The input service: keys, mouse buttons, named buttons, the mouse and the cursor, as components
// read them during a frame.
//
// Backends (the player's window, a script, a test) post events (Post and the shorthands) at any
// time; at the start of each frame (EngineService::BeginFrame, before the first-frame moments)
// the frame's state is built from the events posted since the last frame, in order:
//   - GetKey: held at the end of those events; GetKeyDown / GetKeyUp: it went down / up during
//     them. A tap within one frame reads down and up, and not held; a key held across frames
//     reads held on each of them and down only on the first.
//   - Mouse buttons are the keys Mouse0 (left), Mouse1 (right) and Mouse2 (middle);
//     GetMouseButton(0) is GetKey(KeyId::Mouse0).
//   - Named buttons are the union of their keys: held while any is held, down when one went down
//     while none was held before, up when the last one went up. "Fire1" is Mouse0 or LeftControl,
//     "Fire2" Mouse1 or LeftAlt, "Jump" Space; DefineButton adds or replaces a name (an input
//     settings file does so, see platform/io/input_settings.hpp). An unknown name reads false and
//     writes one error to the log per name.
//   - MousePosition: pixels from the bottom-left corner of the screen (see render/screen.hpp);
//     while the cursor is locked it reads the centre of the screen. MouseDelta: the motion posted
//     during the frame, in pixels (y up), locked or not.
// While the user interface wants the mouse (the pointer is over one of its controls, or one is
// held) or the keyboard (a control takes typing), a mouse-button or key going down does not reach
// the game (SetUiCapture, told by the player's interface pass each frame); a key that the game saw
// go down always reaches it going up, so nothing stays held. The Raw* readings are the devices
// themselves, captured or not, for the interface.
//
// The cursor: its lock state and visibility are written by components (every frame, if they
// like) and applied by the player whenever they differ from what it applied last.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key_id.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/math.hpp"

namespace orbitkit {

enum class CursorLockMode : std::int32_t { None = 0, Locked = 1 };

constexpr auto EnumEntries(CursorLockMode) {
  using C = CursorLockMode;
  return std::array{EnumEntry<C>{C::None, "None"}, EnumEntry<C>{C::Locked, "Locked"}};
}

struct InputEvent {
  enum class Kind : std::uint8_t { KeyDown, KeyUp, MouseMove, MouseDelta };
  Kind kind = Kind::KeyDown;
  KeyId key = KeyId::None;  // KeyDown, KeyUp
  Vec2f value{0.0f};        // MouseMove: the position; MouseDelta: the motion (pixels, y up)
};

class Input : public EngineService {
 public:
  explicit Input(Engine& engine);

  // The current engine's input (Engine::Current()).
  static Input& Get();

  bool GetKey(KeyId key) const { return Has(game_, key, kHeld); }
  bool GetKeyDown(KeyId key) const { return Has(game_, key, kWentDown); }
  bool GetKeyUp(KeyId key) const { return Has(game_, key, kWentUp); }
  bool GetMouseButton(int button) const { return GetKey(MouseButtonKey(button)); }
  bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseButtonKey(button)); }
  bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseButtonKey(button)); }
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;

  Vec2f MousePosition() const;
  Vec2f MouseDelta() const { return mouseDelta_; }

  CursorLockMode LockState() const { return lockState_; }
  void LockState(CursorLockMode mode) { lockState_ = mode; }
  bool CursorVisible() const { return cursorVisible_; }
  void CursorVisible(bool visible) { cursorVisible_ = visible; }

  // Named buttons.
  void DefineButton(std::string name, std::vector<KeyId> keys);
  // The keys of a name, or nullptr for an unknown name.
  const std::vector<KeyId>* ButtonKeys(std::string_view name) const;

  // Backends.
  void Post(const InputEvent& event) { queue_.push_back(event); }
  void PressKey(KeyId key) { Post({InputEvent::Kind::KeyDown, key, {}}); }
  void ReleaseKey(KeyId key) { Post({InputEvent::Kind::KeyUp, key, {}}); }
  void MoveMouseTo(Vec2f pixels) { Post({InputEvent::Kind::MouseMove, KeyId::None, pixels}); }
  void MoveMouseBy(Vec2f pixels) { Post({InputEvent::Kind::MouseDelta, KeyId::None, pixels}); }
  void SetUiCapture(bool mouse, bool keyboard) {
    uiWantsMouse_ = mouse;
    uiWantsKeyboard_ = keyboard;
  }
  bool UiWantsMouse() const { return uiWantsMouse_; }
  bool UiWantsKeyboard() const { return uiWantsKeyboard_; }

  // The devices, whatever the interface captured: held, or went down during the frame (so that
  // a tap within a frame still shows for one frame).
  bool RawKey(KeyId key) const { return Has(raw_, key, kHeld) || Has(raw_, key, kWentDown); }
  Vec2f RawMousePosition() const { return mousePosition_; }

  void BeginFrame() override;

 private:
  static constexpr std::uint8_t kHeld = 1, kWentDown = 2, kWentUp = 4, kHeldBefore = 8;
  using KeyStates = std::array<std::uint8_t, kKeyIdLimit>;
  static bool Has(const KeyStates& s, KeyId key, std::uint8_t bit) {
    const auto i = static_cast<std::size_t>(key);
    return i < s.size() && (s[i] & bit) != 0;
  }
  static void Apply(KeyStates& s, KeyId key, bool down);
  struct NamedButton {
    std::string name;
    std::vector<KeyId> keys;
  };
  // The named button's keys, or nullptr (with one error per unknown name).
  const NamedButton* FindButton(std::string_view name) const;
  bool Captured(KeyId key) const;

  Engine& engine_;
  KeyStates game_{};
  KeyStates raw_{};
  std::vector<InputEvent> queue_;
  std::vector<InputEvent> processing_;
  std::vector<NamedButton> buttons_;
  mutable std::vector<std::string> reportedNames_;
  Vec2f mousePosition_{0.0f};
  Vec2f mouseDelta_{0.0f};
  CursorLockMode lockState_ = CursorLockMode::None;
  bool cursorVisible_ = true;
  bool uiWantsMouse_ = false;
  bool uiWantsKeyboard_ = false;
};

}  // namespace orbitkit
