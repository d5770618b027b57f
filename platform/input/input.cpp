/*
 * Turns posted events into bit flags per key once a frame and answers the button queries from
 * those flags. BeginFrame applies key events to two tables: raw_ takes them all, while game_
 * misses presses that the interface captures. Queries leave the flags alone, so repeated reads
 * agree until the next BeginFrame.
 */
#include "platform/input/input.hpp"

#include <algorithm>

#include "platform/render/screen.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {

Input::Input(Engine& engine) : engine_(engine) {
  buttons_.push_back({"Fire1", {KeyId::Mouse0, KeyId::LeftControl}});
  buttons_.push_back({"Fire2", {KeyId::Mouse1, KeyId::LeftAlt}});
  buttons_.push_back({"Jump", {KeyId::Space}});
}

Input& Input::Get() {
  return Engine::Current().Service<Input>();
}

// Flags an edge only when the held state changes, so a repeated KeyDown is no second press, and
// the release of a key whose press game_ never saw does nothing. A tap within one frame leaves
// kWentDown | kWentUp, which is 6.
void Input::Apply(KeyStates& s, KeyId key, bool down) {
  const auto i = static_cast<std::size_t>(key);
  if (i >= s.size()) return;
  std::uint8_t& k = s[i];
  if (down && (k & kHeld) == 0) k |= kHeld | kWentDown;
  if (!down && (k & kHeld) != 0) k = static_cast<std::uint8_t>((k & ~kHeld) | kWentUp);
}

bool Input::Captured(KeyId key) const {
  return IsMouseKey(key) ? uiWantsMouse_ : uiWantsKeyboard_;
}

void Input::BeginFrame() {
  // Drops the edges and carries only the held state over: a key pressed last frame goes from 1 | 2
  // to 1 | 8.
  for (KeyStates* s : {&game_, &raw_})
    for (std::uint8_t& k : *s)
      k = (k & kHeld) != 0 ? (kHeld | kHeldBefore) : 0;
  mouseDelta_ = Vec2f(0.0f);
  // Events posted while this frame's are handled go to the next frame.
  processing_.swap(queue_);
  queue_.clear();
  for (const InputEvent& e : processing_) {
    switch (e.kind) {
      case InputEvent::Kind::KeyDown:
        Apply(raw_, e.key, true);
        if (!Captured(e.key)) Apply(game_, e.key, true);
        break;
      case InputEvent::Kind::KeyUp:
        Apply(raw_, e.key, false);
        Apply(game_, e.key, false);
        break;
      case InputEvent::Kind::MouseMove:
        mousePosition_ = e.value;
        break;
      case InputEvent::Kind::MouseDelta:
        mouseDelta_ += e.value;
        break;
    }
  }
  processing_.clear();
}

Vec2f Input::MousePosition() const {
  if (lockState_ != CursorLockMode::Locked) return mousePosition_;
  const Screen& screen = engine_.Service<Screen>();
  return {static_cast<float>(screen.Width()) * 0.5f, static_cast<float>(screen.Height()) * 0.5f};
}

void Input::DefineButton(std::string name, std::vector<KeyId> keys) {
  // Replacing the keys in place keeps names unique, which the first-match searches below count on.
  for (NamedButton& b : buttons_)
    if (b.name == name) {
      b.keys = std::move(keys);
      return;
    }
  buttons_.push_back({std::move(name), std::move(keys)});
}

const std::vector<KeyId>* Input::ButtonKeys(std::string_view name) const {
  for (const NamedButton& b : buttons_)
    if (b.name == name) return &b.keys;
  return nullptr;
}

const Input::NamedButton* Input::FindButton(std::string_view name) const {
  for (const NamedButton& b : buttons_)
    if (b.name == name) return &b;
  if (std::find(reportedNames_.begin(), reportedNames_.end(), name) == reportedNames_.end()) {
    reportedNames_.emplace_back(name);
    Log::Error("Input button '{}' is not defined", name);
  }
  return nullptr;
}

bool Input::GetButton(std::string_view name) const {
  const NamedButton* b = FindButton(name);
  if (b == nullptr) return false;
  return std::any_of(b->keys.begin(), b->keys.end(), [this](KeyId k) { return GetKey(k); });
}

// With Mouse0 held since an earlier frame, pressing LeftControl makes both before and down true,
// so "Fire1" doesn't go down again.
bool Input::GetButtonDown(std::string_view name) const {
  const NamedButton* b = FindButton(name);
  if (b == nullptr) return false;
  bool before = false, down = false;
  for (KeyId k : b->keys) {
    before = before || Has(game_, k, kHeldBefore);
    down = down || GetKeyDown(k);
  }
  return down && !before;
}

bool Input::GetButtonUp(std::string_view name) const {
  const NamedButton* b = FindButton(name);
  if (b == nullptr) return false;
  // Releasing one of two held keys leaves held true, so the button goes up only with the last one.
  bool up = false, held = false;
  for (KeyId k : b->keys) {
    up = up || GetKeyUp(k);
    held = held || GetKey(k);
  }
  return up && !held;
}

}  // namespace orbitkit
