#pragma once
// An axis-aligned rectangle. In canvas units x, y is the bottom-left corner (y up); in window
// pixels it is the top-left corner (y down). Either way it is the corner with the smaller values.
#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace tw {

struct UiRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool empty() const { return !(width > 0) || !(height > 0); }
  bool contains(glm::vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  glm::vec4 asVec4() const { return {x, y, width, height}; }

  static UiRect fromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
  static UiRect fromMinMax(glm::vec2 lo, glm::vec2 hi) {
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  static UiRect intersect(const UiRect& a, const UiRect& b) {
    const glm::vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    const glm::vec2 hi{std::min(a.x + a.width, b.x + b.width),
                       std::min(a.y + a.height, b.y + b.height)};
    return fromMinMax(lo, glm::max(lo, hi));
  }
  static UiRect bounds(const glm::vec2* points, int count) {
    glm::vec2 lo = points[0], hi = points[0];
    for (int i = 1; i < count; ++i) {
      lo = glm::min(lo, points[i]);
      hi = glm::max(hi, points[i]);
    }
    return fromMinMax(lo, hi);
  }

  friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace tw
