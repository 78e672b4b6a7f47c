#pragma once
// Raw input as the platform (or the headless driver) reports it. Positions are window pixels
// with the origin at the top-left corner, as windowing systems give them.
#include <glm/vec2.hpp>

namespace tw {

enum class Key { Unknown, Left, Right, Up, Down, A, D, W, S, Space, Escape, F3, F11 };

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
