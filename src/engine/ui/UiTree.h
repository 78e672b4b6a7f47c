#pragma once
// The one walk over every UI tree, in drawing order: root canvases by sort order (creation order
// on ties), then each tree depth first in sibling order, parents before children. It carries
// down what a subtree inherits: geometry, the product of CanvasGroup alphas, whether controls
// are interactable and block touches, and the clip of enclosing masks. Inactive or destroyed
// objects, and subtrees clipped away entirely, are skipped. Drawing, hit testing and the
// automation queries all use it, so they can never disagree about what is where.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/UiGeometry.h"

namespace tw {

class Canvas;
class GameObject;
class World;

struct UiNode {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;
  UiGeometry geometry;
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  glm::vec4 clip{0};  // window pixels; a width of 0 means unclipped

  // The part of its rectangle that can show: inside the window and the clip. Empty when none.
  UiRect visibleBounds() const;
  bool clipContains(glm::vec2 windowPoint) const;
  // A touch can land on it: it lets raycasts reach it and has a graphic that takes them.
  bool takesRaycasts() const;
  // The screen point (y up; windowPoint is the same point y down) lies on its rectangle and
  // inside its clip.
  bool covers(glm::vec2 screenPoint, glm::vec2 windowPoint) const;
  // A touch there lands on it: it covers the point and takes raycasts.
  bool hitBy(glm::vec2 screenPoint, glm::vec2 windowPoint) const;
};

class UiTree {
 public:
  static std::vector<Canvas*> canvases(const World& world);
  static void walk(const World& world, glm::vec2 windowSize,
                   const std::function<void(const UiNode&)>& visit);
};

}  // namespace tw
