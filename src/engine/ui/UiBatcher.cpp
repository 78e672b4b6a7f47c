/*
 * Collects quads and fans into batches of indexed triangles, then regroups whole batches so that
 * fewer draws are needed. A shape passes the clip test, then adds vertices, then indices; the
 * vertex step opens a batch when one is needed, so it must come before the index step. The joiner
 * measures the batches, sorts them into groups and rewrites only the index and batch arrays, while
 * the vertices stay in place.
 */
#include "engine/ui/UiBatcher.h"

#include <utility>

#include <glm/common.hpp>

#include "engine/ui/UiRect.h"

namespace tw {

bool UiBatcher::outsideClip(const glm::vec2* position, size_t count) const {
  const UiRect b = UiRect::bounds(position, static_cast<int>(count));
  // Touching an edge counts as outside: a shape from x = 40 to 100 is dropped by a clip that
  // starts at 100. A rectangle of zero width rejects nothing.
  auto outside = [&b](const glm::vec4& r) {
    return r.z > 0 &&
           (b.x >= r.x + r.z || b.y >= r.y + r.w || b.x + b.width <= r.x || b.y + b.height <= r.y);
  };
  return outside(clip_) || outside(bounds_);
}

uint32_t UiBatcher::addVertices(const TexturePtr& texture, const glm::vec2* position,
                                const glm::vec2* uv, size_t count, const glm::vec4& color) {
  if (split_ || list_.batches.empty() || list_.batches.back().texture != texture ||
      list_.batches.back().clip != clip_) {
    // The split request waits for a shape that gets this far; one dropped by the clip test does
    // not use it up.
    split_ = false;
    UiBatch b;
    b.texture = texture;
    b.clip = clip_;
    b.firstIndex = static_cast<uint32_t>(list_.indices.size());
    list_.batches.push_back(b);
  }
  const auto base = static_cast<uint32_t>(list_.vertices.size());
  for (size_t i = 0; i < count; ++i) list_.vertices.push_back({position[i], uv[i], color});
  return base;
}

void UiBatcher::addIndices(std::initializer_list<uint32_t> indices) {
  list_.indices.insert(list_.indices.end(), indices);
  list_.batches.back().indexCount += static_cast<uint32_t>(indices.size());
}

void UiBatcher::quad(const TexturePtr& texture, const glm::vec2 (&position)[4],
                     const glm::vec2 (&uv)[4], const glm::vec4& color) {
  if (outsideClip(position, 4)) return;
  const uint32_t b = addVertices(texture, position, uv, 4, color);
  addIndices({b, b + 1, b + 2, b, b + 2, b + 3});
}

void UiBatcher::fan(const TexturePtr& texture, const glm::vec2* position, const glm::vec2* uv,
                    size_t count, const glm::vec4& color) {
  if (count < 3 || outsideClip(position, count)) return;
  const uint32_t b = addVertices(texture, position, uv, count, color);
  // Five points give three triangles, counted from b: (0, 1, 2), (0, 2, 3) and (0, 3, 4).
  for (uint32_t i = 1; i + 1 < count; ++i) addIndices({b, b + i, b + i + 1});
}

namespace {

// A pixel of margin: shapes that only touch may both cover a pixel along the seam.
bool closeTogether(glm::vec2 aMin, glm::vec2 aMax, glm::vec2 bMin, glm::vec2 bMax) {
  // Spans 0 to 10 and 10 to 20 count as close, 0 to 10 and 11 to 20 do not. A run without indices
  // keeps its infinite bounds and is close to nothing.
  return aMin.x < bMax.x + 1 && bMin.x < aMax.x + 1 && aMin.y < bMax.y + 1 && bMin.y < aMax.y + 1;
}

bool sameState(const UiBatch& a, const UiBatch& b) {
  return a.texture == b.texture && a.clip == b.clip;
}

}  // namespace

bool UiBatchJoiner::groupOverlaps(const Group& g, const Run& r) const {
  // The group's box may cover gaps between its runs, so it can only rule an overlap out; the loop
  // settles the rest.
  if (!closeTogether(g.min, g.max, r.min, r.max)) return false;
  for (uint32_t i = g.first; i != kEnd; i = runs_[i].next)
    if (closeTogether(runs_[i].min, runs_[i].max, r.min, r.max)) return true;
  return false;
}

bool UiBatchJoiner::measure(const UiDrawList& list) {
  runs_.assign(list.batches.size(), Run{});
  for (size_t j = 0; j < runs_.size(); ++j) {
    const UiBatch& b = list.batches[j];
    Run& run = runs_[j];
    // Widened to size_t so that the sum cannot wrap at 32 bits and pass the test.
    if (static_cast<size_t>(b.firstIndex) + b.indexCount > list.indices.size()) return false;
    for (uint32_t k = b.firstIndex; k < b.firstIndex + b.indexCount; ++k) {
      if (list.indices[k] >= list.vertices.size()) return false;
      run.min = glm::min(run.min, list.vertices[list.indices[k]].position);
      run.max = glm::max(run.max, list.vertices[list.indices[k]].position);
    }
  }
  return true;
}

void UiBatchJoiner::join(UiDrawList& list) {
  if (list.batches.size() < 2 || !measure(list)) return;
  groups_.clear();
  // A run joins the latest group in its state unless a group drawn after that one overlaps it;
  // then it starts a group of its own, drawn last.
  for (uint32_t j = 0; j < runs_.size(); ++j) {
    const Run& run = runs_[j];
    size_t target = groups_.size();
    // State is tested before overlap because a run may lie over the group it joins: its triangles
    // still go after that group's. Two separate buttons drawn as background, label, background,
    // label with two textures and one clip end as two groups instead of four batches.
    for (size_t g = groups_.size(); g-- > 0;) {
      if (sameState(list.batches[groups_[g].first], list.batches[j])) {
        target = g;
        break;
      }
      if (groupOverlaps(groups_[g], run)) break;
    }
    if (target == groups_.size()) {
      groups_.push_back({j, j, run.min, run.max});
      continue;
    }
    Group& g = groups_[target];
    runs_[g.last].next = j;
    g.last = j;
    g.min = glm::min(g.min, run.min);
    g.max = glm::max(g.max, run.max);
  }
  if (groups_.size() < runs_.size()) rebuild(list);
}

void UiBatchJoiner::rebuild(UiDrawList& list) {
  indices_.clear();
  batches_.clear();
  for (const Group& g : groups_) {
    UiBatch out = list.batches[g.first];
    out.firstIndex = static_cast<uint32_t>(indices_.size());
    for (uint32_t i = g.first; i != kEnd; i = runs_[i].next) {
      const auto from = list.indices.begin() + list.batches[i].firstIndex;
      // Indices count from the start of the shared vertex array, so they stay valid when copied
      // unchanged.
      indices_.insert(indices_.end(), from, from + list.batches[i].indexCount);
    }
    out.indexCount = static_cast<uint32_t>(indices_.size()) - out.firstIndex;
    batches_.push_back(std::move(out));
  }
  // Swapped only after the loop, which still reads the old arrays; their storage then serves the
  // next rebuild.
  list.indices.swap(indices_);
  list.batches.swap(batches_);
}

}  // namespace tw
