#pragma once
// The interface on top of the frame: the toolkit's draw list in one upload, one draw per run
// of batches that share texture and clip rectangle, alpha blended, clipped by scissor.
#include <glm/vec2.hpp>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStreamBuffer.h"
#include "engine/render/gl/GlTextureCache.h"

namespace tw {

struct UiDrawList;
struct RenderStats;

class UiPass {
 public:
  ~UiPass();
  bool init();
  // windowSize is the space of the list's coordinates; drawableSize the framebuffer's pixels.
  void draw(const UiDrawList& list, glm::ivec2 windowSize, glm::ivec2 drawableSize,
            GlTextureCache& textures, RenderStats& stats);

 private:
  bool valid(const UiDrawList& list);

  GlProgram program_;
  GLint window_ = -1;
  GLint coverage_ = -1;
  GLuint vao_ = 0;
  GlStreamBuffer vertices_{GL_ARRAY_BUFFER};
  GlStreamBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};
  bool warned_ = false;
};

}  // namespace tw
