#pragma once
// Appends triangles to a draw list, merging them into the current batch while the texture and
// the clip rectangle stay the same. Shapes entirely outside the clip or the window are dropped
// here, so a long scroll view costs nothing for its hidden pages.
#include <cstddef>
#include <initializer_list>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/UiDrawList.h"

namespace tw {

class UiBatcher {
 public:
  explicit UiBatcher(UiDrawList& list) : list_(list) {}

  // x, y, width, height in window pixels; a width of 0 means no clipping.
  void setClip(const glm::vec4& clip) { clip_ = clip; }
  // Shapes entirely outside this window-pixel rectangle (the window) are dropped as well.
  void setBounds(const glm::vec4& bounds) { bounds_ = bounds; }

  // Corners in window pixels, in order around the quad, with their texture coordinates.
  void quad(const TexturePtr& texture, const glm::vec2 (&position)[4], const glm::vec2 (&uv)[4],
            const glm::vec4& color);
  // A convex fan around position[0] (count points in all).
  void fan(const TexturePtr& texture, const glm::vec2* position, const glm::vec2* uv, size_t count,
           const glm::vec4& color);

 private:
  bool outsideClip(const glm::vec2* position, size_t count) const;
  uint32_t addVertices(const TexturePtr& texture, const glm::vec2* position, const glm::vec2* uv,
                       size_t count, const glm::vec4& color);
  void addIndices(std::initializer_list<uint32_t> indices);

  UiDrawList& list_;
  glm::vec4 clip_{0};
  glm::vec4 bounds_{0};
};

}  // namespace tw
