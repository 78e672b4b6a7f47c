/*
 * Turns pointer input into presses, clicks and drags, and walks the UI trees to hit-test, draw and
 * list what is on screen. beginFrame feeds a sample through pointerPressed, pointerMoved and
 * pointerReleased in that order; these share down_, dragging_, pressed_ and drag_, which reset
 * clears together. Hit tests and the lists use screenSize_, so it must match the window before
 * they run. Points arrive in screen pixels with y up, then are flipped for clip tests and
 * converted to canvas units for controls.
 */
#include "engine/ui/UiSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiDragHandler.h"
#include "engine/ui/UiTree.h"

namespace tw {
namespace {

// Two bands round the control, dark outside gold, so the ring reads on water, sand and cards.
void drawFocusRing(UiBatcher& out, const UiRect& r, float width) {
  // Draws four bands forming a hollow frame that starts inset pixels outside r and is w thick.
  // With width 4 the gold frame covers 2 to 6 pixels out and the dark one 6 to 8.4, so they meet
  // without overlapping.
  auto frame = [&](float inset, float w, const glm::vec4& color) {
    const float x0 = r.x - inset - w, y0 = r.y - inset - w;
    const float x1 = r.x + r.width + inset + w, y1 = r.y + r.height + inset + w;
    const float iy0 = y0 + w, ix1 = x1 - w, iy1 = y1 - w;
    // The side bands stop short of the top and bottom ones, so a translucent colour is not blended
    // twice at the corners.
    const UiRect bands[] = {{x0, y0, x1 - x0, w},
                            {x0, iy1, x1 - x0, w},
                            {x0, iy0, w, iy1 - iy0},
                            {ix1, iy0, w, iy1 - iy0}};
    static const glm::vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const UiRect& b : bands) {
      const glm::vec2 pos[4] = {b.min(), {b.x + b.width, b.y}, b.max(), {b.x, b.y + b.height}};
      out.quad(nullptr, pos, kUv, color);
    }
  };
  // A zero-width clip means no clipping, so a mask round the control does not cut its ring.
  out.setClip({0, 0, 0, 0});
  frame(width * 0.5f, width, {1.0f, 0.85f, 0.2f, 1});
  frame(width * 1.5f, width * 0.6f, {0.05f, 0.1f, 0.18f, 0.9f});
}

}  // namespace

UiDragHandler* UiSystem::asDrag(Component* c) {
  return dynamic_cast<UiDragHandler*>(c);
}

// Climbs from the hit object itself, so a label inside a button finds the button. Disabled
// components are passed over, but a non-interactable one is returned; callers check that.
Selectable* UiSystem::pressTarget(GameObject* hit) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    for (Selectable* s : t->gameObject().getComponents<Selectable>())
      if (s->isActiveAndEnabled()) return s;
  return nullptr;
}

// Climbs independently of pressTarget, so one press can hold both a button and the scroll view
// round it.
Component* UiSystem::dragTarget(GameObject* hit) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    for (Component* c : t->gameObject().getComponents<Component>())
      if (asDrag(c) && c->isActiveAndEnabled()) return c;
  return nullptr;
}

glm::vec2 UiSystem::toCanvas(const Component& c, glm::vec2 screenPoint) const {
  const Canvas* canvas = Canvas::rootOf(c.transform());
  return canvas ? canvas->screenToCanvas(screenPoint) : screenPoint;
}

void UiSystem::reset() {
  down_ = downOnControl_ = dragging_ = false;
  pressed_.reset();
  drag_.reset();
}

void UiSystem::sceneChanged(World&) {
  reset();
  focus_.reset();
  focusHistory_.clear();
}

void UiSystem::beginFrame(World& world) {
  // Without a pointer source the keys are not read either.
  if (!source_) return;
  const UiPointerSample s = source_();
  if (s.screenSize.x > 0 && s.screenSize.y > 0) screenSize_ = s.screenSize;
  // A tap that starts and ends within one frame still runs press, move and release in turn. A
  // release also moves first, so a drag sees its final position before endDrag.
  if (s.down) pointerPressed(world, s.position);
  if (s.held || s.up) pointerMoved(world, s.position);
  if (s.up) pointerReleased(world, s.position);
  if (keys_) handleKeys(world, keys_());
}

GameObject* UiSystem::raycast(const World& world, glm::vec2 screenPoint) const {
  const glm::vec2 windowPoint = Canvas::flipY(screenPoint, screenSize_);
  GameObject* top = nullptr;
  UiTree::walk(world, screenSize_, [&](const UiNode& node) {
    // The walk goes in drawing order, so the last hit is the top-most.
    if (node.hitBy(screenPoint, windowPoint)) top = node.object;
  });
  return top;
}

bool UiSystem::isOverControl(const World& world, glm::vec2 screenPoint) const {
  GameObject* hit = raycast(world, screenPoint);
  if (const Selectable* s = pressTarget(hit); s && s->isInteractable()) return true;
  const UiDragHandler* d = asDrag(dragTarget(hit));
  return d && d->acceptsDrag();
}

void UiSystem::pointerPressed(World& world, glm::vec2 screenPoint) {
  if (down_) pointerReleased(world, screenPoint);  // a release the platform never reported
  down_ = true;
  dragging_ = false;
  downPoint_ = screenPoint;
  focusShown_ = false;  // the pointer is in use: the ring waits for the next key
  GameObject* hit = raycast(world, screenPoint);
  Selectable* press = pressTarget(hit);
  Component* drag = dragTarget(hit);
  UiDragHandler* d = asDrag(drag);
  // Kept even when not interactable; whether it may click is decided at release.
  pressed_ = press;
  drag_ = drag;
  downOnControl_ = (press && press->isInteractable()) || (d && d->acceptsDrag());
  if (press) press->pointerDown(toCanvas(*press, screenPoint));
  if (d && d->dragsFromPress() && d->acceptsDrag()) {
    dragging_ = true;
    d->beginDrag(toCanvas(*drag, screenPoint));
  }
}

void UiSystem::pointerMoved(World&, glm::vec2 screenPoint) {
  Component* drag = drag_.get();
  UiDragHandler* d = asDrag(drag);
  if (!down_ || !d) return;
  const glm::vec2 p = toCanvas(*drag, screenPoint);
  if (!dragging_) {
    // Both points are in canvas units: at 2 pixels per unit, a 40 pixel move is exactly 20 units
    // and does not yet start a drag.
    const glm::vec2 from = toCanvas(*drag, downPoint_);
    if (glm::length(p - from) <= dragThreshold || !d->acceptsDrag()) return;
    dragging_ = true;
    // The scroll view takes over: a button pressed inside it no longer clicks.
    if (Selectable* press = pressed_.get(); press && &press->gameObject() != &drag->gameObject()) {
      press->pointerUp();
      pressed_.reset();
    }
    // Starting at the press point and then dragging to p in the same call keeps the distance
    // travelled before the threshold was passed.
    d->beginDrag(from);
  }
  d->drag(p);
}

void UiSystem::pointerReleased(World& world, glm::vec2 screenPoint) {
  if (!down_) return;
  Component* drag = drag_.get();
  if (UiDragHandler* d = asDrag(drag); d && dragging_) d->endDrag(toCanvas(*drag, screenPoint));
  Selectable* press = pressed_.get();
  // Cleared before pointerUp and click run, so they find no press in progress.
  reset();
  if (!press) return;
  press->pointerUp();
  // The tree is tested afresh, so a raycast target now covering the control stops the click.
  if (pressTarget(raycast(world, screenPoint)) == press && press->isInteractable()) press->click();
}

void UiSystem::buildDrawList(World& world, glm::vec2 windowSize, UiDrawList& out) {
  out.clear();
  screenSize_ = windowSize;
  UiBatcher batcher(out);
  batcher.setBounds({0, 0, windowSize.x, windowSize.y});
  const GameObject* focusObject = focusVisible() ? &focus_->gameObject() : nullptr;
  UiRect ring;
  UiTree::walk(world, windowSize, [&](const UiNode& node) {
    // Only noted here and drawn after the walk, so later graphics cannot cover the ring.
    if (node.object == focusObject) ring = node.visibleBounds();
    // Control states first: a control's graphic is on its object or below it.
    for (Selectable* s : node.object->getComponents<Selectable>())
      if (Graphic* g = s->graphic()) g->tint = s->stateColor(node.interactable);
    // Skips this object only: a child whose group ignores its parents may still be visible.
    if (!(node.alpha > 0)) return;
    batcher.setClip(node.clip);
    for (Graphic* g : node.object->getComponents<Graphic>()) {
      if (!g->enabled()) continue;
      glm::vec4 color = g->color * g->tint;
      // Alpha multiplies through: 0.8 in the graphic, 0.5 in the tint and 0.5 in the group give
      // 0.2.
      color.w *= node.alpha;
      if (!(color.w > 0)) continue;
      batcher.startGraphic();
      g->populate(batcher, node.geometry, color);
    }
  });
  if (!ring.empty()) drawFocusRing(batcher, ring, focusRingWidth(windowSize));
  joiner_.join(out);
}

std::vector<UiSystem::ClickPoint> UiSystem::clickPoints(const World& world) const {
  std::vector<ClickPoint> out;
  UiTree::walk(world, screenSize_, [&](const UiNode& node) {
    if (!(node.alpha > 0) || !node.interactable) return;
    for (const Button* b : node.object->getComponents<Button>()) {
      if (!b->isInteractable()) continue;
      // The centre is that of the visible part, so a half-clipped button is still pressed where it
      // shows.
      const UiRect r = node.visibleBounds();
      if (r.empty()) continue;
      out.push_back({b, Canvas::flipY(r.center(), screenSize_)});
    }
  });
  // Covered at its centre (by a pop-up, the fader) means a finger could not press it either.
  std::erase_if(out, [&](const ClickPoint& p) {
    return pressTarget(raycast(world, p.screenPoint)) != p.button;
  });
  return out;
}

std::vector<std::string> UiSystem::clickableButtons(const World& world) const {
  std::vector<std::string> names;
  for (const ClickPoint& p : clickPoints(world)) names.push_back(p.button->name());
  return names;
}

std::optional<glm::vec2> UiSystem::buttonPoint(const World& world, std::string_view name) const {
  const std::vector<ClickPoint> points = clickPoints(world);
  for (auto it = points.rbegin(); it != points.rend(); ++it)
    if (it->button->name() == name) return it->screenPoint;
  return std::nullopt;
}

bool UiSystem::clickButton(World& world, std::string_view name) {
  if (const std::optional<glm::vec2> at = buttonPoint(world, name)) {
    pointerPressed(world, *at);
    pointerReleased(world, *at);
    // True means a point was found and pressed, not that the button's action ran.
    return true;
  }
  log::warn("no visible, interactable button named '{}' to click", name);
  return false;
}

std::vector<UiSystem::TextEntry> UiSystem::visibleTexts(const World& world) const {
  std::vector<TextEntry> out;
  UiTree::walk(world, screenSize_, [&](const UiNode& node) {
    if (!(node.alpha > 0)) return;
    for (const Text* t : node.object->getComponents<Text>()) {
      // The tint may carry the state colour buildDrawList last wrote, so a control's state can
      // hide its text.
      if (!t->enabled() || !(t->color.w * t->tint.w > 0) || t->text().empty()) continue;
      if (node.visibleBounds().empty()) continue;
      out.push_back({node.object->name(), t->text()});
    }
  });
  return out;
}

}  // namespace tw
