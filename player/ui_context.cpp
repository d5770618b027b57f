#include "player/ui_context.hpp"

#include <imgui.h>

#include <filesystem>
#include <stdexcept>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>

#include "platform/input/input.hpp"

namespace orbitkit::player {

namespace {
constexpr float kTextPixels = 32.0f;  // rasterised once; texts of any size scale from it
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

ImFont* LoadFont(const char* file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  return ImGui::GetIO().Fonts->AddFontFromFileTTF(file, kTextPixels);
}
}  // namespace

UiContext::UiContext(GLFWwindow* window) : window_(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing is written to the working folder
  io.LogFilename = nullptr;
  // The cursor's shape and mode are the game's (Input::LockState, CursorVisible).
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  ImGui::StyleColorsDark();
  io.Fonts->AddFontDefault();  // the overlay's
  regular_ = LoadFont(kRegular);
  bold_ = regular_ != nullptr ? LoadFont(kBold) : nullptr;
  if (regular_ == nullptr) regular_ = io.Fonts->Fonts[0];
  fakeBold_ = bold_ == nullptr;
  if (fakeBold_) bold_ = regular_;
  // Built here so that frames can be made without a graphics context.
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  if (window_ != nullptr && !ImGui_ImplGlfw_InitForOpenGL(window_, true)) {
    ImGui::DestroyContext();
    throw std::runtime_error("the interface can't follow the window");
  }
}

UiContext::~UiContext() {
  if (window_ != nullptr) ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
}

void UiContext::BeginFrame(const Input& input, int width, int height, float seconds) {
  ImGuiIO& io = ImGui::GetIO();
  const ImVec2 size(static_cast<float>(width), static_cast<float>(height));
  if (window_ != nullptr) {
    ImGui_ImplGlfw_NewFrame();
    // GLFW measures in screen units; the interface is laid out in framebuffer pixels.
    const ImVec2 screen = io.DisplaySize;
    if (screen.x > 0 && screen.y > 0 && io.MousePos.x > -1e30f) {
      io.MousePos.x *= size.x / screen.x;
      io.MousePos.y *= size.y / screen.y;
    }
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  } else {
    const Vec2f mouse = input.RawMousePosition();
    io.MousePos = ImVec2(mouse.x, size.y - mouse.y);
    for (int b = 0; b < 3; ++b)
      io.MouseDown[b] = input.RawKey(MouseButtonKey(b));
  }
  io.DisplaySize = size;
  io.DeltaTime = seconds > 0.0f ? seconds : 1.0f / 60.0f;
  if (input.LockState() == CursorLockMode::Locked) io.MousePos = ImVec2(size.x / 2, size.y / 2);
  ImGui::NewFrame();
}

void UiContext::EndFrame() {
  ImGui::Render();
}

}  // namespace orbitkit::player
