/*
 * Compiles a vertex and a fragment source, links them into one program and uploads matrix uniforms
 * to it. The constructor either ends with a linked program or throws with the driver's log; the
 * destructor deletes the program.
 */
#include "platform/render/GLShader.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

#include "platform/core/Math.h"  // before any glm header: it sets glm's options

namespace wr {
namespace {

#if defined(WR_GLES)
// GLSL ES gives sampler2DShadow no default precision, so it is declared here.
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
#else
constexpr const char* kHeader = "#version 330 core\n";
#endif

GLuint Compile(const char* name, GLenum type, const char* defines, const char* source) {
  GLuint s = glCreateShader(type);
  // The header comes first because #version must precede any other code.
  const char* parts[] = {kHeader, defines, source};
  glShaderSource(s, 3, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // The extra byte keeps the text terminated even when the driver reports a log length of 0.
    std::vector<char> log(static_cast<std::size_t>(len) + 1);
    glGetShaderInfoLog(s, len, nullptr, log.data());
    glDeleteShader(s);
    throw std::runtime_error(std::string("shader '") + name + "' does not compile: " + log.data());
  }
  return s;
}

}  // namespace

GLShader::GLShader(const char* name, const char* vertexSource, const char* fragmentSource,
                   const char* defines) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, defines, vertexSource);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion here and goes away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    // The destructor does not run when a constructor throws, so the program is deleted here.
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("shader '") + name + "' does not link: " + log);
  }
}

GLShader::~GLShader() { glDeleteProgram(program_); }

void GLShader::Set(const char* uniform, const Mat4& m) const {
  // glUniform calls act on the program in use, so Use must come first; location -1, for an unknown
  // name, is silently ignored.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace wr
