#include "engine/platform/DesktopPlatform.h"

#include <SDL2/SDL.h>

#include <algorithm>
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
  // Pads are a bonus: without the subsystem the game still plays by keyboard, mouse and touch.
  // Pads already plugged in arrive as device-added events on the first poll.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    log::warn("no game controller support: {}", SDL_GetError());
  return p;
}

DesktopPlatform::~DesktopPlatform() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
}

void DesktopPlatform::openPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    log::warn("could not open game controller {}: {}", deviceIndex, SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (pads_.contains(id)) {
    SDL_GameControllerClose(pad);  // SDL hands out one handle per pad; this one was a repeat
    return;
  }
  pads_[id] = pad;
  log::info("game controller connected: {}",
            SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
}

void DesktopPlatform::closePad(int32_t instanceId) {
  const auto it = pads_.find(instanceId);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  log::info("game controller disconnected");
}

void DesktopPlatform::rumble(float strength, float seconds) {
  if (!(strength > 0) || !(seconds > 0)) return;
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xffff);
  const auto ms = static_cast<Uint32>(std::clamp(seconds, 0.0f, 5.0f) * 1000);
  // A pad without motors answers -1; that is not a fault worth a line per hit.
  for (auto& [id, pad] : pads_) SDL_GameControllerRumble(pad, level, level, ms);
}

void DesktopPlatform::pollEvents(std::vector<InputEvent>& out) {
  SDL_Event ev;
  const glm::ivec2 size = windowSize();
  while (SDL_PollEvent(&ev)) {
    const SdlEventTranslator::Result r = translator_.translate(ev, size, out);
    if (r.quit) quit();
    if (r.toggleFullscreen) setFullscreen(!isFullscreen());
    if (r.padAdded >= 0) openPad(r.padAdded);
    if (r.padRemoved >= 0) closePad(r.padRemoved);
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
