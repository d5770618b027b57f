/*
 * Fills the OpenGL function pointers through the caller's lookup and turns shader and GL errors
 * into exceptions. LoadGl has to succeed first, since later GL calls go through those pointers.
 * LinkProgram compiles both sources and returns a program that the caller owns.
 */
#include "player/gl.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace orbitkit::player {

bool LoadGl(GlLookup lookup, const char** missing) {
#define ORBITKIT_GL_LOAD(type, name)            \
  name = reinterpret_cast<type>(lookup(#name)); \
  if (name == nullptr) {                        \
    if (missing != nullptr) *missing = #name;   \
    return false;                               \
  }
  // Stops at the first name not found: pointers before it are already set, those after it
  // untouched.
  ORBITKIT_GL_FUNCTIONS(ORBITKIT_GL_LOAD)
#undef ORBITKIT_GL_LOAD
  return true;
}

namespace {

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    // The log has to be read before the shader is deleted.
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("a shader did not compile: {}", log));
  }
  return shader;
}

}  // namespace

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // Without this, a fragment shader that fails would leak the vertex shader.
    glDeleteShader(vs);
    throw;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here and go when the program does, so this
  // covers the failed link too.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("the shader program did not link: {}", log));
  }
  return program;
}

void CheckGlErrors(const char* where) {
  // Takes one recorded error per call; others may remain for the next check.
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR)
    throw std::runtime_error(fmt::format("OpenGL error 0x{:04x} while {}", error, where));
}

}  // namespace orbitkit::player
