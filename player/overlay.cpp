#include "player/overlay.hpp"

#include <imgui.h>

#include <stdexcept>

#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>

namespace orbitkit::player {

Overlay::Overlay(GLFWwindow* window) : window_(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing is written to the working folder
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  if (window_ != nullptr && !ImGui_ImplGlfw_InitForOpenGL(window_, true)) {
    ImGui::DestroyContext();
    throw std::runtime_error("the overlay can't follow the window");
  }
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    if (window_ != nullptr) ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    throw std::runtime_error("the overlay can't draw with this OpenGL");
  }
}

Overlay::~Overlay() {
  ImGui_ImplOpenGL3_Shutdown();
  if (window_ != nullptr) ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
}

void Overlay::Build(const OverlayInfo& info, int width, int height) {
  ImGui_ImplOpenGL3_NewFrame();
  if (window_ != nullptr) {
    ImGui_ImplGlfw_NewFrame();
  } else {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DeltaTime = info.frameSeconds > 0.0f ? info.frameSeconds : 1.0f / 60.0f;
  }
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.6f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                 ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                                 ImGuiWindowFlags_NoFocusOnAppearing;
  if (ImGui::Begin("orbitkit", nullptr, flags)) {
    ImGui::Text("scene  %.*s", static_cast<int>(info.sceneName.size()), info.sceneName.data());
    const float ms = info.frameSeconds * 1000.0f;
    ImGui::Text("frame  %.2f ms (%.0f fps)", static_cast<double>(ms),
                info.frameSeconds > 0.0f ? 1.0 / static_cast<double>(info.frameSeconds) : 0.0);
    ImGui::Text("objects  %zu", info.stats.objects);
    ImGui::Text("bodies  %zu (3D)  %zu (2D)", info.stats.bodies3d, info.stats.bodies2d);
  }
  ImGui::End();
  ImGui::Render();
}

void Overlay::Draw(const OverlayInfo& info, int width, int height) {
  // A window that sizes itself to its text is measured in its first frame and shown from the
  // second: give a fresh overlay that first frame at once.
  if (ImGui::GetFrameCount() == 0) Build(info, width, height);
  Build(info, width, height);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace orbitkit::player
