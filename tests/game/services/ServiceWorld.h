#pragma once
// The real screen templates over a headless platform whose services answer at the start of
// every frame, as they do in the game.
#include <vector>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/LocalAdService.h"
#include "game/menus/ScreenWorld.h"
#include "game/services/AdManager.h"

namespace tw::test {

class ServiceWorld : public ScreenWorld {
 protected:
  // 2026-03-01 12:00 local.
  static constexpr int64_t kStart = 638'764'272'000'000'000;

  ServiceWorld() {
    content::registerServiceTemplates(catalog);
    world.setService<Platform>(&platform);
    world.addSystem(std::make_unique<Pump>(platform));
    // The session was made before the platform was there: sign in and start the ad manager now.
    world.build([&] { global->Init(); });
    frames();
  }
  PlatformServices& services() { return platform.services(); }
  // Frames until the first video of the launch has loaded.
  void waitForVideo() {
    for (int i = 0; i < 120 && !AdManager::isVideoReady(); ++i) frames();
    ASSERT_TRUE(AdManager::isVideoReady());
  }
  // Plays the shown video to its end (or not) and closes its card.
  void watch(bool toTheEnd = true) {
    seconds(toTheEnd ? LocalAdService::kVideoSeconds + 0.1 : 1.0);
    ASSERT_TRUE(press("SponsorClose"));
    frames();
  }

  HeadlessPlatform platform{HeadlessOptions{.clockStartTicks = kStart}};

 private:
  struct Pump : EngineSystem {
    explicit Pump(HeadlessPlatform& p) : platform(p) {}
    SystemSlot slot() const override { return SystemSlot::Input; }
    void beginFrame(World&) override {
      std::vector<InputEvent> ignored;
      platform.pollEvents(ignored);
      platform.frameDelta();
    }
    HeadlessPlatform& platform;
  };
};

}  // namespace tw::test
