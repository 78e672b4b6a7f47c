#pragma once
// The layout of a UI object relative to its parent's rectangle, the way UI designers write it:
// anchors (fractions of the parent rectangle), a pivot (fraction of its own rectangle), the
// pivot's offset from the anchor point and the size beyond the anchored span.
//   anchor span   = lerp(parent.min, parent.max, anchorMin .. anchorMax)
//   size          = span size + sizeDelta
//   pivot point   = lerp(span.min, span.max, pivot) + anchoredPosition   (in the parent's space)
// The object's Transform contributes rotation about z and scale (a speedometer needle turns
// its Transform); its position is not used, the anchored position is. An object without a
// RectTransform under a canvas takes its parent's rectangle unchanged.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

namespace tw {

class Canvas;

class RectTransform : public Behaviour<RectTransform> {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100, 100};

  // All five at once, the way a layout sheet lists them.
  void set(glm::vec2 anchorMinValue, glm::vec2 anchorMaxValue, glm::vec2 pivotValue,
           glm::vec2 position, glm::vec2 size);
  // Fills the parent, with edges inset by the given margins (left, bottom, right, top).
  void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // Its rectangle in its own space (origin at the pivot).
  UiRect rect() const { return geometry().rect; }
  // Where it sits now; the walk from its root canvas, so prefer UiSystem's tree walk in loops.
  UiGeometry geometry() const;
  // Axis-aligned bounds in canvas units, window pixels (top-left origin) and screen pixels
  // (bottom-left origin, the input's convention).
  UiRect canvasRect() const;
  UiRect windowRect() const;
  UiRect screenRect() const;
  // A canvas point in its own space; false if it is scaled to nothing.
  bool canvasToLocal(glm::vec2 canvasPoint, glm::vec2& local) const;
  Canvas* canvas() const;

  // One step of the layout: the child's rectangle and map from its parent's. Shared by the
  // tree walk and geometry() so both always agree.
  static void layoutChild(const RectTransform* rt, const Transform& transform,
                          const UiRect& parentRect, const glm::mat3& parentToCanvas, UiRect& rect,
                          glm::mat3& toCanvas);
  // The geometry of any object under a canvas (or of a loose object, against an empty parent).
  static UiGeometry geometryOf(const Transform& transform);
};

}  // namespace tw
