/*
 * Each tracking call becomes one string, its name followed by its argument if it has one, which
 * record logs and then keeps for calls().
 */
#include "engine/platform/LogInstallTracker.h"

#include "engine/core/Log.h"

namespace tw {

void LogInstallTracker::record(std::string call) {
  log::info("install tracking (not sent off Android): {}", call);
  calls_.push_back(std::move(call));
}

void LogInstallTracker::init(std::string_view mode) {
  record("init " + std::string(mode));
}

void LogInstallTracker::setCustomerId(std::string_view customerId) {
  record("setCustomerId " + std::string(customerId));
}

void LogInstallTracker::startTracking() {
  record("startTracking");
}

}  // namespace tw
