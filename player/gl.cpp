#include "player/gl.hpp"

namespace orbitkit::player {

bool LoadGl(GlLookup lookup, const char** missing) {
#define ORBITKIT_GL_LOAD(type, name)            \
  name = reinterpret_cast<type>(lookup(#name)); \
  if (name == nullptr) {                        \
    if (missing != nullptr) *missing = #name;   \
    return false;                               \
  }
  ORBITKIT_GL_FUNCTIONS(ORBITKIT_GL_LOAD)
#undef ORBITKIT_GL_LOAD
  return true;
}

}  // namespace orbitkit::player
