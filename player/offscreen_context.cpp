/*
 * Makes a context in steps that each need the one before: display, initialisation, API,
 * configuration, context, making it current, loading the functions. Create puts the display and
 * the context into the object as soon as each is usable, so an early return lets the destructor
 * release just what was reached. The context becomes current on the calling thread, so the drawing
 * has to happen there.
 */
#include "player/offscreen_context.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <fmt/format.h>

#include "player/gl.hpp"

namespace orbitkit::player {

namespace {

GlProc Lookup(const char* name) {
  return reinterpret_cast<GlProc>(eglGetProcAddress(name));
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string& error) {
  // A plain new, because make_unique can't reach the private constructor.
  std::unique_ptr<OffscreenContext> made(new OffscreenContext());
  // eglGetError reports on the latest EGL call, so this has to run before any other one. If that
  // call succeeded but found nothing, the text shows 0x3000, EGL's code for success.
  auto fail = [&](const char* what) -> std::unique_ptr<OffscreenContext> {
    error = fmt::format("offscreen rendering is not available: {} (EGL error 0x{:04x})", what,
                        eglGetError());
    return nullptr;
  };
  const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) return fail("EGL has no platform displays");
  EGLDisplay display =
      getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return fail("no surfaceless display");
  if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE)
    return fail("the display can't be initialised");
  made->display_ = display;
  // EGL makes OpenGL ES contexts unless told otherwise, so this has to come before
  // eglCreateContext.
  if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) return fail("no desktop OpenGL");
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  if (eglChooseConfig(display, configAttributes, &config, 1, &configs) != EGL_TRUE || configs < 1)
    return fail("no OpenGL configuration");
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                      3,
                                      EGL_CONTEXT_MINOR_VERSION,
                                      3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) return fail("no OpenGL 3.3 core context");
  made->context_ = context;
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE)
    return fail("the context can't be made current without a surface");
  const char* missing = nullptr;
  if (!LoadGl(&Lookup, &missing)) {
    error = fmt::format("offscreen rendering is not available: OpenGL lacks {}", missing);
    return nullptr;
  }
  return made;
}

OffscreenContext::~OffscreenContext() {
  if (display_ == nullptr) return;
  // EGL puts off destroying a context while it is current, so it is let go first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_ != nullptr) eglDestroyContext(display_, context_);
  eglReleaseThread();
  // The display stays initialised: it is one per process, shared by every context made on it,
  // and terminating it unloads the driver (which leaves some of its memory behind).
}

}  // namespace orbitkit::player
