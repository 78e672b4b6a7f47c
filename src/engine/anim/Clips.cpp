/*
 * Builds ready-made motions out of a few curves each. Every function creates a clip with a length
 * and a loop flag, chains curves onto its axes and returns it. The looping clips last a whole
 * number of cycles of each of their curves, so the end meets the start. The others play once and
 * either come back to rest or finish at a lasting offset, as sink and face do.
 */
#include "engine/anim/Clips.h"

#include <cmath>

namespace tw::anim {

namespace {
std::shared_ptr<AnimationClip> make(std::string name, float length, bool loop) {
  return std::make_shared<AnimationClip>(std::move(name), length, loop);
}
}  // namespace

ClipPtr bob(std::string name, float height, float period, float rollDegrees) {
  const float f = period > 0 ? 1 / period : 0;
  // The roll runs at half the frequency, so the clip lasts two periods: with a period of 2, height
  // cycles twice and roll once in 4 s.
  auto c = make(std::move(name), 2 * period, true);
  c->move(Axis::Y, Curve::sine(height, f))
      .turn(Axis::Z, Curve::sine(rollDegrees, f / 2))
      .turn(Axis::X, Curve::sine(rollDegrees / 2, f, 0.25f));
  return c;
}

ClipPtr lean(std::string name, float rollDegrees, float duration) {
  const float d = duration;
  auto c = make(std::move(name), d, false);
  // For 10 degrees over 2 s, roll reaches 10 at 0.5 s, holds until 1 s and is back at 2 s; yaw
  // peaks at -3.5 at 0.6 s.
  c->turn(Axis::Z, Curve::keys({{0, 0}, {0.25f * d, rollDegrees}, {0.5f * d, rollDegrees}, {d, 0}}))
      .turn(Axis::Y, Curve::keys({{0, 0}, {0.3f * d, -0.35f * rollDegrees}, {d, 0}}));
  return c;
}

ClipPtr leap(std::string name, float height, float duration, float forward, float pitchDegrees) {
  const float d = duration;
  auto c = make(std::move(name), d, false);
  // Pitch returns to 0, but the forward move ends at its full value.
  c->move(Axis::Y, Curve::arc(height, d))
      .move(Axis::Z, Curve::ease(0, forward, d, Ease::Linear))
      .turn(Axis::X,
            Curve::keys(
                {{0, 0}, {0.25f * d, -pitchDegrees}, {0.75f * d, 0.6f * pitchDegrees}, {d, 0}}));
  return c;
}

ClipPtr shake(std::string name, float amplitude, float rollDegrees, float duration,
              float frequency) {
  const Curve fade = Curve::ease(1, 0, duration, Ease::Out);
  auto c = make(std::move(name), duration, false);
  // A phase of 0.25 turns the sine into a cosine, so the roll starts at its full angle while the
  // sideways move starts at 0.
  c->move(Axis::X, Curve::sine(amplitude, frequency) * fade)
      .turn(Axis::Z, Curve::sine(rollDegrees, frequency, 0.25f) * fade);
  return c;
}

ClipPtr sink(std::string name, float depth, float tiltDegrees, float duration) {
  auto c = make(std::move(name), duration, false);
  c->move(Axis::Y, Curve::ease(0, -depth, duration, Ease::In))
      .turn(Axis::X, Curve::ease(0, -tiltDegrees, duration))
      .turn(Axis::Z, Curve::ease(0, 0.4f * tiltDegrees, duration));
  return c;
}

ClipPtr spin(std::string name, float degreesPerSecond, Axis axis) {
  // One full turn per loop, so the wrap from 360 to 0 cannot be seen.
  const float speed = std::abs(degreesPerSecond);
  // 90 degrees per second gives 4 s, and -90 the same 4 s with the last key at -360. A speed of 0
  // gives length 0 instead of a division by 0.
  const float length = speed > 0 ? 360 / speed : 0;
  auto c = make(std::move(name), length, true);
  c->turn(axis,
          Curve::keys({{0, 0}, {length, degreesPerSecond < 0 ? -360.0f : 360.0f}}, Ease::Linear));
  return c;
}

ClipPtr swim(std::string name, float sway, float yawDegrees, float period) {
  const float f = period > 0 ? 1 / period : 0;
  auto c = make(std::move(name), period, true);
  // The half-cycle phase flips the sign of the roll, so it runs against the yaw.
  c->turn(Axis::Y, Curve::sine(yawDegrees, f))
      .move(Axis::X, Curve::sine(sway, f, 0.25f))
      .turn(Axis::Z, Curve::sine(0.3f * yawDegrees, f, 0.5f));
  return c;
}

ClipPtr walk(std::string name, float bounce, float stepsPerSecond, float rollDegrees) {
  const float f = stepsPerSecond;
  // Two steps make one roll cycle, so 2 steps per second loop after 1 s.
  auto c = make(std::move(name), f > 0 ? 2 / f : 0, true);
  // b/2 − b/2·cos: rests on the ground at each footfall and peaks between them.
  c->move(Axis::Y, Curve::constant(bounce / 2) + Curve::sine(bounce / 2, f, -0.25f))
      .turn(Axis::Z, Curve::sine(rollDegrees, f / 2))
      .turn(Axis::X, Curve::sine(0.3f * rollDegrees, f));
  return c;
}

ClipPtr idle(std::string name, float breath, float period) {
  const float f = period > 0 ? 1 / period : 0;
  auto c = make(std::move(name), 2 * period, true);
  c->scale(Axis::Y, Curve::sine(breath, f)).turn(Axis::Z, Curve::sine(1.5f, f / 2));
  return c;
}

ClipPtr recoil(std::string name, float distance, float pitchDegrees, float duration) {
  const float d = duration;
  auto c = make(std::move(name), d, false);
  c->move(Axis::Z, Curve::keys({{0, 0}, {0.15f * d, -distance}, {d, 0}}))
      .turn(Axis::X, Curve::keys({{0, 0}, {0.15f * d, -pitchDegrees}, {d, 0}}));
  return c;
}

ClipPtr face(std::string name, float yawDegrees, float pitchDegrees, float duration) {
  auto c = make(std::move(name), duration, false);
  c->turn(Axis::Y, Curve::ease(0, yawDegrees, duration))
      .turn(Axis::X, Curve::ease(0, pitchDegrees, duration));
  return c;
}

ClipPtr pop(std::string name, float from, float to, float duration) {
  const float d = duration;
  auto c = make(std::move(name), d, false);
  // Growing overshoots its size; shrinking swells first, as an overshoot below 0 would mirror.
  const float swell = 0.15f * std::abs(to - from);
  if (to >= from)
    c->scale(Curve::keys({{0, from - 1}, {0.7f * d, to + swell - 1}, {d, to - 1}}));
  else
    c->scale(Curve::keys({{0, from - 1}, {0.3f * d, from + swell - 1}, {d, to - 1}}));
  return c;
}

}  // namespace tw::anim
