/*
 * Tracks a press and picks the tint that goes with it; a press registers only while the control is
 * interactable, but a release clears it in any case.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace tw {

const std::string& Selectable::name() const {
  return gameObject().name();
}

bool Selectable::groupsAllowInteraction() const {
  return CanvasGroup::allowInteraction(transform());
}

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled() && groupsAllowInteraction();
}

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return getComponent<Graphic>();
}

glm::vec4 Selectable::stateColor(bool groupsAllow) const {
  // Disabled wins over pressed, so a control switched off in mid-press shows disabledColor at
  // once.
  if (!interactable || !enabled() || !groupsAllow) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Selectable::pointerDown(glm::vec2) {
  if (isInteractable()) pressed_ = true;
}

void Selectable::pointerUp() {
  pressed_ = false;
}

}  // namespace tw
