#pragma once
// The input service's window backend: GLFW's key, mouse-button and cursor callbacks post events
// to the engine's Input (keys by the table in glfw_input.cpp; the pointer in framebuffer pixels
// from the bottom-left corner; motion as deltas, y up), and the cursor mode follows the input
// service's lock state and visibility whenever they change:
//   free, visible    GLFW_CURSOR_NORMAL
//   free, hidden     GLFW_CURSOR_HIDDEN
//   locked           GLFW_CURSOR_DISABLED (raw motion where the system has it; a visible locked
//                    cursor is drawn at the centre by the overlay)
// Losing the window's focus releases every key. Install it before the interface context, whose
// callbacks call these in turn; destroy it after.

#include "platform/input/key_id.hpp"

struct GLFWwindow;

namespace orbitkit {
class Input;
}

namespace orbitkit::player {

// The key of a GLFW key code; KeyId::None for keys without one.
KeyId KeyFromGlfw(int key);

class GlfwInput {
 public:
  GlfwInput(GLFWwindow* window, Input& input);
  ~GlfwInput();
  GlfwInput(const GlfwInput&) = delete;
  GlfwInput& operator=(const GlfwInput&) = delete;

  // Applies the input service's cursor state when it differs from the one applied last.
  void ApplyCursor();

 private:
  static GlfwInput& Of(GLFWwindow* window);
  static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
  static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
  static void OnCursor(GLFWwindow* window, double x, double y);
  static void OnFocus(GLFWwindow* window, int focused);

  GLFWwindow* window_;
  Input& input_;
  double lastX_ = 0.0, lastY_ = 0.0;
  bool havePointer_ = false;  // lastX_, lastY_ hold a position to measure motion from
  int appliedLock_ = -1;
  int appliedVisible_ = -1;
};

}  // namespace orbitkit::player
