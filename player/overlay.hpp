#pragma once
// The player's overlay over the scene and its interface: the scene's name, the frame time and
// the object and body counts, in the top-left corner; and, while the cursor is locked and
// visible, a small cursor at the centre of the screen (the window system has no such mode).
// Drawn into the current ImGui frame (see ui_context.hpp); it takes no input.

#include <string_view>

#include "player/draw_list.hpp"

namespace orbitkit {
class Input;
}

namespace orbitkit::player {

struct OverlayInfo {
  std::string_view sceneName;
  float frameSeconds = 0;  // the frame's real (unscaled) time
  SceneStats stats;
};

void DrawOverlay(const OverlayInfo& info);
// The centre cursor of a locked, visible cursor, on a `width` x `height` screen.
void DrawLockedCursor(const Input& input, int width, int height);

}  // namespace orbitkit::player
