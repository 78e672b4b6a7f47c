#pragma once
// The water: a grid that travels with the camera, fine where the boat sails and coarser with
// distance, where a cell covers few pixels anyway. Its middle (square cells of the surface's
// cellSize) sits a little ahead of the eye, snapped to whole cells so those vertices stay put
// in the world while the camera glides; outside it each cell is a fixed factor wider than the
// one before, out to kReach, and a ring of skirt vertices carries the sea to the horizon.
// Heights come from the wave table in the vertex shader; a wave too short for the cells it
// crosses fades out there instead of aliasing (never in the fine middle, where things float).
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
  static constexpr int kFineCells = 13;    // fine cells on each side of the middle
  static constexpr int kHalfCells = 34;    // all cells on each side of the middle
  static constexpr float kReach = 520.0f;  // from the middle to the grid's edge, world units
  static constexpr float kAhead = 30.0f;   // how far ahead of the eye the middle sits
  static constexpr float kSkirt = 6000.0f;
  // The grid is cut into this many tiles a side; those out of view are not drawn. At 16 a view
  // draws a fifth fewer water triangles than at 8 for three to six more draw calls.
  static constexpr int kTilesPerSide = 16;

  // Offsets of one axis's grid lines from the middle, in world units, for fine cells of
  // `cell`: symmetric, cell apart in the middle, then growing geometrically out to kReach.
  static std::vector<float> gridLines(float cell);

  ~WaterPass();
  bool init();
  bool cullTiles = true;  // skip the tiles out of view
  void draw(const FramePlan& plan, RenderStats& stats);

  // World heights the shader gives at origin + local points, at game time `time`.
  std::vector<float> sampleHeights(const WaterSurface& water, glm::dvec2 origin,
                                   const std::vector<glm::vec2>& local, double time);

 private:
  struct Locations {
    GLint origin = -1, skirt = -1, level = -1, waveK = -1, wavePhase = -1, waveAmp = -1, deep = -1,
          shallow = -1, crestColor = -1, crestHeight = -1, fineCell = -1;
  };
  static Locations locate(const GlProgram& program);
  void setWaves(const Locations& at, const WaterSurface& water, glm::dvec2 origin,
                double time) const;
  void buildGrid(float cell);
  void drawVisibleTiles(const FramePlan& plan, const WaterSurface& water, glm::dvec2 origin,
                        RenderStats& stats) const;

  // A run of the index buffer: a block of cells, with its extent as offsets from the middle.
  struct Tile {
    size_t first = 0, count = 0;
    glm::vec2 min{0}, max{0};
  };
  std::vector<Tile> tiles_;
  size_t skirtFirst_ = 0;

  GlProgram program_;
  GlProgram probe_;
  Locations at_, probeAt_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei indexCount_ = 0;
  float gridCell_ = 0;
};

}  // namespace tw
