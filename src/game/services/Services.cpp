/*
 * Finds the platform's services through a given world or the live session's world, answering null
 * when a link is missing, and holds the launch's counters, which the static reset sets back to
 * zero.
 */
#include "game/services/Services.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/session/Global.h"

namespace tw {

PlatformServices* platformServices(World& world) {
  Platform* p = world.service<Platform>();
  return p ? &p->services() : nullptr;
}

PlatformServices* sessionServices() {
  Global* g = Global::instance.get();
  return g ? platformServices(g->world()) : nullptr;
}

}  // namespace tw

#include "engine/core/StaticRegistry.h"

namespace tw {

GamesStats& GamesStats::get() {
  static GamesStats stats;
  static const bool reset = registerStaticReset([] { stats = {}; });
  (void)reset;
  return stats;
}

}  // namespace tw
