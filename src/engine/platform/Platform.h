#pragma once
// The one layer that knows the windowing backend; nothing outside engine/platform sees SDL.
// A Platform owns the window (or none), the GL context, the event source, the frame clock and
// the application services phones expose at this level.
//
//   auto platform = Platform::createDesktop();                   // 540x960 window, GL ES 3.0
//   auto platform = Platform::createHeadless({.offscreenGl = true});  // no window; GL for shots
//   world.setService<Platform>(platform.get());
//   std::vector<InputEvent> events;
//   while (!platform->quitRequested()) {
//     events.clear();
//     platform->pollEvents(events);            // hand these to Input
//     const float dt = platform->frameDelta();  // the fixed step when headless
//     world.frame(dt, dt);
//     renderer->render(world, &uiList);
//     platform->swapBuffers();                 // presents, then waits out the frame cap
//   }
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlatformServices.h"

namespace tw {

enum class ScreenSleep {
  Never,          // keep the screen on while the game runs (during play)
  SystemSetting,  // let the device dim and lock as it normally would
};

struct DesktopOptions {
  std::string title = "Tidewright";
  glm::ivec2 size{540, 960};  // portrait, like the phones the game is made for
  bool fullscreen = false;
  bool vsync = true;
  int targetFrameRate = 60;  // frame cap on top of vsync; 0 or less: uncapped
};

struct HeadlessOptions {
  glm::ivec2 size{540, 960};
  float fixedStep = 1.0f / 60.0f;  // what frameDelta() returns every frame
  // Create a hidden GL ES 3.0 context through SDL's offscreen video driver (no X server):
  // enough to render and read back screenshots. Without it there is no GL at all.
  bool offscreenGl = false;
  // Local time the headless clock starts at; it then advances by the fixed step each frame.
  // 0 starts from the machine's current local time.
  int64_t clockStartTicks = 0;
};

class Platform {
 public:
  // Null (and a log line) when no window or GL ES 3.0 context can be made.
  static std::unique_ptr<Platform> createDesktop(const DesktopOptions& options = {});
  // Never null. When offscreen GL was asked for but cannot be made, the platform runs without
  // GL (hasGl() false) and says so in the log.
  static std::unique_ptr<Platform> createHeadless(const HeadlessOptions& options = {});

  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Frame --------------------------------------------------------------------------------
  // Appends the events that arrived since the last call (input in top-left window pixels).
  virtual void pollEvents(std::vector<InputEvent>& out) = 0;
  // Seconds since the previous call: measured on the desktop, the fixed step headless.
  virtual float frameDelta() = 0;
  // Presents the frame and, on the desktop, waits until the target frame period has passed.
  virtual void swapBuffers() = 0;
  // Seconds the last swapBuffers() spent waiting out the frame cap (not presenting).
  virtual double lastCapWait() const { return 0; }
  // A current GL ES 3.0 context exists on this thread.
  virtual bool hasGl() const = 0;
  virtual bool isHeadless() const = 0;
  // Window size in the units input positions use.
  virtual glm::ivec2 windowSize() const = 0;
  // Framebuffer size in pixels; larger than windowSize on high-density screens.
  virtual glm::ivec2 drawableSize() const { return windowSize(); }
  virtual bool isFullscreen() const { return false; }
  virtual void setFullscreen(bool) {}
  // Calls frame() once a display refresh until it returns false. A browser calls the page back
  // for each frame instead of letting a loop run: there the calls start here and this never
  // returns, the caller's locals staying as they are.
  virtual void runFrames(std::function<bool()> frame) {
    while (frame()) {
    }
  }
  // The host calls each frame (a browser page): frames run in a loop inside one call would
  // never be shown.
  virtual bool framesDrivenByHost() const { return false; }
  // No sound may play before the player first touches the page (browsers block it until then),
  // so the splash asks for a tap.
  virtual bool awaitingFirstTouch() const { return false; }

  // Application ----------------------------------------------------------------------------
  // Asks the main loop to end after this frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static std::string applicationVersion();
  void setScreenSleep(ScreenSleep mode);
  ScreenSleep screenSleep() const { return screenSleep_; }
  // Opens a web page in the browser. Only http(s) addresses are accepted; false when refused
  // or when no browser could be started.
  bool openUrl(std::string_view url);
  virtual std::string clipboardText() const { return clipboard_; }
  virtual void setClipboardText(std::string_view text) { clipboard_ = text; }
  virtual Clock& clock() = 0;
  // Shakes the game controllers that can, strength 0..1 for the given seconds; nothing where
  // none is plugged in or none has a motor.
  virtual void rumble(float /*strength*/, float /*seconds*/) {}
  // Game controllers plugged in now.
  virtual int gamepadCount() const { return 0; }
  // The outside services (ads, games service, notifications, share, install tracking).
  PlatformServices& services();
  // A page's test driver reads the game's state through this: the dump a headless script gets.
  void setStateReader(std::function<std::string()> reader) { stateReader_ = std::move(reader); }
  std::string readState() const { return stateReader_ ? stateReader_() : std::string("{}"); }

 protected:
  Platform() = default;
  // Called with a URL that passed the check.
  virtual bool launchUrl(const std::string& url) = 0;
  virtual void applyScreenSleep(ScreenSleep) {}
  // Hands the services' queued events to the game; called at the start of every frame.
  void pumpServices(double seconds);

  int targetFrameRate_ = 60;

 private:
  ScreenSleep screenSleep_ = ScreenSleep::SystemSetting;
  std::string clipboard_;
  bool quitRequested_ = false;
  std::unique_ptr<PlatformServices> services_;
  std::function<std::string()> stateReader_;
};

}  // namespace tw
