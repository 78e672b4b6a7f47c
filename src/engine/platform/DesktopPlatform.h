#pragma once
// The platform of a real device: an SDL window (resizable, F11 toggles full screen) with a
// GL ES 3.0 context, mouse, touch, keyboard and game controller input (plugged in and out
// while the game runs, with rumble where the pad has it), vsync plus a frame cap, the system
// clipboard, the screen saver switch and the browser.
#include <chrono>
#include <map>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/platform/SdlGlWindow.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/UrlLauncher.h"

struct _SDL_GameController;  // SDL's own name for a pad handle; SDL stays out of the header

namespace tw {

class DesktopPlatform final : public Platform {
 public:
  static std::unique_ptr<DesktopPlatform> create(const DesktopOptions& options);

  void pollEvents(std::vector<InputEvent>& out) override;
  float frameDelta() override;
  void swapBuffers() override;
  double lastCapWait() const override { return capWait_; }
  bool hasGl() const override { return true; }
  bool isHeadless() const override { return false; }
  glm::ivec2 windowSize() const override { return window_->windowSize(); }
  glm::ivec2 drawableSize() const override { return window_->drawableSize(); }
  bool isFullscreen() const override { return window_->isFullscreen(); }
  void setFullscreen(bool fullscreen) override { window_->setFullscreen(fullscreen); }
  std::string clipboardText() const override;
  void setClipboardText(std::string_view text) override;
  Clock& clock() override { return clock_; }
  void rumble(float strength, float seconds) override;
  int gamepadCount() const override { return static_cast<int>(pads_.size()); }
  ~DesktopPlatform() override;

 protected:
  bool launchUrl(const std::string& url) override;
  void applyScreenSleep(ScreenSleep mode) override;

 private:
  using Steady = std::chrono::steady_clock;
  explicit DesktopPlatform(std::unique_ptr<SdlGlWindow> window) : window_(std::move(window)) {}

  void openPad(int deviceIndex);
  void closePad(int32_t instanceId);

  std::unique_ptr<SdlGlWindow> window_;
  std::map<int32_t, ::_SDL_GameController*> pads_;  // by joystick instance id
  SdlEventTranslator translator_;
  SystemClock clock_;
  UrlLauncher launcher_;
  Steady::time_point lastDelta_{};
  Steady::time_point lastPresent_{};
  double capWait_ = 0;
  Steady::time_point created_ = Steady::now();
};

}  // namespace tw
