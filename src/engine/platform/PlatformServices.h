#pragma once
// The phone's outside services, as the platform chose them when it was made. On this desktop
// and headless they are local layers; an Android build puts the real SDKs behind the same
// interfaces. pump() runs at the start of every frame on the main thread (the platform calls it
// from pollEvents), which is where every queued answer and event reaches the game.
#include <memory>

#include "engine/platform/AdService.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/InstallTracker.h"
#include "engine/platform/Notifier.h"
#include "engine/platform/ShareService.h"

namespace tw {

struct PlatformServices {
  std::unique_ptr<AdService> ads;
  std::unique_ptr<GamesService> games;
  std::unique_ptr<Notifier> notifier;
  std::unique_ptr<ShareService> share;
  std::unique_ptr<InstallTracker> tracker;

  // `seconds` is the platform's service time, `localTicks` the device clock.
  void pump(double seconds, int64_t localTicks) {
    ads->pump(seconds);
    games->pump(seconds);
    notifier->pump(localTicks);
  }
};

}  // namespace tw
