/*
 * Adds a see-through text window and a ring for the locked cursor to an ImGui frame that the
 * caller has already begun. The ring goes to the foreground list, so it lies over the windows.
 */
#include "player/overlay.hpp"

#include <imgui.h>

#include "platform/input/input.hpp"

namespace orbitkit::player {

void DrawOverlay(const OverlayInfo& info) {
  ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.6f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                 ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                                 ImGuiWindowFlags_NoFocusOnAppearing;
  if (ImGui::Begin("orbitkit", nullptr, flags)) {
    // The length is passed along because a string_view need not end in a zero byte.
    ImGui::Text("scene  %.*s", static_cast<int>(info.sceneName.size()), info.sceneName.data());
    const float ms = info.frameSeconds * 1000.0f;
    // 0.02 s shows as "20.00 ms (50 fps)"; a time of 0 shows 0 fps and avoids the division.
    ImGui::Text("frame  %.2f ms (%.0f fps)", static_cast<double>(ms),
                info.frameSeconds > 0.0f ? 1.0 / static_cast<double>(info.frameSeconds) : 0.0);
    ImGui::Text("objects  %zu", info.stats.objects);
    ImGui::Text("bodies  %zu (3D)  %zu (2D)", info.stats.bodies3d, info.stats.bodies2d);
  }
  // ImGui wants End after every Begin, even one that returned false.
  ImGui::End();
}

void DrawLockedCursor(const Input& input, int width, int height) {
  if (input.LockState() != CursorLockMode::Locked || !input.CursorVisible()) return;
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  const ImVec2 c(static_cast<float>(width) / 2, static_cast<float>(height) / 2);
  const float r = 6.0f;
  draw->AddCircle(c, r, IM_COL32(0, 0, 0, 160), 16, 3.0f);
  draw->AddCircle(c, r, IM_COL32(255, 255, 255, 230), 16, 1.5f);
}

}  // namespace orbitkit::player
