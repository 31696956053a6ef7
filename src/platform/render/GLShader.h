#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/render/GL.h"

namespace wr {

// A linked GL program. Sources are written in the subset shared by GLSL 3.30 core and
// GLSL ES 3.00; the version line (and ES precision) is prepended here, then `defines` (lines
// of #define choosing a variant).
class GLShader {
 public:
  GLShader(const char* name, const char* vertexSource, const char* fragmentSource, const char* defines = "");
  ~GLShader();
  GLShader(const GLShader&) = delete;
  GLShader& operator=(const GLShader&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Location(const char* uniform) const { return glGetUniformLocation(program_, uniform); }
  void Set(const char* uniform, int v) const { glUniform1i(Location(uniform), v); }
  void Set(const char* uniform, float v) const { glUniform1f(Location(uniform), v); }
  void Set(const char* uniform, Vec2 v) const { glUniform2f(Location(uniform), v.x, v.y); }
  void Set(const char* uniform, Vec3 v) const { glUniform3f(Location(uniform), v.x, v.y, v.z); }
  void Set(const char* uniform, Vec4 v) const { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
  void Set(const char* uniform, const Mat4& m) const;

 private:
  GLuint program_ = 0;
};

}  // namespace wr
