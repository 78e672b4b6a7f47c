#include "engine/platform/DesktopPlatform.h"

#include <SDL2/SDL.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Signals.h"

namespace tw {

std::unique_ptr<DesktopPlatform> DesktopPlatform::create(const DesktopOptions& o) {
  SdlGlWindow::Options w;
  w.title = o.title;
  w.size = o.size;
  w.fullscreen = o.fullscreen;
  w.vsync = o.vsync;
  auto window = SdlGlWindow::create(w);
  if (!window) return nullptr;
  std::unique_ptr<DesktopPlatform> p(new DesktopPlatform(std::move(window)));
  p->targetFrameRate_ = o.targetFrameRate;
  return p;
}

void DesktopPlatform::pollEvents(std::vector<InputEvent>& out) {
  SDL_Event ev;
  const glm::ivec2 size = windowSize();
  while (SDL_PollEvent(&ev)) {
    const SdlEventTranslator::Result r = translator_.translate(ev, size, out);
    if (r.quit) quit();
    if (r.toggleFullscreen) setFullscreen(!isFullscreen());
  }
  // A second launch on the same save found this game running and asked for its window.
  if (signals::takeRaiseRequest()) window_->raise();
  pumpServices(std::chrono::duration<double>(Steady::now() - created_).count());
}

float DesktopPlatform::frameDelta() {
  const Steady::time_point now = Steady::now();
  const bool first = lastDelta_ == Steady::time_point{};
  const double dt = first ? 1.0 / (targetFrameRate_ > 0 ? targetFrameRate_ : 60)
                          : std::chrono::duration<double>(now - lastDelta_).count();
  lastDelta_ = now;
  return static_cast<float>(dt);
}

void DesktopPlatform::swapBuffers() {
  capWait_ = 0;
  window_->swap();
  if (targetFrameRate_ <= 0) return;
  // Vsync alone would run at the monitor's rate (120 Hz and more); the cap holds the game's.
  // Where vsync already holds it, waiting as well would miss every other refresh.
  const int hz = window_->displayRefreshRate();
  if (window_->vsync() && hz > 0 && hz <= targetFrameRate_ + 1) {
    lastPresent_ = Steady::now();
    return;
  }
  const auto period = std::chrono::duration_cast<Steady::duration>(
      std::chrono::duration<double>(1.0 / targetFrameRate_));
  Steady::time_point now = Steady::now();
  // Frames fall due on a fixed beat; one that ran past its slot starts the beat again.
  const Steady::time_point due = lastPresent_ + period;
  if (lastPresent_ == Steady::time_point{} || now >= due) {
    lastPresent_ = now;
    return;
  }
  // The OS wakes a sleeper late by up to a scheduler tick, more on a busy machine: sleep to
  // just short of the beat, then yield the last stretch away.
  constexpr auto kSpin = std::chrono::microseconds(1500);
  if (due - now > kSpin) std::this_thread::sleep_until(due - kSpin);
  while (Steady::now() < due) std::this_thread::yield();
  capWait_ = std::chrono::duration<double>(Steady::now() - now).count();
  lastPresent_ = due;
}

std::string DesktopPlatform::clipboardText() const {
  char* text = SDL_GetClipboardText();
  std::string s = text ? text : "";
  SDL_free(text);
  return s;
}

void DesktopPlatform::setClipboardText(std::string_view text) {
  const std::string s(text);
  if (SDL_SetClipboardText(s.c_str()) != 0) {
    log::warn("could not set the clipboard: {}", SDL_GetError());
    Platform::setClipboardText(text);
  }
}

bool DesktopPlatform::launchUrl(const std::string& url) {
#if defined(__ANDROID__)
  return SDL_OpenURL(url.c_str()) == 0;
#else
  return launcher_.open(url);
#endif
}

void DesktopPlatform::applyScreenSleep(ScreenSleep mode) {
  if (mode == ScreenSleep::Never)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace tw
