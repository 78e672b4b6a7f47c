/*
 * Collect picks a side from the item's x offset, sends it to the animator through StartAnim and
 * schedules StopAnim, which returns to idle.
 */
#include "game/pickups/NoahAnimation.h"

#include "engine/core/StaticRegistry.h"

namespace tw {

Ref<NoahAnimation> NoahAnimation::instance;

namespace {
const bool registered = registerStaticReset([] { NoahAnimation::instance.reset(); });
constexpr float kAheadHalfWidth = 3;
constexpr float kHoldSeconds = 0.3f;
}  // namespace

const HandlerTable* NoahAnimation::handlers() const {
  static const HandlerTable table =
      HandlerTable::of<NoahAnimation>({{"StopAnim", &NoahAnimation::StopAnim}});
  return &table;
}

void NoahAnimation::awake() {
  (void)registered;
  instance = Ref<NoahAnimation>(this);
}

void NoahAnimation::onDestroy() {
  if (instance.get() == this) instance.reset();
}

void NoahAnimation::Collect(const Transform& item) {
  // Cancelling first makes each new pickup restart the 0.3 s hold instead of being cut short by an
  // earlier one.
  cancelInvoke("StopAnim");
  invoke("StopAnim", kHoldSeconds);
  const float dx = item.position().x - transform().position().x;
  // An offset of -5 gives 1, -3 up to just under 3 gives 2, and 3 or more gives 3.
  const int dir = dx < -kAheadHalfWidth ? 1 : dx < kAheadHalfWidth ? 2 : 3;
  startCoroutine(StartAnim(dir));
}

Task NoahAnimation::StartAnim(int dir) {
  if (dir == currentState) co_return;
  currentState = dir;
  anim.setInteger("Collect", dir);
  co_await endOfFrame();
  // currentState still holds dir, so another pickup on the same side does not set the parameter
  // again before StopAnim.
  anim.setInteger("Collect", -1);
}

void NoahAnimation::StopAnim() {
  currentState = 0;
  anim.setInteger("Collect", 0);
}

}  // namespace tw
