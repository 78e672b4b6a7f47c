/*
 * Finds canvases in the object tree and converts points between canvas units and pixels. Sizes and
 * conversions go through scaleFactor. Nothing is cached, so a new window size or scale mode counts
 * from the next call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace tw {

Canvas* Canvas::firstHost(const World& world) {
  for (const auto& o : world.objects())
    if (o->activeInHierarchy() && !o->isDestroying())
      if (Canvas* c = o->getComponent<Canvas>(); c && c->hostsScreens) return c;
  return nullptr;
}

Canvas* Canvas::rootOf(const Transform& transform) {
  Canvas* found = nullptr;
  for (const Transform* t = &transform; t; t = t->parent())
    if (Canvas* c = t->gameObject().getComponent<Canvas>()) found = c;
  return found;
}

float Canvas::scaleFactor() const {
  // A minimised or not yet sized window must not give a zero or negative scale.
  if (!(windowSize_.x > 0) || !(windowSize_.y > 0) || !(referenceResolution.x > 0) ||
      !(referenceResolution.y > 0))
    return 1;
  const float sx = windowSize_.x / referenceResolution.x;
  const float sy = windowSize_.y / referenceResolution.y;
  if (scaleMode == ScaleMode::Fit) return std::min(sx, sy);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Averages the two scales as exponents, so opposite changes cancel: with sx 2, sy 0.5 and m 0.5
  // the result is 1, where a plain mean would give 1.25.
  return std::exp2(std::log2(sx) * (1 - m) + std::log2(sy) * m);
}

glm::vec2 Canvas::size() const {
  return windowSize_ / scaleFactor();
}

glm::vec2 Canvas::canvasToWindow(glm::vec2 p) const {
  // Scales before flipping, because windowSize_ is in pixels; windowToCanvas undoes the two steps
  // in reverse order.
  return flipY(p * scaleFactor(), windowSize_);
}
glm::vec2 Canvas::windowToCanvas(glm::vec2 p) const {
  return flipY(p, windowSize_) / scaleFactor();
}
glm::vec2 Canvas::canvasToScreen(glm::vec2 p) const {
  return p * scaleFactor();
}
glm::vec2 Canvas::screenToCanvas(glm::vec2 p) const {
  return p / scaleFactor();
}

}  // namespace tw
