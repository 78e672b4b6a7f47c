#pragma once
// A value between minValue and maxValue shown by a fill rectangle and a handle, set by pressing
// or dragging along its track. The fill and the handle are moved by their anchors, so their
// parents (the fill area and the handle's slide area) define the track.
#include <functional>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDragHandler.h"

namespace tw {

class Slider : public Behaviour<Slider, Selectable>, public UiDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  std::vector<std::function<void(Slider&)>> onValueChanged;

  // Always within the range (and whole if asked), whatever was set or the range became.
  float value() const { return constrain(value_); }
  // Sets the value (clamped, rounded) and runs the handlers if it changed.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t);

  void awake() override { refreshVisuals(); }

  void pointerDown(glm::vec2 canvasPoint) override;
  bool dragsFromPress() const override { return true; }
  bool acceptsDrag() const override { return isInteractable(); }
  void beginDrag(glm::vec2 canvasPoint) override { setFromPoint(canvasPoint); }
  void drag(glm::vec2 canvasPoint) override { setFromPoint(canvasPoint); }
  void endDrag(glm::vec2 canvasPoint) override { setFromPoint(canvasPoint); }

 private:
  float constrain(float v) const;
  void set(float v, bool notify);
  void setFromPoint(glm::vec2 canvasPoint);
  void refreshVisuals();
  bool reversed() const;
  int axis() const;

  float value_ = 0;
};

}  // namespace tw
