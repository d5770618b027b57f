#pragma once
// The player's Dear ImGui context: fonts, style, and the frames in which the interface is
// built. In a window it follows GLFW (its callbacks chain to those installed before it); without
// one (offscreen, headless) it is fed the input service's mouse by hand, so that scripted play
// clicks the same controls. Either way ImGui works in framebuffer pixels from the top-left
// corner, and a locked cursor puts its pointer at the centre of the screen. Building frames
// needs no OpenGL; drawing them is the Painter's. One context at a time.
//
// Fonts: DejaVu Sans and DejaVu Sans Bold for interface texts, when installed; otherwise ImGui's
// own font, with bold drawn twice a pixel apart.

struct GLFWwindow;
struct ImFont;

namespace orbitkit {
class Input;
}

namespace orbitkit::player {

class UiContext {
 public:
  // `window` is nullptr without a window. Throws std::runtime_error when ImGui can't be set up.
  explicit UiContext(GLFWwindow* window);
  ~UiContext();
  UiContext(const UiContext&) = delete;
  UiContext& operator=(const UiContext&) = delete;

  // Starts a frame of `width` x `height` pixels that took `seconds`.
  void BeginFrame(const Input& input, int width, int height, float seconds);
  // Ends it: the draw data is ready (ImGui::GetDrawData()).
  void EndFrame();

  ImFont* Regular() const { return regular_; }
  ImFont* Bold() const { return bold_; }
  // True when Bold() is the regular font and bold must be drawn by hand.
  bool FakeBold() const { return fakeBold_; }
  // Whether a frame has drawn the overlay yet (a window that sizes itself to its contents is
  // measured in its first frame and shown from the second).
  bool OverlayShown() const { return overlayShown_; }
  void OverlayShown(bool shown) { overlayShown_ = shown; }

 private:
  GLFWwindow* window_;
  ImFont* regular_ = nullptr;
  ImFont* bold_ = nullptr;
  bool fakeBold_ = true;
  bool overlayShown_ = false;
};

}  // namespace orbitkit::player
