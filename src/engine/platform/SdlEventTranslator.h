#pragma once
// Turns SDL's events into the game's raw input. One pointer stream reaches the game: the left
// mouse button or the first finger down. SDL echoes touches as mouse events (and the reverse);
// the echoes are dropped so a tap never arrives twice.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace tw {

class SdlEventTranslator {
 public:
  struct Result {
    bool quit = false;              // the window was closed or the app asked to end
    bool toggleFullscreen = false;  // F11 went down
  };

  // windowSize scales finger positions, which SDL gives as 0..1 of the window.
  Result translate(const SDL_Event& event, glm::ivec2 windowSize, std::vector<InputEvent>& out);

 private:
  void pointer(InputEvent::Type type, glm::vec2 position, std::vector<InputEvent>& out);

  int64_t primaryFinger_ = -1;  // finger id of the primary pointer, -1 when none is down
  bool mouseDown_ = false;
};

}  // namespace tw
