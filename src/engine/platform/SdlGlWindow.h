#pragma once
// An SDL window with a current OpenGL ES 3.0 context, loaded through libepoxy. It owns the SDL
// library too: SDL starts with the first window and is shut down with it, so only one exists
// at a time.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace tw {

class SdlGlWindow {
 public:
  struct Options {
    std::string title = "Tidewright";
    glm::ivec2 size{540, 960};
    bool hidden = false;
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    // Force SDL's offscreen video driver: a GL context with no display server.
    bool offscreenDriver = false;
  };

  // Null (and a log line saying why) when SDL, the window or the context cannot be made.
  static std::unique_ptr<SdlGlWindow> create(const Options& options);
  ~SdlGlWindow();
  SdlGlWindow(const SdlGlWindow&) = delete;
  SdlGlWindow& operator=(const SdlGlWindow&) = delete;

  glm::ivec2 windowSize() const;
  glm::ivec2 drawableSize() const;
  void swap();
  // Shows the window and brings it in front of the others, as far as the window manager allows.
  void raise();
  bool isFullscreen() const;
  // The swap waits for the display's refresh.
  bool vsync() const { return vsync_; }
  // Refresh rate of the display the window is on; 0 when unknown.
  int displayRefreshRate() const;
  void setFullscreen(bool fullscreen);

 private:
  SdlGlWindow() = default;
  bool open(const Options& options);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool sdlStarted_ = false;
  bool vsync_ = false;
};

}  // namespace tw
