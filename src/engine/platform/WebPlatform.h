#pragma once
// The platform of a browser page (the WebAssembly build): a WebGL 2 context on the page's
// canvas, mouse, touch and keyboard from the page's DOM events through emscripten's HTML5 API,
// the browser's back gesture as the phone's back key, a hidden page as a lost focus, and the
// frames driven by the browser's animation callback. Only the emscripten build compiles it.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/WebInput.h"

namespace tw {

class WebPlatform final : public Platform {
 public:
  // Null (and a log line) when the page has no canvas or no WebGL 2.
  static std::unique_ptr<WebPlatform> create(const DesktopOptions& options);
  ~WebPlatform() override;

  void pollEvents(std::vector<InputEvent>& out) override;
  float frameDelta() override;
  void swapBuffers() override;
  bool hasGl() const override { return true; }
  bool isHeadless() const override { return false; }
  glm::ivec2 windowSize() const override { return cssSize_; }
  glm::ivec2 drawableSize() const override { return pixelSize_; }
  bool isFullscreen() const override;
  void setFullscreen(bool fullscreen) override;
  void setClipboardText(std::string_view text) override;
  Clock& clock() override { return clock_; }
  void runFrames(std::function<bool()> frame) override;
  bool framesDrivenByHost() const override { return true; }
  bool awaitingFirstTouch() const override { return !input_.touched(); }

  WebInput& input() { return input_; }
  // Called from the page's event callbacks.
  void toggleFullscreen();
  void pageHidden();

 protected:
  bool launchUrl(const std::string& url) override;
  void applyScreenSleep(ScreenSleep mode) override;

 private:
  WebPlatform() = default;
  bool open();
  // Matches the canvas's pixels to its size on the page; true when that size changed.
  bool fitCanvas();
  static void tick(void* self);

  WebInput input_;
  SystemClock clock_;
  glm::ivec2 cssSize_{0};
  glm::ivec2 pixelSize_{0};
  intptr_t context_ = 0;
  double lastDelta_ = 0;
  double lastFrame_ = 0;
  double created_ = 0;
  std::function<bool()> frame_;
};

}  // namespace tw
