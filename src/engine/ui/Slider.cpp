/*
 * Converts between a pointer position, a fraction of the track and a value in the range. Presses
 * and drags go through setFromPoint to setNormalizedValue and on to set, which constrains the
 * value, moves the fill and handle anchors and then runs the handlers.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace tw {

float Slider::constrain(float v) const {
  // The bounds may be given in reverse, but std::clamp needs them in order. NaN would pass through
  // the clamp, so it becomes the lower bound.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
  // Compared after constraining, so dragging on past an end does not notify again.
  const float before = value();
  value_ = constrain(v);
  refreshVisuals();
  if (!notify || value_ == before) return;
  const auto handlers = onValueChanged;
  for (const auto& h : handlers)
    if (h) h(*this);
}

void Slider::setValue(float v) {
  set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
  set(v, false);
}

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  return (value() - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) {
  if (std::isnan(t)) return;
  setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

bool Slider::reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

int Slider::axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

void Slider::refreshVisuals() {
  const float t = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    // At 0.3 a reversed fill spans 0.7 to 1 and the handle sits at 0.7.
    fill->anchorMin[a] = reversed() ? 1 - t : 0;
    fill->anchorMax[a] = reversed() ? 1 : t;
  }
  if (RectTransform* handle = handleRect.get())
    handle->anchorMin[a] = handle->anchorMax[a] = reversed() ? 1 - t : t;
}

void Slider::pointerDown(glm::vec2 canvasPoint) {
  Selectable::pointerDown(canvasPoint);
  if (isInteractable()) setFromPoint(canvasPoint);
}

void Slider::setFromPoint(glm::vec2 canvasPoint) {
  if (!isInteractable()) return;
  // The track is the area the handle slides in, else the fill's area, else the slider.
  const RectTransform* track = nullptr;
  // The first part whose parent has a RectTransform wins, hence the test of track.
  for (const Ref<RectTransform>& part : {handleRect, fillRect})
    if (const RectTransform* p = part.get(); !track && p && p->transform().parent())
      track = p->transform().parent()->gameObject().getComponent<RectTransform>();
  const UiGeometry g = track ? track->geometry() : RectTransform::geometryOf(transform());
  glm::vec2 local;
  if (!g.fromCanvasPoint(canvasPoint, local)) return;
  const int a = axis();
  const float span = a == 0 ? g.rect.width : g.rect.height;
  // Written as a negation so that NaN is refused along with zero.
  if (!(span > 0)) return;
  // With the rectangle starting at -50 and 200 wide, a local x of 0 gives 50 / 200 = 0.25. Points
  // beyond the ends are clamped later.
  const float t = ((a == 0 ? local.x - g.rect.x : local.y - g.rect.y)) / span;
  setNormalizedValue(reversed() ? 1 - t : t);
}

}  // namespace tw
