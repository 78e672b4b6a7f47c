#pragma once
// The game's stock procedural motions. Each returns a shared clip; every animator playing it
// shares the one copy. Angles are degrees about the object's own axes (x pitches the nose
// down, y yaws right, z rolls left), distances are world units.
//
// New motions need no new function: build an AnimationClip from curves, e.g.
//   auto c = std::make_shared<AnimationClip>("Wobble", 1.0f, true);
//   c->turn(Axis::Z, Curve::sine(5, 1)).move(Axis::Y, Curve::sine(0.1f, 2));
#include <string>

#include "engine/anim/AnimationClip.h"

namespace tw::anim {

// Floating: up and down by `height` with a gentle roll and pitch. Loops every two periods.
ClipPtr bob(std::string name, float height, float period, float rollDegrees);
// A lean to one side and back within `duration`: positive rolls left, with a little yaw into it.
ClipPtr lean(std::string name, float rollDegrees, float duration);
// An arc up and back down over `duration`, moving `forward` along +z of the parent, nose up on
// the way up and down on the way down. A height of 0 gives the pitch alone.
ClipPtr leap(std::string name, float height, float duration, float forward, float pitchDegrees);
// A hit: a side-to-side shake and roll at `frequency` that dies out over `duration`.
ClipPtr shake(std::string name, float amplitude, float rollDegrees, float duration,
              float frequency = 14);
// Going under: down by `depth`, nose up by `tiltDegrees` with some roll, held at the end.
ClipPtr sink(std::string name, float depth, float tiltDegrees, float duration);
// Turning without end about one axis.
ClipPtr spin(std::string name, float degreesPerSecond, Axis axis = Axis::Y);
// Swimming: the body swings its heading by `yawDegrees` and sways `sway` sideways. Loops.
ClipPtr swim(std::string name, float sway, float yawDegrees, float period);
// Walking: a bounce of `bounce` per step and a roll from foot to foot. Loops every two steps.
ClipPtr walk(std::string name, float bounce, float stepsPerSecond, float rollDegrees);
// Standing: a slow breath (height stretch by `breath`) and a faint sway. Loops.
ClipPtr idle(std::string name, float breath, float period);
// A kick back: moves `distance` back and pitches nose up, then settles, within `duration`.
ClipPtr recoil(std::string name, float distance, float pitchDegrees, float duration);
// Turns to a heading and pitch over `duration` and holds them (looking to a side).
ClipPtr face(std::string name, float yawDegrees, float pitchDegrees, float duration);
// Scales from `from` to `to` with a small overshoot and holds `to` (appearing, vanishing).
ClipPtr pop(std::string name, float from, float to, float duration);

}  // namespace tw::anim
