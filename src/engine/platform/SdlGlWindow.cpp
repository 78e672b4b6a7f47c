#include "engine/platform/SdlGlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#define TW_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_LSAN 1
#endif
#endif
#ifdef TW_LSAN
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace tw {

namespace {

bool gWindowLive = false;

// Mesa's software renderer rasterises on one thread per core by default, while this game's own
// thread does the vertex work and the binning the rasteriser waits for: sharing a core with a
// rasteriser thread slows the whole frame (on 15 cores a run's frame took about 13 % less time
// with 12 of them rasterising). Leave a fifth of the cores to the game, the sound and the system.
// Drivers other than Mesa's software one never read the variable; a value the user set stands.
void shareCoresWithTheSoftwareRasteriser() {
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores <= 2 || std::getenv("LP_NUM_THREADS")) return;
  const std::string threads = std::to_string(cores * 4 / 5);
  setenv("LP_NUM_THREADS", threads.c_str(), 0);
}

#ifdef TW_LSAN
// The GL driver keeps caches in its globals and is unloaded when the window closes, before the
// leak check at exit; the check then finds those caches unreferenced and calls them leaks.
// Sanitizer builds keep every loaded library in memory so the check sees what holds them.
void keepLibrariesLoaded() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && info->dlpi_name[0])
          static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        return 0;
      },
      &names);
  // Outside the walk: dlopen must not run while the loader's list is locked.
  for (const std::string& name : names)
    dlopen(name.c_str(), RTLD_NOLOAD | RTLD_NODELETE | RTLD_LAZY);
}
#endif

}  // namespace

std::unique_ptr<SdlGlWindow> SdlGlWindow::create(const Options& options) {
  if (gWindowLive) {
    log::error("a GL window already exists; only one can be open at a time");
    return nullptr;
  }
  std::unique_ptr<SdlGlWindow> w(new SdlGlWindow());
  if (!w->open(options)) return nullptr;
  return w;
}

bool SdlGlWindow::open(const Options& o) {
  if (o.offscreenDriver)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  shareCoresWithTheSoftwareRasteriser();
  // The Android back key must reach the game (it closes the screen on top) instead of leaving.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // SIGTERM and SIGINT are the game's own (engine/platform/Signals.h): SDL would turn them into a
  // quit event, which a headless game with an offscreen context never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error("SDL could not start its video layer: {}", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  gWindowLive = true;

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             o.size.x, o.size.y, flags);
  if (!window_) {
    log::error("could not open the game window: {}", SDL_GetError());
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    log::error("could not create an OpenGL ES 3.0 context: {}", SDL_GetError());
    return false;
  }
  if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
    log::error("the GL context is not OpenGL ES 3.0 or newer");
    return false;
  }
  // Late swap tearing (-1) keeps a steady rate when a frame runs long; fall back to plain vsync.
  if (o.vsync)
    vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  else
    SDL_GL_SetSwapInterval(0);
  log::info("GL: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

SdlGlWindow::~SdlGlWindow() {
#ifdef TW_LSAN
  keepLibrariesLoaded();
#endif
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) {
    SDL_Quit();
    gWindowLive = false;
  }
}

glm::ivec2 SdlGlWindow::windowSize() const {
  glm::ivec2 s{0};
  SDL_GetWindowSize(window_, &s.x, &s.y);
  return s;
}

glm::ivec2 SdlGlWindow::drawableSize() const {
  glm::ivec2 s{0};
  SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
  return s;
}

void SdlGlWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

void SdlGlWindow::raise() {
  SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

int SdlGlWindow::displayRefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool SdlGlWindow::isFullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlGlWindow::setFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log::warn("could not change full-screen mode: {}", SDL_GetError());
}

}  // namespace tw
