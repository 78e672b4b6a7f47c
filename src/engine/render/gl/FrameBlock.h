#pragma once
// The per-frame uniform block every 3D program reads (see the Frame block in ShaderSources).
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <epoxy/gl.h>

namespace tw {

class FramePlan;

struct FrameUniforms {
  glm::mat4 view{1};
  glm::mat4 proj{1};
  glm::vec4 eye{0};
  glm::vec4 fog{0};
  glm::vec4 ambient{0};
  glm::vec4 sunDir{0};
  glm::vec4 sunColor{0};
  glm::vec4 bend{0};
  glm::vec4 skyHorizon{0};
  glm::vec4 skyZenith{0};
  glm::vec4 pointPos[4]{};
  glm::vec4 pointColor[4]{};
  glm::vec4 counts{0};
};

class FrameBlock {
 public:
  FrameBlock();
  ~FrameBlock();
  FrameBlock(const FrameBlock&) = delete;
  FrameBlock& operator=(const FrameBlock&) = delete;

  // Fills the block from the plan and binds it for every program.
  void upload(const FramePlan& plan);
  const FrameUniforms& values() const { return values_; }

 private:
  GLuint buffer_ = 0;
  FrameUniforms values_;
};

}  // namespace tw
