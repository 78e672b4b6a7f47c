#include "engine/ui/UiBatcher.h"

#include "engine/ui/UiRect.h"

namespace tw {

bool UiBatcher::outsideClip(const glm::vec2* position, size_t count) const {
  const UiRect b = UiRect::bounds(position, static_cast<int>(count));
  auto outside = [&b](const glm::vec4& r) {
    return r.z > 0 &&
           (b.x >= r.x + r.z || b.y >= r.y + r.w || b.x + b.width <= r.x || b.y + b.height <= r.y);
  };
  return outside(clip_) || outside(bounds_);
}

uint32_t UiBatcher::addVertices(const TexturePtr& texture, const glm::vec2* position,
                                const glm::vec2* uv, size_t count, const glm::vec4& color) {
  if (list_.batches.empty() || list_.batches.back().texture != texture ||
      list_.batches.back().clip != clip_) {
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
  for (uint32_t i = 1; i + 1 < count; ++i) addIndices({b, b + i, b + i + 1});
}

}  // namespace tw
