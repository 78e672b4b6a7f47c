/*
 * Walks from an object up to the root; disabled groups are skipped, and a group's own refusal
 * counts before its ignoreParentGroups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace tw {

bool CanvasGroup::allowInteraction(const Transform& transform) {
  for (const Transform* t = &transform; t; t = t->parent()) {
    const CanvasGroup* g = t->gameObject().getComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace tw
