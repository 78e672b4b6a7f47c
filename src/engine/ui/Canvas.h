#pragma once
// The root of a UI tree. Layout is written against a reference resolution (1080×1920, portrait)
// and scaled to the window:
//   Fit                 scale = min(w / 1080, h / 1920): the whole reference area always shows,
//                       and the spare length of a taller or wider window goes to stretched
//                       anchors. This is the default: phones are taller than 16:9, never wider.
//   MatchWidthOrHeight  scale = width scale^(1 - match) × height scale^match (a log blend).
// Canvas units have their origin at the bottom-left of the window, y up; the canvas covers the
// whole window, so its size in units is the window size divided by the scale.
// Canvases draw in ascending sortOrder (creation order breaks ties); a higher one is on top.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace tw {

class Canvas : public Behaviour<Canvas> {
 public:
  enum class ScaleMode { Fit, MatchWidthOrHeight };

  glm::vec2 referenceResolution{1080, 1920};
  ScaleMode scaleMode = ScaleMode::Fit;
  float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height
  int sortOrder = 0;
  // False for a canvas that only passes through (a cover during a scene change, a splash):
  // screens shown later must not be placed under it, or they would vanish with it.
  bool hostsScreens = true;

  // The first active canvas that hosts screens, in the order the world lists objects; screens
  // are placed under it. Null when there is none.
  static Canvas* firstHost(const World& world);
  // The root canvas above (or on) an object: the top-most ancestor carrying a Canvas.
  static Canvas* rootOf(const Transform& transform);

  // Window pixels per canvas unit for the current window size.
  float scaleFactor() const;
  // The canvas in canvas units: (0, 0) to the window size over the scale.
  glm::vec2 size() const;
  UiRect rect() const { return {0, 0, size().x, size().y}; }

  // Kept up to date by the UI system each frame; the reference resolution until then.
  glm::vec2 windowSize() const { return windowSize_; }
  void setWindowSize(glm::vec2 size) { windowSize_ = size; }

  // Canvas units (y up) to window pixels (top-left origin, y down, what the renderer draws in)
  // and to screen pixels (bottom-left origin, y up, what the input reports), and back.
  glm::vec2 canvasToWindow(glm::vec2 p) const;
  glm::vec2 windowToCanvas(glm::vec2 p) const;
  glm::vec2 canvasToScreen(glm::vec2 p) const;
  glm::vec2 screenToCanvas(glm::vec2 p) const;
  // Flips between the two pixel conventions; the same formula works both ways.
  static glm::vec2 flipY(glm::vec2 p, glm::vec2 windowSize) { return {p.x, windowSize.y - p.y}; }

 private:
  glm::vec2 windowSize_{1080, 1920};
};

}  // namespace tw
