#pragma once
// Settings shared by a whole subtree: an alpha that multiplies every graphic below (fades), and
// switches that make every control below non-interactable or let touches pass through it.
// Nested groups multiply and combine, unless a group ignores the ones above it.
#include "engine/core/Component.h"

namespace tw {

class CanvasGroup : public Behaviour<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // True unless a group on the object or above it switches interaction off.
  static bool allowInteraction(const Transform& transform);
};

}  // namespace tw
