/*
 * Holds both screen sides at 1 or more, so Aspect never divides by zero.
 */
#include "platform/render/screen.hpp"

namespace orbitkit {

Screen& Screen::Get() {
  return Engine::Current().Service<Screen>();
}

void Screen::Size(int width, int height) {
  width_ = width < 1 ? 1 : width;
  height_ = height < 1 ? 1 : height;
}

}  // namespace orbitkit
