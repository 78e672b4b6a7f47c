#pragma once
// Turns SDL's events into the game's raw input. One pointer stream reaches the game: the left
// mouse button or the first finger down. SDL echoes touches as mouse events (and the reverse);
// the echoes are dropped so a tap never arrives twice. Game controllers arrive as the keys they
// stand for (see Key): the d-pad and the left stick as arrows, B as the back key.
#include <array>
#include <cstdint>
#include <map>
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
    int32_t padAdded = -1;          // device index of a game controller plugged in, to be opened
    int32_t padRemoved = -1;        // instance id of a game controller pulled out, to be closed
  };
  // How far (of 32767) a stick must lean to press its arrow, and come back to release it.
  static constexpr int kAxisPress = 16000;
  static constexpr int kAxisRelease = 8000;

  // windowSize scales finger positions, which SDL gives as 0..1 of the window.
  Result translate(const SDL_Event& event, glm::ivec2 windowSize, std::vector<InputEvent>& out);

 private:
  void pointer(InputEvent::Type type, glm::vec2 position, std::vector<InputEvent>& out);

  void axis(int32_t pad, uint8_t axis, int16_t value, std::vector<InputEvent>& out);
  void releasePad(int32_t pad, std::vector<InputEvent>& out);

  static constexpr uint8_t kAxes = 6;  // SDL_CONTROLLER_AXIS_MAX
  // Per pad and axis: bit 0 the negative half is held as a key, bit 1 the positive half.
  std::map<int32_t, std::array<uint8_t, kAxes>> padAxes_;
  int64_t primaryFinger_ = -1;  // finger id of the primary pointer, -1 when none is down
  bool mouseDown_ = false;
};

}  // namespace tw
