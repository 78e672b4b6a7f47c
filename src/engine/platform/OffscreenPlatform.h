#pragma once
// Headless, plus a hidden GL ES 3.0 context from SDL's offscreen video driver: frames can be
// rendered and read back (screenshots, render tests) on a machine with no display server.
#include <memory>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SdlGlWindow.h"

namespace tw {

class OffscreenPlatform final : public HeadlessPlatform {
 public:
  // Null (and a log line) when no context can be made.
  static std::unique_ptr<OffscreenPlatform> create(const HeadlessOptions& options);

  // Refused: the surface's size is fixed when it is made (see HeadlessOptions::size).
  void resize(glm::ivec2 size) override;
  void pollEvents(std::vector<InputEvent>& out) override;
  void swapBuffers() override { window_->swap(); }
  bool hasGl() const override { return true; }
  glm::ivec2 drawableSize() const override { return window_->drawableSize(); }

 private:
  OffscreenPlatform(const HeadlessOptions& options, std::unique_ptr<SdlGlWindow> window)
      : HeadlessPlatform(options), window_(std::move(window)) {}

  std::unique_ptr<SdlGlWindow> window_;
};

}  // namespace tw
