/*
 * Turns a clip's nine curves, three axes each for move, turn and scale, into a pose offset at a
 * given time, and mixes such poses. The setters return the clip so calls can be chained, and
 * sample leaves it unchanged.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace tw {

namespace {
size_t index(Axis a) {
  return static_cast<size_t>(a);
}
}  // namespace

ClipPose blend(const ClipPose& a, const ClipPose& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {glm::mix(a.position, b.position, t), glm::mix(a.rotation, b.rotation, t),
          glm::mix(a.scale, b.scale, t)};
}

ClipPose combine(const ClipPose& base, const ClipPose& layer, float weight) {
  // Weight fades the scale from 1, not from 0: a layer scale of 1.5 at weight 0.5 multiplies the
  // base by 1.25.
  return {base.position + layer.position * weight, base.rotation + layer.rotation * weight,
          base.scale * glm::mix(glm::vec3(1), layer.scale, weight)};
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length > 0 ? length : 0), loop_(loop) {}

AnimationClip& AnimationClip::move(Axis axis, Curve curve) {
  move_[index(axis)] = std::move(curve);
  return *this;
}

AnimationClip& AnimationClip::turn(Axis axis, Curve curve) {
  turn_[index(axis)] = std::move(curve);
  return *this;
}

AnimationClip& AnimationClip::scale(Axis axis, Curve curve) {
  scale_[index(axis)] = std::move(curve);
  return *this;
}

AnimationClip& AnimationClip::scale(const Curve& uniform) {
  scale_.fill(uniform);
  return *this;
}

ClipPose AnimationClip::sample(double time) const {
  double wrapped = std::max(time, 0.0);
  if (length_ <= 0)
    wrapped = 0;
  else if (loop_)
    wrapped = std::fmod(wrapped, static_cast<double>(length_));
  else
    wrapped = std::min(wrapped, static_cast<double>(length_));
  const auto t = static_cast<float>(wrapped);
  ClipPose p;
  for (size_t i = 0; i < 3; ++i) {
    p.position[static_cast<glm::length_t>(i)] = move_[i](t);
    p.rotation[static_cast<glm::length_t>(i)] = turn_[i](t);
    // Scale curves hold the change from full size, so 0.1 gives 1.1.
    p.scale[static_cast<glm::length_t>(i)] = 1 + scale_[i](t);
  }
  return p;
}

}  // namespace tw
