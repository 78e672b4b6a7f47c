#pragma once
// The sky dome, on the far plane, drawn after the opaque scene so it only shades the pixels
// nothing else covered. Below the horizon it paints the water's colour, so no view (a camera
// low over the waves, or one that dips under them) meets a bare clear.
//
// A software rasteriser runs both sides of every branch, so the dome is split to keep each
// pixel's work to what it shows: the moon and the stars are a program of their own, used only
// while the night shows, and the water's colour is worked out only below the horizon, where
// the screen is cut along it into a piece of sky and a piece of sea.
#include <array>
#include <cstddef>
#include <utility>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/gl/GlProgram.h"

namespace tw {

class FramePlan;
struct RenderStats;

class SkyPass {
 public:
  // A part of the screen, in normalised device coordinates, as a convex polygon: the screen's
  // triangle or what a straight cut leaves of it, so never more than four corners (and no heap
  // in a per-frame path).
  struct Polygon {
    std::array<glm::vec2, 4> corners{};
    size_t count = 0;

    void add(glm::vec2 p) {
      if (count < corners.size()) corners[count++] = p;
    }
    bool empty() const { return count < 3; }
    size_t size() const { return count; }
    glm::vec2 operator[](size_t i) const { return corners[i]; }
    const glm::vec2* begin() const { return corners.data(); }
    const glm::vec2* end() const { return corners.data() + count; }
  };

  ~SkyPass();
  bool init();
  // uncovered (w 1 when set): the colour of the dome below the horizon, for the renderer's
  // check that no view meets it.
  void draw(const FramePlan& plan, glm::vec4 uncovered, RenderStats& stats);

  // The screen cut along the horizon of an eye at height eyeY: what looks above it (first)
  // and below it (second); either is empty when the horizon is off the screen.
  static std::pair<Polygon, Polygon> splitAtHorizon(const glm::mat4& invViewProj, float eyeY);

 private:
  struct Variant {
    GlProgram program;
    GLint invViewProj = -1, corner = -1, sunDir = -1, moonDir = -1, sunTint = -1, night = -1,
          hasSky = -1, water = -1, waterLevel = -1, uncovered = -1;
    bool build(bool night, bool backdrop);
  };
  const Variant& variant(const FramePlan& plan, bool backdrop) const;
  void drawPiece(const Variant& v, const FramePlan& plan, const glm::mat4& inv, glm::vec4 uncovered,
                 const Polygon& piece, RenderStats& stats) const;

  std::array<Variant, 4> variants_;  // night * 2 + backdrop
  GLuint vao_ = 0;
};

}  // namespace tw
