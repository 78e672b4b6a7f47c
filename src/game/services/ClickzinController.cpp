/*
 * Passes the mode and customer id to the tracker and only then starts it; without platform
 * services the log line is all that happens.
 */
#include "game/services/ClickzinController.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Services.h"

namespace tw {

void ClickzinController::start() {
  log::info("ClickzinTracker Androidtion is to be called");
  PlatformServices* s = platformServices(world());
  if (!s) return;
  s->tracker->init(settings::trackerMode);
  s->tracker->setCustomerId(settings::trackerCustomerId);
  s->tracker->startTracking();
}

}  // namespace tw
