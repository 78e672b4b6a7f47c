#include "engine/platform/OffscreenPlatform.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace tw {

namespace {

// Frames the GPU may still be working on when the game starts the next one: two keep the
// CPU and the rasteriser busy at once, as a display's double buffering would.
constexpr size_t kFramesInFlight = 2;
// A frame this late means a stuck driver; the game goes on rather than hang a test run.
constexpr GLuint64 kFenceTimeoutNs = 5'000'000'000;

}  // namespace

std::unique_ptr<OffscreenPlatform> OffscreenPlatform::create(const HeadlessOptions& o) {
  SdlGlWindow::Options w;
  w.size = o.size;
  w.hidden = true;
  w.resizable = false;
  w.vsync = false;
  w.offscreenDriver = true;
  auto window = SdlGlWindow::create(w);
  if (!window) return nullptr;
  return std::unique_ptr<OffscreenPlatform>(new OffscreenPlatform(o, std::move(window)));
}

OffscreenPlatform::~OffscreenPlatform() {
  for (void* fence : inFlight_) glDeleteSync(static_cast<GLsync>(fence));
}

void OffscreenPlatform::swapBuffers() {
  window_->swap();
  if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) inFlight_.push_back(fence);
  while (inFlight_.size() > kFramesInFlight) {
    auto oldest = static_cast<GLsync>(inFlight_.front());
    inFlight_.pop_front();
    if (glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kFenceTimeoutNs) == GL_TIMEOUT_EXPIRED)
      log::warn("the offscreen frame took over {} s; not waiting for it any longer",
                kFenceTimeoutNs / 1'000'000'000);
    glDeleteSync(oldest);
  }
}

void OffscreenPlatform::resize(glm::ivec2 size) {
  // The offscreen driver's surface keeps the size it was made with, whatever SDL reports:
  // rendering at another size would read back pixels that do not exist.
  log::warn("the offscreen surface stays {}x{}; asked for {}x{}", windowSize().x, windowSize().y,
            size.x, size.y);
}

void OffscreenPlatform::pollEvents(std::vector<InputEvent>& out) {
  // The driver still queues window events; drain them so SDL's queue stays bounded.
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
  }
  HeadlessPlatform::pollEvents(out);
}

}  // namespace tw
