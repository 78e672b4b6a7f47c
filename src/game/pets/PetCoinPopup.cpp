/*
 * Floats a popup up from a point in the scene, projecting that point again on each update so the
 * popup stays with it when the camera moves.
 */
#include "game/pets/PetCoinPopup.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace tw {

void PetCoinPopup::update() {
  // Unscaled time, and counted before the checks below, so the popup still expires during a pause
  // or without a camera.
  age_ += world().time().unscaledDeltaTime;
  if (age_ >= kSeconds) {
    world().destroy(gameObject());
    return;
  }
  const Camera* cam = Camera::main(world());
  const Input* input = Input::find(world());
  const Canvas* canvas = Canvas::rootOf(transform());
  RectTransform* rect = getComponent<RectTransform>();
  if (!cam || !input || !canvas || !rect) return;
  const glm::vec3 s = cam->worldToScreenPoint(from, input->screenSize());
  // At t = 0.75 it has risen three quarters of kRise and its alpha is 2 - 1.5 = 0.5.
  const float t = age_ / kSeconds;
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = canvas->screenToCanvas({s.x, s.y}) + glm::vec2(0, kRise * t);
  // Fully there for the first half, then fading out.
  if (CanvasGroup* g = getComponent<CanvasGroup>()) g->alpha = std::clamp(2 - 2 * t, 0.0f, 1.0f);
}

}  // namespace tw
