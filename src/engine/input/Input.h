#pragma once
// The primary pointer (mouse button 0 or the first touch), the back key and taps on 3D
// objects, read once per frame from the queued raw events. Keyboard arrows, A/D/W/S and Space
// are replayed as short swipes of the primary pointer, so keyboard play runs through the game's
// own swipe code. Screen positions are pixels with the origin at the bottom-left, y up.
#include <deque>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/input/InputEvent.h"

namespace tw {

class Input : public EngineSystem {
 public:
  static Input* of(const World& world) { return world.system<Input>(); }

  // Raw events from the platform or the headless driver; consumed at the next frame start.
  void push(const InputEvent& event);

  bool pointerDown() const;      // pressed this frame
  bool pointerHeld() const;      // held down now
  bool pointerUp() const;        // released this frame
  glm::vec2 pointerPosition() const;  // bottom-left origin
  bool backPressed() const;      // the back key was released this frame
  bool focusLost() const;        // the window lost focus this frame

  // True while the pointer went down on an interactable UI control (the UI toolkit answers).
  bool uiSelected() const;
  using UiHitTest = std::function<bool(glm::vec2 bottomLeftPoint)>;
  void setUiHitTest(UiHitTest test);

  glm::vec2 screenSize() const;
  void setScreenSize(glm::vec2 size);

  void beginFrame(World& world) override;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace tw
