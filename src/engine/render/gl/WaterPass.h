#pragma once
// The water: a square grid of cells that travels with the camera, snapped to whole cells so
// its vertices stay put in the world while the camera glides, with a ring of skirt vertices
// pushed far out so the sea reaches the horizon. Heights come from the wave table in the
// vertex shader.
//
// sampleHeights runs the very same vertex shader through transform feedback: it is how the
// tests check that the CPU sampler and the drawn surface agree.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/gl/GlProgram.h"

namespace tw {

class FramePlan;
class WaterSurface;
struct RenderStats;

class WaterPass {
 public:
  static constexpr float kExtent = 480.0f;  // side of the wave grid, in world units
  static constexpr float kSkirt = 6000.0f;

  ~WaterPass();
  bool init();
  void draw(const FramePlan& plan, RenderStats& stats);

  // World heights the shader gives at origin + local points, at game time `time`.
  std::vector<float> sampleHeights(const WaterSurface& water, glm::dvec2 origin,
                                   const std::vector<glm::vec2>& local, double time);

 private:
  struct Locations {
    GLint origin = -1, cell = -1, skirt = -1, level = -1, waveK = -1, wavePhase = -1, waveAmp = -1,
          deep = -1, shallow = -1, crestColor = -1, crestHeight = -1;
  };
  static Locations locate(const GlProgram& program);
  void setWaves(const Locations& at, const WaterSurface& water, glm::dvec2 origin, float cell,
                double time) const;
  void buildGrid(float cell);

  GlProgram program_;
  GlProgram probe_;
  Locations at_, probeAt_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei indexCount_ = 0;
  float gridCell_ = 0;
  int cells_ = 0;
};

}  // namespace tw
