/*
 * Translates GLFW's window events into calls on the engine's Input, and Input's cursor state back
 * into a GLFW cursor mode. The constructor stores the object in the window's user pointer, from
 * which the static callbacks recover it through Of, so nothing else may take that pointer while
 * the object lives. Cursor positions are kept between events to measure motion, and a mode change
 * discards the last one.
 */
#include "player/glfw_input.hpp"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/input/input.hpp"

namespace orbitkit::player {

KeyId KeyFromGlfw(int key) {
  // Printable keys are their characters (letters in lower case).
  if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return static_cast<KeyId>(key - GLFW_KEY_A + 'a');
  if ((key >= GLFW_KEY_SPACE && key <= GLFW_KEY_9) || key == GLFW_KEY_SEMICOLON ||
      key == GLFW_KEY_EQUAL || (key >= GLFW_KEY_LEFT_BRACKET && key <= GLFW_KEY_RIGHT_BRACKET) ||
      key == GLFW_KEY_GRAVE_ACCENT) {
    // GLFW numbers these keys by their ASCII characters, so the code can serve as the KeyId
    // directly. The trip through text accepts it only if the look-up returns the same key;
    // otherwise the result is None.
    const KeyId k = static_cast<KeyId>(key);
    return KeyIdFromText(std::to_string(key)) == k ? k : KeyId::None;
  }
  // Relies on both enumerations numbering F1 to F12 consecutively: F3 lies 2 after F1 in each. F13
  // and above fall through to None.
  if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12)
    return static_cast<KeyId>(static_cast<int>(KeyId::F1) + key - GLFW_KEY_F1);
  // The same offset scheme, so KeyId's keypad entries have to keep GLFW's order from 0 through the
  // equals key.
  if (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_EQUAL)
    return static_cast<KeyId>(static_cast<int>(KeyId::Keypad0) + key - GLFW_KEY_KP_0);
  switch (key) {
    case GLFW_KEY_ESCAPE:
      return KeyId::Escape;
    case GLFW_KEY_ENTER:
      return KeyId::Return;
    case GLFW_KEY_TAB:
      return KeyId::Tab;
    case GLFW_KEY_BACKSPACE:
      return KeyId::Backspace;
    case GLFW_KEY_INSERT:
      return KeyId::Insert;
    case GLFW_KEY_DELETE:
      return KeyId::Delete;
    case GLFW_KEY_RIGHT:
      return KeyId::RightArrow;
    case GLFW_KEY_LEFT:
      return KeyId::LeftArrow;
    case GLFW_KEY_DOWN:
      return KeyId::DownArrow;
    case GLFW_KEY_UP:
      return KeyId::UpArrow;
    case GLFW_KEY_PAGE_UP:
      return KeyId::PageUp;
    case GLFW_KEY_PAGE_DOWN:
      return KeyId::PageDown;
    case GLFW_KEY_HOME:
      return KeyId::Home;
    case GLFW_KEY_END:
      return KeyId::End;
    case GLFW_KEY_CAPS_LOCK:
      return KeyId::CapsLock;
    case GLFW_KEY_LEFT_SHIFT:
      return KeyId::LeftShift;
    case GLFW_KEY_LEFT_CONTROL:
      return KeyId::LeftControl;
    case GLFW_KEY_LEFT_ALT:
      return KeyId::LeftAlt;
    case GLFW_KEY_RIGHT_SHIFT:
      return KeyId::RightShift;
    case GLFW_KEY_RIGHT_CONTROL:
      return KeyId::RightControl;
    case GLFW_KEY_RIGHT_ALT:
      return KeyId::RightAlt;
    default:
      return KeyId::None;
  }
}

GlfwInput::GlfwInput(GLFWwindow* window, Input& input) : window_(window), input_(input) {
  // Set before the callbacks are installed, since they dereference it without a check.
  glfwSetWindowUserPointer(window_, this);
  glfwSetKeyCallback(window_, &OnKey);
  glfwSetMouseButtonCallback(window_, &OnMouseButton);
  glfwSetCursorPosCallback(window_, &OnCursor);
  glfwSetWindowFocusCallback(window_, &OnFocus);
  if (glfwRawMouseMotionSupported() == GLFW_TRUE)
    glfwSetInputMode(window_, GLFW_RAW_MOUSE_MOTION, GLFW_TRUE);
  // The applied values start at -1, which no real state equals, so this first call sets the mode.
  ApplyCursor();
}

GlfwInput::~GlfwInput() {
  glfwSetKeyCallback(window_, nullptr);
  glfwSetMouseButtonCallback(window_, nullptr);
  glfwSetCursorPosCallback(window_, nullptr);
  glfwSetWindowFocusCallback(window_, nullptr);
  glfwSetWindowUserPointer(window_, nullptr);
}

GlfwInput& GlfwInput::Of(GLFWwindow* window) {
  return *static_cast<GlfwInput*>(glfwGetWindowUserPointer(window));
}

void GlfwInput::OnKey(GLFWwindow* window, int key, int, int action, int) {
  const KeyId id = KeyFromGlfw(key);
  // Repeats are dropped because the key is already down; passing them on would report further
  // presses of a held key.
  if (id == KeyId::None || action == GLFW_REPEAT) return;
  Input& input = Of(window).input_;
  action == GLFW_PRESS ? input.PressKey(id) : input.ReleaseKey(id);
}

void GlfwInput::OnMouseButton(GLFWwindow* window, int button, int action, int) {
  const KeyId id = MouseButtonKey(button);
  if (id == KeyId::None) return;
  Input& input = Of(window).input_;
  action == GLFW_PRESS ? input.PressKey(id) : input.ReleaseKey(id);
}

void GlfwInput::OnCursor(GLFWwindow* window, double x, double y) {
  GlfwInput& self = Of(window);
  int windowW = 0, windowH = 0, pixelsW = 0, pixelsH = 0;
  glfwGetWindowSize(window, &windowW, &windowH);
  glfwGetFramebufferSize(window, &pixelsW, &pixelsH);
  // GLFW reports window coordinates from the top left. With an 800 x 600 window over 1600 x 1200
  // pixels the scale is 2, so (100, 150) becomes (200, 900). A window of zero size uses 1 rather
  // than dividing by zero.
  const double sx = windowW > 0 ? static_cast<double>(pixelsW) / windowW : 1.0;
  const double sy = windowH > 0 ? static_cast<double>(pixelsH) / windowH : 1.0;
  self.input_.MoveMouseTo(
      Vec2f(static_cast<float>(x * sx), static_cast<float>((windowH - y) * sy)));
  // The first event after a start or mode change only records the position. The y difference is
  // reversed so that up is positive: from 150 to 140 at scale 2 gives +20.
  if (self.havePointer_)
    self.input_.MoveMouseBy(Vec2f(static_cast<float>((x - self.lastX_) * sx),
                                  static_cast<float>((self.lastY_ - y) * sy)));
  self.lastX_ = x;
  self.lastY_ = y;
  self.havePointer_ = true;
}

void GlfwInput::OnFocus(GLFWwindow* window, int focused) {
  if (focused == GLFW_TRUE) return;
  Input& input = Of(window).input_;
  // Releases that happen while another window has the focus may not arrive here, which would leave
  // keys held.
  for (const auto& [key, name] : EnumEntries(KeyId{}))
    if (key != KeyId::None) input.ReleaseKey(key);
}

void GlfwInput::ApplyCursor() {
  const int lock = input_.LockState() == CursorLockMode::Locked ? 1 : 0;
  const int visible = input_.CursorVisible() ? 1 : 0;
  // Returning early also keeps the last pointer position, so calls without a change don't
  // interrupt motion.
  if (lock == appliedLock_ && visible == appliedVisible_) return;
  appliedLock_ = lock;
  appliedVisible_ = visible;
  // Locking takes precedence over visibility.
  const int mode = lock == 1      ? GLFW_CURSOR_DISABLED
                   : visible == 1 ? GLFW_CURSOR_NORMAL
                                  : GLFW_CURSOR_HIDDEN;
  glfwSetInputMode(window_, GLFW_CURSOR, mode);
  // The pointer jumps when the mode changes: no motion is measured across the jump.
  havePointer_ = false;
}

}  // namespace orbitkit::player
