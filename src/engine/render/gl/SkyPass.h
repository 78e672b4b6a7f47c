#pragma once
// The sky dome: one full-screen triangle on the far plane, drawn after the opaque scene so it
// only shades the pixels nothing else covered. Below the horizon it paints the water's colour,
// so no view (a camera low over the waves, or one that dips under them) meets a bare clear.
#include <glm/vec4.hpp>

#include "engine/render/gl/GlProgram.h"

namespace tw {

class FramePlan;
struct RenderStats;

class SkyPass {
 public:
  ~SkyPass();
  bool init();
  // uncovered (w 1 when set): the colour of the dome below the horizon, for the renderer's
  // check that no view meets it.
  void draw(const FramePlan& plan, glm::vec4 uncovered, RenderStats& stats);

 private:
  GlProgram program_;
  GLuint vao_ = 0;
  GLint invViewProj_ = -1, sunDir_ = -1, moonDir_ = -1, sunTint_ = -1, night_ = -1, hasSky_ = -1,
        water_ = -1, waterLevel_ = -1, uncovered_ = -1;
};

}  // namespace tw
