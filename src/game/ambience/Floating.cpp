/*
 * Moves a floating body in physics steps. start() draws a sideways speed and three torques once,
 * from a generator seeded per piece; fixedUpdate() then rewrites the velocity and, on a timer,
 * applies the same torque again.
 */
#include "game/ambience/Floating.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

void Floating::start() {
  random_.reseed(0xf10a + static_cast<uint64_t>(seed));
  xMovement = random_.range(-0.5f, 0.5f) * horizontalSpeed;
  xtorque = random_.range(-5.0f, 5.0f) * spinSpeed;
  ytorque = random_.range(-5.0f, 5.0f) * spinSpeed;
  ztorque = random_.range(-5.0f, 5.0f) * spinSpeed;
  spin();
}

void Floating::spin() {
  if (Rigidbody* body = gameObject().getComponent<Rigidbody>())
    body->addRelativeTorque({xtorque, ytorque, ztorque});
}

void Floating::fixedUpdate() {
  const float step = world().time().fixedDeltaTime;
  // At kPi the phase drops to 0 with sw at 1, and the next step only clears sw, so the body is
  // given zero velocity for two steps before the climb resumes.
  if (sine < kPi && sw == 0) sine += step;
  if (sine >= kPi) sw = 1;
  if (sine <= 0) sw = 0;
  if (sine >= 0 && sw == 1) sine = 0;
  if (Rigidbody* body = gameObject().getComponent<Rigidbody>())
    body->velocity = {xMovement, std::sin(sine * 2 * verticalSpeed) * verticalDistance, 0};
  if (timer < kNudgeEvery) timer += step;
  if (timer >= kNudgeEvery) {
    timer = 0;
    spin();
  }
}

}  // namespace tw
