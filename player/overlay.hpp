#pragma once
// The player's overlay, drawn with Dear ImGui over the scene: the scene's name, the frame time,
// and the object and body counts. In a window it follows GLFW's input; offscreen it is sized to
// the image. Needs a current OpenGL 3.3 context; one overlay at a time.

#include <string_view>

#include "player/draw_list.hpp"

struct GLFWwindow;

namespace orbitkit::player {

struct OverlayInfo {
  std::string_view sceneName;
  float frameSeconds = 0;  // the frame's real (unscaled) time
  SceneStats stats;
};

class Overlay {
 public:
  // `window` is nullptr offscreen. Throws std::runtime_error when ImGui can't be set up.
  explicit Overlay(GLFWwindow* window);
  ~Overlay();
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;

  // Draws into the bound framebuffer of `width` x `height` pixels.
  void Draw(const OverlayInfo& info, int width, int height);

 private:
  void Build(const OverlayInfo& info, int width, int height);
  GLFWwindow* window_;
};

}  // namespace orbitkit::player
