/*
 * One list of OpenGL entry points drives this header: it is expanded to define a null function
 * pointer for each name, and LoadGl then fills the pointers through the look-up it is given. The
 * pointers are inline variables, so the translation units that include the header share one set
 * and a successful load serves them all. A context has to be current and LoadGl has to have
 * returned true before drawing code calls through the pointers, since a call through a null one is
 * undefined behaviour. LinkProgram and CheckGlErrors work on that loaded set and turn errors
 * OpenGL merely records into exceptions.
 */
#pragma once
// The OpenGL 3.3 core functions the player uses, loaded at run time from the current context
// (GLFW's or EGL's address look-up), so that the same drawing code serves the window and the
// offscreen image. Only player code includes this.

#include <GL/glcorearb.h>

namespace orbitkit::player {

// Each entry pairs a pointer type from glcorearb.h with the function's name, and X is a macro
// supplied by whoever expands the list. A further OpenGL function needs one more entry here, and
// its pointer follows from it. The type has to belong to the name: addresses arrive as the untyped
// GlProc, so the compiler can't notice a wrong pairing, and calls would pass the wrong arguments.
// Every line but the last needs its closing backslash, and a // comment inside the list would
// swallow the entries after it, because lines are joined before comments are removed.
#define ORBITKIT_GL_FUNCTIONS(X)                                               \
  X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                                   \
  X(PFNGLATTACHSHADERPROC, glAttachShader)                                     \
  X(PFNGLBINDBUFFERPROC, glBindBuffer)                                         \
  X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                               \
  X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)                             \
  X(PFNGLBINDTEXTUREPROC, glBindTexture)                                       \
  X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                               \
  X(PFNGLBLENDFUNCPROC, glBlendFunc)                                           \
  X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)                               \
  X(PFNGLBUFFERDATAPROC, glBufferData)                                         \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)                 \
  X(PFNGLCLEARPROC, glClear)                                                   \
  X(PFNGLCLEARCOLORPROC, glClearColor)                                         \
  X(PFNGLCOMPILESHADERPROC, glCompileShader)                                   \
  X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                   \
  X(PFNGLCREATESHADERPROC, glCreateShader)                                     \
  X(PFNGLCULLFACEPROC, glCullFace)                                             \
  X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                   \
  X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                         \
  X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                                   \
  X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)                       \
  X(PFNGLDELETESHADERPROC, glDeleteShader)                                     \
  X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                         \
  X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                                 \
  X(PFNGLDEPTHMASKPROC, glDepthMask)                                           \
  X(PFNGLDISABLEPROC, glDisable)                                               \
  X(PFNGLDRAWARRAYSPROC, glDrawArrays)                                         \
  X(PFNGLDRAWELEMENTSPROC, glDrawElements)                                     \
  X(PFNGLENABLEPROC, glEnable)                                                 \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)               \
  X(PFNGLFINISHPROC, glFinish)                                                 \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)               \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)                     \
  X(PFNGLFRONTFACEPROC, glFrontFace)                                           \
  X(PFNGLGENERATEMIPMAPPROC, glGenerateMipmap)                                 \
  X(PFNGLGENBUFFERSPROC, glGenBuffers)                                         \
  X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                               \
  X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)                             \
  X(PFNGLGENTEXTURESPROC, glGenTextures)                                       \
  X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                               \
  X(PFNGLGETERRORPROC, glGetError)                                             \
  X(PFNGLGETINTEGERVPROC, glGetIntegerv)                                       \
  X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                           \
  X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                     \
  X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                             \
  X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                       \
  X(PFNGLGETSTRINGPROC, glGetString)                                           \
  X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                         \
  X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                       \
  X(PFNGLPIXELSTOREIPROC, glPixelStorei)                                       \
  X(PFNGLPOLYGONOFFSETPROC, glPolygonOffset)                                   \
  X(PFNGLREADBUFFERPROC, glReadBuffer)                                         \
  X(PFNGLREADPIXELSPROC, glReadPixels)                                         \
  X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, glRenderbufferStorageMultisample) \
  X(PFNGLSHADERSOURCEPROC, glShaderSource)                                     \
  X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                         \
  X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                                   \
  X(PFNGLUNIFORM1FPROC, glUniform1f)                                           \
  X(PFNGLUNIFORM1IPROC, glUniform1i)                                           \
  X(PFNGLUNIFORM3FVPROC, glUniform3fv)                                         \
  X(PFNGLUNIFORM4FVPROC, glUniform4fv)                                         \
  X(PFNGLUNIFORMMATRIX3FVPROC, glUniformMatrix3fv)                             \
  X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                             \
  X(PFNGLUSEPROGRAMPROC, glUseProgram)                                         \
  X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                       \
  X(PFNGLVIEWPORTPROC, glViewport)

// Turns one entry into one variable: X(PFNGLCLEARPROC, glClear) becomes "inline PFNGLCLEARPROC
// glClear = nullptr;". Without inline, including the header in two source files would define the
// same variable twice and the program wouldn't link. The null start is a constant, so it is in
// place before any dynamic initialisation runs and can't overwrite an address loaded earlier.
#define ORBITKIT_GL_DECLARE(type, name) inline type name = nullptr;
// The expansion sits inside the namespace, so the variables are orbitkit::player::glClear and so
// on, and code in this namespace calls them with the usual unqualified spelling. They are plain
// globals rather than part of a context object: loading again for another context replaces the
// addresses for all users at once.
ORBITKIT_GL_FUNCTIONS(ORBITKIT_GL_DECLARE)
#undef ORBITKIT_GL_DECLARE

// Where function addresses come from: glfwGetProcAddress or eglGetProcAddress.
using GlProc = void (*)();
using GlLookup = GlProc (*)(const char* name);

// Loads every function above from `lookup` for the context that is current. False, with the
// name of the first missing function in `missing`, when one can't be found.
bool LoadGl(GlLookup lookup, const char** missing = nullptr);

// A shader program of the two sources; throws std::runtime_error (with the compiler's words)
// when one doesn't compile or they don't link.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource);
// Throws std::runtime_error naming `where` when OpenGL reports an error.
void CheckGlErrors(const char* where);

}  // namespace orbitkit::player
