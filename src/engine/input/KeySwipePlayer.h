#pragma once
// Plays key presses back as pointer gestures, one after another: down at the screen centre,
// a few frames of movement, up at the end of the swipe.
#include <deque>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"

namespace tw {

class KeySwipePlayer {
 public:
  struct Frame {
    bool down = false;
    bool held = false;
    bool up = false;
    glm::vec2 position{0};
  };

  // The screen direction (y up) a key swipes in; zero for a key that does not swipe.
  static glm::vec2 direction(Key key);

  void queue(glm::vec2 direction) { waiting_.push_back(direction); }
  bool playing() const { return playing_; }
  bool waiting() const { return !waiting_.empty(); }
  // The next frame of the gesture being played, starting the next waiting one if none plays.
  Frame advance(glm::vec2 screenCentre, float distance, int frames);

 private:
  std::deque<glm::vec2> waiting_;
  glm::vec2 direction_{0};
  int frame_ = 0;
  bool playing_ = false;
};

}  // namespace tw
