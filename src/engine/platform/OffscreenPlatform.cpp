#include "engine/platform/OffscreenPlatform.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace tw {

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
