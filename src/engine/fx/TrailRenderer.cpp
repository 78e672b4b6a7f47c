#include "engine/fx/TrailRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace tw {

void TrailRenderer::awake() {
  // A copy made from a flying object must not draw a ribbon back to where its source was.
  clear();
}

void TrailRenderer::clear() {
  points_.clear();
  laidAny_ = false;
}

void TrailRenderer::lateUpdate() {
  const float dt = world().time().deltaTime;
  for (TrailPoint& p : points_) p.age += dt;
  while (!points_.empty() && !(points_.front().age < time)) points_.pop_front();

  if (!emitting) return;
  const glm::vec3 here = transform().position();
  if (laidAny_ && glm::distance(lastLaid_, here) < minVertexDistance) return;
  points_.push_back({here, 0});
  lastLaid_ = here;
  laidAny_ = true;
  const size_t cap = static_cast<size_t>(std::max(maxPoints, 1));
  while (points_.size() > cap) points_.pop_front();
}

}  // namespace tw
