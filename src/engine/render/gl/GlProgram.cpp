/*
 * Compiles two stages, links them and ties the program's Frame block to the shared binding point.
 * A failure at either step is logged, frees what was created and leaves build() returning false
 * with no program from that attempt.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Log.h"

namespace tw {

namespace {

// The driver's message for a failed shader or program, for the log.
template <class GetLog>
std::string infoLog(GLuint id, GetLog get) {
  char info[2048] = {};
  get(id, sizeof info, nullptr, info);
  return info;
}

GLuint compile(std::string_view name, GLenum stage, std::string_view source) {
  const GLuint s = glCreateShader(stage);
  const char* text = source.data();
  // A string_view need not end in a null, so the length is passed explicitly.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(s, 1, &text, &length);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    log::error("shader '{}' ({}) does not compile: {}", name,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(s, glGetShaderInfoLog));
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(std::string_view name, std::string_view vertex, std::string_view fragment,
                      const std::vector<const char*>& feedback) {
  const GLuint vs = compile(name, GL_VERTEX_SHADER, vertex);
  const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragment);
  // Both stages are compiled before this check, so one build logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Feedback varyings take effect only at linking, so they must be named before it.
  if (!feedback.empty())
    glTransformFeedbackVaryings(program_, static_cast<GLsizei>(feedback.size()), feedback.data(),
                                GL_INTERLEAVED_ATTRIBS);
  glLinkProgram(program_);
  // Attached shaders are merely marked for deletion here and go away with the program, whether or
  // not linking worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    log::error("shader '{}' does not link: {}", name, infoLog(program_, glGetProgramInfoLog));
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  const GLuint block = glGetUniformBlockIndex(program_, "Frame");
  // Programs that don't use the block report an invalid index and are left alone.
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(program_, block, kFrameBinding);
  return true;
}

void GlProgram::bindSampler(const char* name, int unit) const {
  // glUniform1i writes to the program in use, so this one is made current and stays so afterwards.
  glUseProgram(program_);
  glUniform1i(uniform(name), unit);
}

}  // namespace tw
