#pragma once
// An OpenGL 3.3 core context without a window or a display, through EGL's surfaceless platform
// (Mesa renders it on the processor where there is no graphics device). Draw into an
// OffscreenTarget while it is current. The EGL display is initialised once and kept for the
// rest of the process; each context is made and destroyed with its object.

#include <memory>
#include <string>

namespace orbitkit::player {

class OffscreenContext {
 public:
  // A current context with the player's functions loaded; nullptr, with the reason in
  // `error`, when the system can't make one.
  static std::unique_ptr<OffscreenContext> Create(std::string& error);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  OffscreenContext() = default;
  void* display_ = nullptr;  // EGLDisplay
  void* context_ = nullptr;  // EGLContext
};

}  // namespace orbitkit::player
