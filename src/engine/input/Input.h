#pragma once
// The primary pointer (mouse button 0 or the first touch), the back key and taps on 3D
// objects, read once per frame from the queued raw events. Keyboard arrows, A/D/W/S and Space
// are replayed as short swipes of the primary pointer, so keyboard play runs through the game's
// own swipe code. Screen positions are pixels with the origin at the bottom-left, y up.
//
// How queued events become frames:
// - Each frame takes the events pushed since the last one, in order, but a press or release
//   of the pointer is the last pointer event of its frame, and a second back key waits for the
//   next frame. So every press, release and back key is seen by a frame of its own, with the
//   pointer where it happened, however many events arrive at once.
// - A key swipe presses the pointer at the screen centre, moves it kKeySwipeDistance pixels in
//   the key's direction over kKeySwipeFrames frames and releases it there, so swipe code that
//   reads while held and swipe code that reads on release both see it. Key repeats do not
//   swipe again. A swipe waits while the real pointer is held, and real pointer events wait
//   while a swipe plays: neither gesture is ever mixed into the other.
// - A real press first asks the UI hit test: over an interactable control uiSelected() is true
//   from that press through the frame of its release, and no tap is picked. Otherwise the ray
//   from the main camera through the press picks the nearest collider (triggers included, the
//   layers of the tap mask only), and every component that hears that collider gets onTapped.
//   Key swipes never tap and never select UI.
// - Keys either steer or navigate, as the game answers at each frame start (setKeysSteer):
//   steering, the arrows, A/D/W/S, Space and Enter play swipes (Enter jumps, as pad A does);
//   navigating, none of them swipes and the UI moves its focus with them instead. Every key
//   that goes down is listed in keysPressed() for that frame either way (shortcut buttons).
// - Losing focus forgets held keys and releases a held pointer where it was, since its real
//   release will never arrive.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/input/InputEvent.h"

namespace tw {

class Input : public EngineSystem {
 public:
  SystemSlot slot() const override { return SystemSlot::Input; }
  static constexpr float kKeySwipeDistance = 120.0f;
  static constexpr int kKeySwipeFrames = 3;
  // Taps pass through this layer by default, as raycasts do in the engines players know.
  static constexpr int kIgnoreRaycastLayer = 2;

  Input();
  static Input* find(const World& world) { return world.system<Input>(); }

  // Raw events from the platform or the headless driver; consumed from the next frame start.
  void push(const InputEvent& event);

  bool pointerDown() const;           // pressed this frame
  bool pointerHeld() const;           // held down now
  bool pointerUp() const;             // released this frame
  glm::vec2 pointerPosition() const;  // bottom-left origin
  bool backPressed() const;           // the back key was released this frame
  bool focusLost() const;             // the window lost focus this frame

  // True while the pointer went down on an interactable UI control (the UI toolkit answers).
  bool uiSelected() const;
  using UiHitTest = std::function<bool(glm::vec2 bottomLeftPoint)>;
  void setUiHitTest(UiHitTest test);

  // Whether keys steer the boat (true) or move the UI's focus (false); asked at each frame
  // start. Without an answer keys steer.
  using KeysSteer = std::function<bool()>;
  void setKeysSteer(KeysSteer steer);
  bool keysSteer() const;
  // The keys that went down this frame, in order; auto-repeats are not presses.
  const std::vector<Key>& keysPressed() const;

  // Layers whose colliders taps can reach.
  void setTapLayerMask(uint32_t mask);

  glm::vec2 screenSize() const;
  void setScreenSize(glm::vec2 size);

  void beginFrame(World& world) override;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace tw
