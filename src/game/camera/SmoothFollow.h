#pragma once
// The run's follow camera: a set distance behind the boat at a fixed height, on the boat's side
// of the track, easing its aim toward the boat's heading, shaking while the boat is hit and
// swinging around the boat when the river bends.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace tw {

class HealthBar;

class SmoothFollow : public Behaviour<SmoothFollow> {
 public:
  static constexpr float kSwingDegreesPerSecond = 200;
  static constexpr float kRightSwingEnd = 0.4f;
  static constexpr float kLeftSwingEnd = 0.45f;
  static constexpr float kShakeRadius = 0.3f;
  // The start panel's crawl writes exactly this scale; below it the run counts as paused.
  static constexpr float kPausedBelow = 0.01f;

  static Ref<SmoothFollow> instance;
  static bool isRight;  // a swing to the right is running
  static bool isLeft;   // a swing to the left is running

  Ref<GameObject> target;
  float distance = 10;
  float height = 5;
  float rotationDamping = 3;  // template
  Ref<HealthBar> hel;         // template
  Ref<GameObject> ship;       // template
  float fixedx = 0;           // template
  float currentHeight = 0;
  // The point looked at, ahead of the target along the track: the boat sits low on the
  // screen with the water ahead of it filling the view (template).
  float lookAhead = 0;

  void awake() override;
  void start() override;
  void lateUpdate() override;
  void onDestroy() override;

  void turnRight();
  void turnLeft();

  // The push's pull-back: out 10 further at 20 a second, then home at 10 a second. A second
  // push meanwhile goes out again from where the camera is but comes home to the first rest.
  static constexpr float kPullBackExtra = 10;
  static constexpr float kPullOutRate = 20;
  static constexpr float kPullInRate = 10;
  void pullBack();
  bool pullingBack() const { return pullRest_ >= 0; }

 private:
  Task swingEnd(float wait, int side);
  // One frame of a turn's swing round the boat, about the world's up (right) or down (left).
  void swing(const glm::vec3& axis, float endAfter, int side);
  // Degrees the swing turns this frame. The one place that decides how the swing moves: a
  // setting that cuts it short changes only this, and the swing's end still sets the camera
  // straight down the track.
  float swingStep(float dt) const;
  // A shake of its own: the look of a hit must not move the draws that decide play.
  Random shake_{0x5eed};
  // The rig's own heading. The camera's yaw also holds the look toward the boat's lane and the
  // shake, and easing from that would creep the rig along the track.
  float yaw_ = 0;
  void stepPullBack(float dt);
  float pullRest_ = -1;  // the distance the pull-back comes home to; negative: none running
  bool pullOut_ = false;
};

}  // namespace tw
