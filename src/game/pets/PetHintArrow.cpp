#include "game/pets/PetHintArrow.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace tw {

void PetHintArrow::onEnable() {
  RectTransform* r = getComponent<RectTransform>();
  if (!r) return;
  if (!hasBase_) {
    base_ = r->anchoredPosition;
    hasBase_ = true;
  }
  r->anchoredPosition = base_;
  since_ = world().time().unscaledTime;
}

void PetHintArrow::update() {
  RectTransform* r = getComponent<RectTransform>();
  if (!r || !hasBase_ || !(period > 0)) return;
  const double t = world().time().unscaledTime - since_;
  // Out towards what it points at and back, never behind where it was placed.
  const float s = 0.5f - 0.5f * std::cos(static_cast<float>(t / period) * 2 * glm::pi<float>());
  r->anchoredPosition = base_ + direction * (amplitude * s);
}

}  // namespace tw
