#pragma once
// A ribbon left behind a moving object. Simulation only; the renderer reads points().
#include <deque>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace tw {

struct TrailPoint {
  glm::vec3 position{0};  // world space
  float age = 0;
};

class TrailRenderer : public Behaviour<TrailRenderer> {
 public:
  float time = 0.5f;  // seconds a point lives: the trail's length
  float startWidth = 0.5f;
  float endWidth = 0;
  glm::vec4 startColor{1};
  glm::vec4 endColor{1, 1, 1, 0};
  bool emitting = true;

  const std::deque<TrailPoint>& points() const { return points_; }

 private:
  std::deque<TrailPoint> points_;
};

}  // namespace tw
