/*
 * Maps keys to directions and plays each queued one over frames + 1 calls of advance, finishing it
 * before the next starts.
 */
#include "engine/input/KeySwipePlayer.h"

#include <algorithm>

namespace tw {

glm::vec2 KeySwipePlayer::direction(Key key) {
  switch (key) {
    case Key::Left:
    case Key::A:
      return {-1, 0};
    case Key::Right:
    case Key::D:
      return {1, 0};
    case Key::Up:
    case Key::W:
    case Key::Space:
      return {0, 1};
    case Key::Down:
    case Key::S:
      return {0, -1};
    default:
      return {0, 0};
  }
}

KeySwipePlayer::Frame KeySwipePlayer::advance(glm::vec2 centre, float distance, int frames) {
  // Keeps the division below from being by zero.
  frames = std::max(frames, 1);
  if (!playing_ && waiting_.empty()) return {};
  if (!playing_) {
    direction_ = waiting_.front();
    waiting_.pop_front();
    playing_ = true;
    frame_ = 0;
  } else if (playing_) {
    ++frame_;
  }
  Frame f;
  // With distance 120 and 3 frames the offsets are 0, 40, 80 and 120: down on the first, up on the
  // last.
  f.position = centre + direction_ * (distance * static_cast<float>(frame_) / frames);
  f.down = frame_ == 0;
  f.up = frame_ >= frames;
  f.held = !f.up;
  if (f.up) playing_ = false;
  return f;
}

}  // namespace tw
