#pragma once
// The sky dome: one full-screen triangle on the far plane, drawn after the opaque scene so it
// only shades the pixels nothing else covered. Below the horizon it paints the water's colour,
// so no view (a camera low over the waves, or one that dips under them) meets a bare clear.
#include "engine/render/gl/GlProgram.h"

namespace tw {

class FramePlan;
struct RenderStats;

class SkyPass {
 public:
  ~SkyPass();
  bool init();
  void draw(const FramePlan& plan, RenderStats& stats);

 private:
  GlProgram program_;
  GLuint vao_ = 0;
  GLint invViewProj_ = -1, sunDir_ = -1, moonDir_ = -1, sunTint_ = -1, night_ = -1, hasSky_ = -1,
        water_ = -1, waterLevel_ = -1;
};

}  // namespace tw
