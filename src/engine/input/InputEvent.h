#pragma once
// Raw input as the platform (or the headless driver) reports it. Positions are window pixels
// with the origin at the top-left corner, as windowing systems give them.
#include <glm/vec2.hpp>

namespace tw {

// Keys by what they do. The keyboard and a gamepad meet here: the d-pad and the left stick
// arrive as the arrows, A as Enter, the shoulders and triggers as Fire, Power and Dolphin, X
// as Torch and Start as Pause (see SdlEventTranslator); B is the Back event.
enum class Key {
  Unknown,
  Left,
  Right,
  Up,
  Down,
  A,
  D,
  W,
  S,
  Space,
  Escape,
  F3,
  F11,
  Enter,    // Return, keypad Enter, pad A: presses the focused control, or jumps in a live run
  Fire,     // F, left shoulder: the weapon
  Power,    // Q, right shoulder: the thunder strike
  Dolphin,  // E, either trigger: the dolphin
  Torch,    // T, pad X
  Pause,    // P, pad Start
};

struct InputEvent {
  enum class Type {
    PointerDown,  // mouse button 0 or the first touch went down
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    Back,       // Android Back arrives as one event on release
    FocusLost,  // the window lost focus or the app went to the background
    Resize,     // position holds the new window size
  };
  Type type = Type::PointerMove;
  glm::vec2 position{0};
  Key key = Key::Unknown;
};

}  // namespace tw
