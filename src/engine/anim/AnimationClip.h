#pragma once
// A procedural motion of an object's transform. A clip never sets a pose of its own: it yields
// an offset that the animator lays on top of the pose the game gives the object, so the game
// can move a boat down its lane while the boat still bobs and leans.
//
// Offsets: `move` adds to the local position in the parent's space (what a clip writing the
// local position would do), `turn` rotates about the object's own axes in degrees (a roll is a
// turn about z, the forward axis), `scale` multiplies the local scale by 1 + value.
#include <array>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/Curve.h"

namespace tw {

enum class Axis { X, Y, Z };

struct ClipPose {
  glm::vec3 position{0};
  glm::vec3 rotation{0};  // Euler degrees about the object's own axes
  glm::vec3 scale{1};     // multiplier
};

// Straight blend from a to b by t in [0, 1].
ClipPose blend(const ClipPose& a, const ClipPose& b, float t);
// Lays `layer` over `base` at `weight`: positions and angles add, scales multiply.
ClipPose combine(const ClipPose& base, const ClipPose& layer, float weight);

class AnimationClip {
 public:
  // length in seconds: a looping clip repeats with that period; a one-shot one holds its last
  // pose after it (a sunk boat stays sunk).
  AnimationClip(std::string name, float length, bool loop);

  AnimationClip& move(Axis axis, Curve curve);
  AnimationClip& turn(Axis axis, Curve curve);
  AnimationClip& scale(Axis axis, Curve curve);
  AnimationClip& scale(const Curve& uniform);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }

  // Pose offset at `time` seconds since the clip began.
  ClipPose sample(double time) const;

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::array<Curve, 3> move_;
  std::array<Curve, 3> turn_;
  std::array<Curve, 3> scale_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace tw
