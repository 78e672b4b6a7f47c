#pragma once
// Particles as camera-facing soft sprites, all of them in one instanced draw, and every trail
// ribbon of the frame in one more.
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStreamBuffer.h"

namespace tw {

class FramePlan;
struct RenderStats;

class EffectsPass {
 public:
  ~EffectsPass();
  bool init();
  void draw(const FramePlan& plan, RenderStats& stats);

 private:
  void drawParticles(const FramePlan& plan, RenderStats& stats);
  void drawTrails(const FramePlan& plan, RenderStats& stats);

  GlProgram particles_;
  GlProgram trails_;
  GLint right_ = -1, up_ = -1;
  GLuint quad_ = 0, particleVao_ = 0, trailVao_ = 0;
  GlStreamBuffer particleData_;
  GlStreamBuffer trailVertices_{GL_ARRAY_BUFFER};
  GlStreamBuffer trailIndices_{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace tw
