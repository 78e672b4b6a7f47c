/*
 * Runs a coroutine from awake() that waits out the clearing time, then disables the neighbouring
 * component if there is one.
 */
#include "game/hazards/DestroyFalse.h"

#include "game/hazards/DestroyOtherObs.h"

namespace tw {

void DestroyFalse::awake() {
  startCoroutine(StopClearing());
}

Task DestroyFalse::StopClearing() {
  co_await wait(kClearingSeconds);
  if (auto* d = getComponent<DestroyOtherObs>()) d->setEnabled(false);
}

}  // namespace tw
