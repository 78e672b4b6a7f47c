#pragma once
// A ribbon left behind a moving object. Simulation only; the renderer reads points().
//
// In lateUpdate, once the object has moved for the frame: every point ages by the game's frame
// time, points older than `time` fall off the tail, and while `emitting` a new point is laid
// where the object is whenever it has gone `minVertexDistance` from the last one laid. Points run
// oldest first; their number is bounded by `maxPoints`, the oldest giving way.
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
  float minVertexDistance = 0.1f;
  int maxPoints = 500;

  const std::deque<TrailPoint>& points() const { return points_; }
  void clear();

  void awake() override;
  void lateUpdate() override;

 private:
  std::deque<TrailPoint> points_;
  // Where the newest point was laid, kept after it ages out so a still object's trail fades
  // away completely instead of being laid again on the spot.
  glm::vec3 lastLaid_{0};
  bool laidAny_ = false;
};

}  // namespace tw
