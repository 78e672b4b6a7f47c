/*
 * Steps Offset.x and hands it to the render settings. StartOffset() starts a timer; each time it
 * runs out, fixedUpdate() queues a Decide move, which stepMove() turns into a swing out if the
 * world is straight or a return if it is bent. Moves share the one offset, so those running
 * together add up. Check() stops the timer and drops them all for one quick return.
 */
#include "game/track/CurvedShaderScript.h"

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace tw {

Ref<CurvedShaderScript> CurvedShaderScript::instance;

namespace {
// Float steps of 0.1 drift a little over 400 steps; a hundredth absorbs that.
constexpr float kTolerance = 0.01f;
void resetCurved() {
  CurvedShaderScript::instance = {};
}
const bool registered = (resetCurved(), registerStaticReset(resetCurved));
}  // namespace

void CurvedShaderScript::awake() {
  (void)registered;
  instance = Ref<CurvedShaderScript>(this);
  Offset = {0, 0};
  apply();
}

void CurvedShaderScript::onDestroy() {
  if (instance.get() == this) instance = {};
}

void CurvedShaderScript::apply() {
  applied_ = Offset;
  RenderSettings::ensure(world()).bend = Offset;
}

void CurvedShaderScript::StartOffset() {
  wandering_ = true;
  untilWander_ = wanderPeriod;
}

void CurvedShaderScript::Check() {
  wandering_ = false;
  moves_.clear();
  // From 25 this takes 25 steps. From 0 the side is -1 and the first step already ends it: x
  // becomes 1, 1 * -1 is below the tolerance, and x is set back to 0.
  moves_.push_back({Kind::Quick, Offset.x > 0 ? 1.0f : -1.0f, 0});
}

void CurvedShaderScript::fixedUpdate() {
  const float dt = world().time().fixedDeltaTime;
  if (wandering_) {
    untilWander_ -= dt;
    if (untilWander_ <= 1e-4f) {
      // Adding the period instead of assigning it carries the remainder over, so the rounds do not
      // drift.
      untilWander_ += wanderPeriod;
      // The move looks at the world one step later, as the earlier moves have stepped.
      moves_.push_back({Kind::Decide, 0, 0});
    }
  }
  // Moves started by earlier rounds keep running alongside; each takes one step.
  for (size_t i = 0; i < moves_.size();) {
    // After an erase the next move slides into slot i, so i must stay put or that move would miss
    // its step.
    if (stepMove(moves_[i], dt))
      ++i;
    else
      moves_.erase(moves_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool CurvedShaderScript::stepMove(Move& m, float dt) {
  float& x = Offset.x;
  switch (m.kind) {
    case Kind::Decide:
      if (x != 0) {
        m = {Kind::Return, x > 0 ? 1.0f : -1.0f, 0};
      } else {
        m = {Kind::SwingOut, world().random().value() < 0.5f ? 1.0f : -1.0f, 0};
      }
      return true;
    case Kind::SwingOut:
      x += kStep * m.side;
      if (x * m.side >= kLimit - kTolerance) {
        x = kLimit * m.side;
        return false;
      }
      apply();
      return true;
    case Kind::Return:
    case Kind::Quick: {
      const float step = m.kind == Kind::Quick ? kQuickStep : kStep;
      x -= step * m.side;
      if (x * m.side <= kTolerance) {
        x = 0;
        if (m.kind == Kind::Quick) return false;
        m = {Kind::Rest, m.side, kRestAfterReturn};
        return true;
      }
      apply();
      return true;
    }
    case Kind::Rest:
      m.rest -= dt;
      return m.rest > 0;
  }
  return false;
}

}  // namespace tw
