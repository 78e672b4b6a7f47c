#pragma once
// A control that follows a dragged pointer (a slider, a scroll view). Points are canvas units.
#include <glm/vec2.hpp>

namespace tw {

class UiDragHandler {
 public:
  virtual ~UiDragHandler() = default;
  // True: the drag starts with the press (a slider); false: only once the pointer has moved
  // past the drag threshold, so a tap on a button inside a scroll view stays a tap.
  virtual bool dragsFromPress() const = 0;
  // Whether it takes a drag now (enabled, interactable through its groups).
  virtual bool acceptsDrag() const = 0;
  virtual void beginDrag(glm::vec2 canvasPoint) = 0;
  virtual void drag(glm::vec2 canvasPoint) = 0;
  virtual void endDrag(glm::vec2 canvasPoint) = 0;
};

}  // namespace tw
