/*
 * Turns anchors, pivot, offset and size into a rectangle plus a matrix that maps it to canvas
 * units. geometryOf climbs from an object to its topmost ancestor, then comes back down, and
 * layoutChild makes each object's result the parent input of the next. The bounds and point
 * queries all start from that walk, and no result is stored, so a changed field counts from the
 * next call on.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace tw {

void RectTransform::set(glm::vec2 anchorMinValue, glm::vec2 anchorMaxValue, glm::vec2 pivotValue,
                        glm::vec2 position, glm::vec2 size) {
  anchorMin = anchorMinValue;
  anchorMax = anchorMaxValue;
  pivot = pivotValue;
  anchoredPosition = position;
  sizeDelta = size;
}

// Anchors on the parent's corners make the span the whole parent, so sizeDelta is minus the
// margins. In a parent 200 wide, left 10 and right 30 give a width of 160 and, with pivot 0.5, an
// offset of 5 - 15 = -10. The offset uses the pivot of this moment, so set the pivot before
// calling.
void RectTransform::stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-(left + right), -(bottom + top)};
  // The pivot point sits at lerp of the inset edges; written for any pivot.
  anchoredPosition = {left * (1 - pivot.x) - right * pivot.x,
                      bottom * (1 - pivot.y) - top * pivot.y};
}

void RectTransform::layoutChild(const RectTransform* rt, const Transform& transform,
                                const UiRect& parentRect, const glm::mat3& parentToCanvas,
                                UiRect& rect, glm::mat3& toCanvas) {
  if (!rt) {
    rect = parentRect;
    toCanvas = parentToCanvas;
    return;
  }
  const glm::vec2 lo = parentRect.min() + rt->anchorMin * parentRect.size();
  const glm::vec2 hi = parentRect.min() + rt->anchorMax * parentRect.size();
  // A negative size would turn the rectangle inside out for hit tests; it draws as nothing.
  const glm::vec2 size = glm::max(hi - lo + rt->sizeDelta, glm::vec2(0));
  const glm::vec2 at = lo + (hi - lo) * rt->pivot + rt->anchoredPosition;
  rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};

  glm::mat3 local(1.0f);
  const glm::quat& q = transform.localRotation();
  const glm::vec3& s = transform.localScale();
  // Without rotation or scale the first two columns stay those of the identity. Otherwise a turn
  // of 60 degrees about y, for example, halves the drawn width.
  if (q != glm::quat(1, 0, 0, 0) || s != glm::vec3(1)) {
    // The projection of the rotated, scaled plane onto the canvas: a rotation about x or y
    // foreshortens it, as an orthographic camera would show it.
    const glm::mat3 r = glm::mat3_cast(q);
    local[0] = glm::vec3(r[0].x * s.x, r[0].y * s.x, 0);
    local[1] = glm::vec3(r[1].x * s.y, r[1].y * s.y, 0);
  }
  local[2] = glm::vec3(at, 1);
  toCanvas = parentToCanvas * local;
}

UiGeometry RectTransform::geometryOf(const Transform& transform) {
  std::vector<const Transform*> chain;
  size_t root = 0;
  bool underCanvas = false;
  for (const Transform* t = &transform; t; t = t->parent()) {
    chain.push_back(t);
    if (t->gameObject().getComponent<Canvas>()) {
      // The climb goes on past a Canvas, so with nested ones the outermost becomes the root.
      root = chain.size() - 1;
      underCanvas = true;
    }
  }
  UiGeometry g;
  if (!underCanvas) root = chain.size() - 1;
  size_t i = root + 1;
  if (underCanvas) {
    const Canvas& c = *chain[root]->gameObject().getComponent<Canvas>();
    g.rect = c.rect();
    g.canvasScale = c.scaleFactor();
    g.windowHeight = c.windowSize().y;
    // The canvas brings its own rectangle, so layout starts one below it. Without a canvas the
    // topmost object is laid out too, against the default geometry.
    i = root;
  }
  while (i-- > 0) {
    const Transform& t = *chain[i];
    const UiRect parentRect = g.rect;
    const glm::mat3 parentToCanvas = g.toCanvas;
    layoutChild(t.gameObject().getComponent<RectTransform>(), t, parentRect, parentToCanvas, g.rect,
                g.toCanvas);
  }
  return g;
}

UiGeometry RectTransform::geometry() const {
  return geometryOf(transform());
}

UiRect RectTransform::canvasRect() const {
  return geometry().canvasBounds();
}

UiRect RectTransform::windowRect() const {
  return geometry().windowBounds();
}

UiRect RectTransform::screenRect() const {
  const UiRect c = canvasRect();
  const Canvas* cv = canvas();
  const float s = cv ? cv->scaleFactor() : 1.0f;
  return {c.x * s, c.y * s, c.width * s, c.height * s};
}

bool RectTransform::canvasToLocal(glm::vec2 canvasPoint, glm::vec2& local) const {
  return geometry().fromCanvasPoint(canvasPoint, local);
}

Canvas* RectTransform::canvas() const {
  return Canvas::rootOf(transform());
}

}  // namespace tw
