/*
 * The build target and the options decide which platform is made, and the parts every platform
 * shares live here. Web addresses are checked before launchUrl sees them, and a sleep mode is
 * stored before the platform's hook applies it. The services are created by the first call to
 * services(), and until then pumpServices does nothing.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/ClipboardShare.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/LocalAdService.h"
#include "engine/platform/LocalGamesService.h"
#include "engine/platform/LocalNotifier.h"
#include "engine/platform/LogInstallTracker.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/platform/UrlLauncher.h"
#include "engine/platform/WebPlatform.h"

#ifndef TW_VERSION
#define TW_VERSION "0.0.0"
#endif

namespace tw {

Platform::~Platform() = default;

std::unique_ptr<Platform> Platform::createDesktop(const DesktopOptions& options) {
#ifdef __EMSCRIPTEN__
  return WebPlatform::create(options);
#else
  return DesktopPlatform::create(options);
#endif
}

std::unique_ptr<Platform> Platform::createHeadless(const HeadlessOptions& options) {
#ifndef __EMSCRIPTEN__
  if (options.offscreenGl) {
    // A null result falls through to the plain headless platform, which keeps the promise that
    // createHeadless never returns null.
    if (auto offscreen = OffscreenPlatform::create(options)) return offscreen;
    log::warn("offscreen GL is not available; running headless without rendering");
  }
#endif
  return std::make_unique<HeadlessPlatform>(options);
}

std::string Platform::applicationVersion() {
  return TW_VERSION;
}

void Platform::setScreenSleep(ScreenSleep mode) {
  screenSleep_ = mode;
  applyScreenSleep(mode);
}

bool Platform::openUrl(std::string_view url) {
  if (!UrlLauncher::isWebUrl(url)) {
    log::warn("refusing to open '{}': not an http(s) address", url);
    return false;
  }
  return launchUrl(std::string(url));
}

PlatformServices& Platform::services() {
  // Built on first use and not in the constructor, because isHeadless() is pure virtual and has no
  // override to reach while the base is being constructed.
  if (!services_) {
    // The local layers; a phone's platform would make its SDK bridges here instead.
    services_ = std::make_unique<PlatformServices>();
    services_->ads = std::make_unique<LocalAdService>();
    services_->games = std::make_unique<LocalGamesService>();
    services_->notifier = std::make_unique<LocalNotifier>(!isHeadless());
    // The lambda keeps a bare this, which holds because the platform owns services_. The call is
    // virtual, so the text goes to the clipboard of the actual platform.
    services_->share =
        std::make_unique<ClipboardShare>([this](std::string_view text) { setClipboardText(text); });
    services_->tracker = std::make_unique<LogInstallTracker>();
  }
  return *services_;
}

void Platform::pumpServices(double seconds) {
  if (services_) services_->pump(seconds, clock().localNowTicks());
}

}  // namespace tw
