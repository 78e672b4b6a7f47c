#pragma once
// A linked GLSL ES 3.00 program. Every 3D program shares the "Frame" uniform block at binding
// 0, so the camera, fog and lights go to the GPU once per frame, not once per program.
#include <string>
#include <string_view>
#include <vector>

#include <epoxy/gl.h>

namespace tw {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  static constexpr GLuint kFrameBinding = 0;

  // False (and the compiler's log) when a stage fails. Varyings named in `feedback` are
  // captured by transform feedback, interleaved.
  bool build(std::string_view name, std::string_view vertex, std::string_view fragment,
             const std::vector<const char*>& feedback = {});
  GLuint id() const { return program_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  void use() const { glUseProgram(program_); }
  // Points a sampler uniform at a texture unit; done once, right after building.
  void bindSampler(const char* name, int unit) const;

 private:
  GLuint program_ = 0;
};

}  // namespace tw
