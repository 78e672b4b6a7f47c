#pragma once
// Turns a browser page's DOM events into the game's raw input, as SdlEventTranslator does for
// SDL. One pointer stream reaches the game: the left mouse button or the first finger down.
// Positions are CSS pixels from the canvas's top-left corner, the units the platform reports
// as its window size. Plain C++, so the rules are tested without a browser.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"

namespace tw {

class WebInput {
 public:
  struct Touch {
    long id = 0;
    glm::vec2 position{0};
  };

  // DOM mouse buttons: 0 is the main (left) one.
  void mouseDown(int button, glm::vec2 position);
  void mouseUp(int button, glm::vec2 position);
  void mouseMove(glm::vec2 position);
  // The touches that changed in one touch event.
  void touchStart(std::span<const Touch> changed);
  void touchMove(std::span<const Touch> changed);
  // A cancelled touch (the browser took the gesture) ends the pointer as a lift does.
  void touchEnd(std::span<const Touch> changed);
  // A key by its DOM KeyboardEvent.code ("ArrowLeft", "KeyA", "Space", ...). True when the key
  // is one of the game's, so the page keeps it from scrolling or going back.
  bool key(std::string_view code, bool down, bool repeat);
  // The browser's back gesture or button: the phone's back key.
  void back();
  // The page was hidden or lost focus: the game pauses as on a phone.
  void focusLost();
  void resize(glm::ivec2 size);

  // True once the player has pressed, touched or typed: the page may then make sounds.
  bool touched() const { return touched_; }
  // Hands over the events since the last call.
  void take(std::vector<InputEvent>& out);

  static Key keyFromCode(std::string_view code);

 private:
  void pointer(InputEvent::Type type, glm::vec2 position);
  const Touch* primaryIn(std::span<const Touch> changed) const;

  std::vector<InputEvent> pending_;
  glm::vec2 lastPointer_{0};
  long primaryTouch_ = -1;  // touch id of the primary pointer, -1 when no finger owns it
  bool mouseDown_ = false;
  bool touched_ = false;
};

}  // namespace tw
