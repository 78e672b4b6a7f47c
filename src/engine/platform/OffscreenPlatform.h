#pragma once
// Headless, plus a hidden GL ES 3.0 context from SDL's offscreen video driver: frames can be
// rendered and read back (screenshots, render tests) on a machine with no display server.
#include <deque>
#include <memory>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SdlGlWindow.h"

namespace tw {

class OffscreenPlatform final : public HeadlessPlatform {
 public:
  // Null (and a log line) when no context can be made.
  static std::unique_ptr<OffscreenPlatform> create(const HeadlessOptions& options);
  ~OffscreenPlatform() override;

  // Refused: the surface's size is fixed when it is made (see HeadlessOptions::size).
  void resize(glm::ivec2 size) override;
  void pollEvents(std::vector<InputEvent>& out) override;
  // Presents, then waits until the GPU has finished the frame before last: nothing paces a
  // surface nobody sees, and a software driver would otherwise queue frames (and their
  // memory) without bound.
  void swapBuffers() override;
  size_t framesInFlight() const { return inFlight_.size(); }
  bool hasGl() const override { return true; }
  glm::ivec2 drawableSize() const override { return window_->drawableSize(); }

 private:
  OffscreenPlatform(const HeadlessOptions& options, std::unique_ptr<SdlGlWindow> window)
      : HeadlessPlatform(options), window_(std::move(window)) {}

  std::unique_ptr<SdlGlWindow> window_;
  std::deque<void*> inFlight_;  // GLsync fences of presented frames, oldest first
};

}  // namespace tw
