#pragma once
// Where one UI object sits: its rectangle in its own space (origin at its pivot) and the map from
// that space to canvas units, plus what it takes to reach window pixels. The tree walk computes
// one per object, parents first, so a graphic never walks up the hierarchy itself.
#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/UiRect.h"

namespace tw {

struct UiGeometry {
  UiRect rect;               // own space, origin at the pivot, y up
  glm::mat3 toCanvas{1.0f};  // own space to canvas units (bottom-left origin, y up)
  float canvasScale = 1;     // window pixels per canvas unit
  float windowHeight = 0;    // flips y for window pixels

  glm::vec2 toCanvasPoint(glm::vec2 local) const {
    const glm::vec3 c = toCanvas * glm::vec3(local, 1.0f);
    return {c.x, c.y};
  }
  // Window pixels, top-left origin, as the draw list wants them.
  glm::vec2 toWindow(glm::vec2 local) const {
    const glm::vec2 c = toCanvasPoint(local);
    return {c.x * canvasScale, windowHeight - c.y * canvasScale};
  }
  // False when the object is squashed to nothing (a zero scale), so no point maps back.
  bool fromCanvasPoint(glm::vec2 canvasPoint, glm::vec2& local) const {
    const float det = toCanvas[0][0] * toCanvas[1][1] - toCanvas[1][0] * toCanvas[0][1];
    if (std::abs(det) < 1e-12f) return false;
    const glm::vec2 d{canvasPoint.x - toCanvas[2][0], canvasPoint.y - toCanvas[2][1]};
    local = {(toCanvas[1][1] * d.x - toCanvas[1][0] * d.y) / det,
             (-toCanvas[0][1] * d.x + toCanvas[0][0] * d.y) / det};
    return true;
  }
  // True when the own space is not rotated, so edges can be snapped to whole pixels.
  bool axisAligned() const {
    return std::abs(toCanvas[0][1]) < 1e-6f && std::abs(toCanvas[1][0]) < 1e-6f &&
           toCanvas[0][0] > 0 && toCanvas[1][1] > 0;
  }
  // Window pixels per unit of own space: the canvas scale times the object's own scaling.
  float pixelsPerUnit() const {
    const float det = toCanvas[0][0] * toCanvas[1][1] - toCanvas[1][0] * toCanvas[0][1];
    return canvasScale * std::sqrt(std::abs(det));
  }
  // Axis-aligned bounds of the rectangle in canvas units and in window pixels.
  UiRect canvasBounds() const {
    const glm::vec2 c[4] = {toCanvasPoint(rect.min()), toCanvasPoint({rect.x + rect.width, rect.y}),
                            toCanvasPoint(rect.max()),
                            toCanvasPoint({rect.x, rect.y + rect.height})};
    return UiRect::bounds(c, 4);
  }
  UiRect windowBounds() const {
    const glm::vec2 c[4] = {toWindow(rect.min()), toWindow({rect.x + rect.width, rect.y}),
                            toWindow(rect.max()), toWindow({rect.x, rect.y + rect.height})};
    return UiRect::bounds(c, 4);
  }
};

}  // namespace tw
