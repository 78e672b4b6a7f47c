#pragma once
// The sky dome: one full-screen triangle on the far plane, drawn after the opaque scene so it
// only shades the pixels nothing else covered. Below the horizon it paints the water's colour,
// so no view (a camera low over the waves, or one that dips under them) meets a bare clear.
// The moon and the stars are a program of their own, used only while the night shows: a
// software rasteriser runs both sides of every branch, so a day sky would pay for them.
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
  struct Variant {
    GlProgram program;
    GLint invViewProj = -1, sunDir = -1, moonDir = -1, sunTint = -1, night = -1, hasSky = -1,
          water = -1, waterLevel = -1, uncovered = -1;
    bool build(bool night);
  };
  Variant day_, night_;
  GLuint vao_ = 0;
};

}  // namespace tw
