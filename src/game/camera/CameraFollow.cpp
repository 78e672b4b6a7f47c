/*
 * Turns the camera by one frame's worth of yaw when the ship is within 1.5 of the middle, then has
 * a coroutine turn it the other way; `rotate` stays false in between, so nudges don't overlap.
 */
#include "game/camera/CameraFollow.h"

#include "engine/core/World.h"

namespace tw {

void CameraFollow::update() {
  const GameObject* ship = Ship.get();
  if (!ship || !rotate) return;
  const float x = ship->transform().position().x;
  float sign = 0;
  if (x > 0 && x < kNearMiddle) sign = -1;
  if (x < 0 && x > -kNearMiddle) sign = 1;
  if (sign == 0) return;
  transform().rotate({0, sign * kDegreesPerSecond * world().time().deltaTime, 0});
  rotate = false;
  startCoroutine(nudgeBack(-sign));
}

Task CameraFollow::nudgeBack(float sign) {
  co_await wait(kBackAfter);
  transform().rotate({0, sign * kDegreesPerSecond * world().time().deltaTime, 0});
  rotate = true;
}

}  // namespace tw
