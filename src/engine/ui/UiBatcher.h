#pragma once
// Appends triangles to a draw list, merging them into the current batch while the texture and
// the clip rectangle stay the same. Shapes entirely outside the clip or the window are dropped
// here, so a long scroll view costs nothing for its hidden pages.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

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
  // The next shape starts a batch of its own even in the same state: one graphic a batch, for
  // UiBatchJoiner to move whole (neighbours in one state still draw together in the end).
  void startGraphic() { split_ = true; }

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
  bool split_ = false;
};

// Joins a batch to an earlier one with the same texture and clip when nothing drawn between them
// overlaps it, so its pixels come out the same in fewer draw calls. A button's background, icon
// and label each have a texture of their own: without this a screen of buttons costs three draws
// a button, each a fixed cost to a software renderer.
class UiBatchJoiner {
 public:
  void join(UiDrawList& list);

 private:
  struct Run {
    glm::vec2 min{INFINITY}, max{-INFINITY};  // window pixels its triangles cover
    uint32_t next = kEnd;                     // the next run of its group
  };
  struct Group {
    uint32_t first = 0, last = 0;  // runs, in drawing order
    glm::vec2 min{0}, max{0};      // all its runs together
  };
  static constexpr uint32_t kEnd = UINT32_MAX;
  // Each batch's bounds; false for a list whose batches point past its indices or vertices.
  bool measure(const UiDrawList& list);
  bool groupOverlaps(const Group& g, const Run& r) const;
  // The list's indices in group order, one batch a group.
  void rebuild(UiDrawList& list);

  std::vector<Run> runs_;
  std::vector<Group> groups_;
  std::vector<uint32_t> indices_;
  std::vector<UiBatch> batches_;
};

}  // namespace tw
