// The keyboard and pad side of the UI system: shortcuts, the focus and its movement.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/KeySwipePlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace tw {
namespace {

constexpr size_t kHistory = 16;
// Controls whose centres lie within this many window pixels of each other, top to bottom,
// read as one row.
constexpr float kRowPixels = 24;

const FocusScope* scopeOf(const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (const FocusScope* s = t->gameObject().getComponent<FocusScope>(); s && s->enabled())
      return s;
  return nullptr;
}

// The arrows and A/D/W/S, in window pixels (y down). Space presses rather than moves here.
glm::vec2 directionOf(Key key) {
  if (key == Key::Space) return {0, 0};
  const glm::vec2 d = KeySwipePlayer::direction(key);
  return {d.x, -d.y};
}

}  // namespace

float UiSystem::focusRingWidth(glm::vec2 windowSize) {
  return std::max(3.0f, std::round(std::min(windowSize.x, windowSize.y) * 0.007f));
}

std::vector<UiSystem::Reachable> UiSystem::reachable(const World& world) const {
  std::vector<Reachable> out;
  // What a touch could land on, in drawing order: one walk serves every control's check
  // (this runs each frame while keys move the focus).
  std::vector<UiNode> targets;
  UiTree::walk(world, screenSize_, [&](const UiNode& node) {
    if (node.takesRaycasts()) targets.push_back(node);
    if (!(node.alpha > 0) || !node.interactable) return;
    for (Selectable* s : node.object->getComponents<Selectable>()) {
      if (!s->isInteractable()) continue;
      const UiRect r = node.visibleBounds();
      if (!r.empty()) out.push_back({s, r});
    }
  });
  // Covered at its centre (a pop-up, the fader) means a finger could not press it either: the
  // top-most target there, as raycast finds it, must lead to the control.
  std::erase_if(out, [&](const Reachable& c) {
    const glm::vec2 window = c.bounds.center();
    const glm::vec2 screen = Canvas::flipY(window, screenSize_);
    const auto top = std::find_if(targets.rbegin(), targets.rend(),
                                  [&](const UiNode& n) { return n.covers(screen, window); });
    return pressTarget(top == targets.rend() ? nullptr : top->object) != c.control;
  });
  return out;
}

std::vector<UiSystem::FocusEntry> UiSystem::focusCandidates(const World& world) const {
  std::vector<Reachable> all = reachable(world);
  std::erase_if(all, [](const Reachable& c) { return !c.control->focusable; });
  if (all.empty()) return {};
  // The scope drawn last is the one on top.
  const FocusScope* scope = scopeOf(all.back().control->gameObject());
  if (scope && !scope->navigable) return {};
  std::erase_if(all, [&](const Reachable& c) { return scopeOf(c.control->gameObject()) != scope; });
  std::stable_sort(all.begin(), all.end(), [](const Reachable& a, const Reachable& b) {
    const float ra = std::floor(a.bounds.center().y / kRowPixels);
    const float rb = std::floor(b.bounds.center().y / kRowPixels);
    if (ra != rb) return ra < rb;
    return a.bounds.center().x < b.bounds.center().x;
  });
  std::vector<FocusEntry> out;
  out.reserve(all.size());
  std::vector<bool> taken(all.size(), false);
  if (scope) {
    for (const std::string& name : scope->order) {
      for (size_t i = 0; i < all.size(); ++i) {
        if (taken[i] || all[i].control->name() != name) continue;
        taken[i] = true;
        out.push_back({all[i].control, all[i].bounds});
        break;
      }
    }
  }
  for (size_t i = 0; i < all.size(); ++i)
    if (!taken[i]) out.push_back({all[i].control, all[i].bounds});
  return out;
}

void UiSystem::setFocus(Selectable* control) {
  Selectable* before = focus_.get();
  if (before == control) return;
  std::erase_if(focusHistory_, [&](const Ref<Selectable>& r) {
    return !r.get() || r.get() == before || r.get() == control;
  });
  if (before) {
    focusHistory_.emplace_back(before);
    if (focusHistory_.size() > kHistory) focusHistory_.erase(focusHistory_.begin());
  }
  focus_ = control ? Ref<Selectable>(control) : Ref<Selectable>();
}

void UiSystem::validateFocus(const World& world) {
  const std::vector<FocusEntry> c = focusCandidates(world);
  auto has = [&](const Selectable* s) {
    return s &&
           std::any_of(c.begin(), c.end(), [&](const FocusEntry& e) { return e.control == s; });
  };
  if (has(focus_.get())) return;
  Selectable* next = c.empty() ? nullptr : c.front().control;
  for (auto it = focusHistory_.rbegin(); it != focusHistory_.rend(); ++it) {
    if (Selectable* s = it->get(); has(s)) {
      next = s;
      break;
    }
  }
  setFocus(next);
}

void UiSystem::moveFocus(World& world, Key key) {
  const std::vector<FocusEntry> c = focusCandidates(world);
  if (c.empty()) return;
  const glm::vec2 d = directionOf(key);
  const auto at = std::find_if(c.begin(), c.end(),
                               [&](const FocusEntry& e) { return e.control == focus_.get(); });
  if (at == c.end()) {
    setFocus(c.front().control);
    return;
  }
  if (auto* slider = dynamic_cast<Slider*>(at->control); slider && d.x != 0) {
    const float span = slider->maxValue - slider->minValue;
    const float step = slider->wholeNumbers ? 1.0f : span / 10;
    slider->setValue(slider->value() +
                     (slider->direction == Slider::Direction::RightToLeft ? -d.x : d.x) * step);
    return;
  }
  // The nearest control that way, preferring those inside a 45-degree cone; off to the side
  // counts double, so a control straight below beats a nearer one down and across.
  const glm::vec2 from = at->bounds.center();
  const FocusEntry* best = nullptr;
  bool bestInCone = false;
  float bestScore = 0;
  for (const FocusEntry& e : c) {
    if (e.control == at->control) continue;
    const glm::vec2 v = e.bounds.center() - from;
    const float along = glm::dot(v, d);
    if (along < 1) continue;
    const float across = std::abs(d.x != 0 ? v.y : v.x);
    const bool inCone = across <= along;
    const float score = along + 2 * across;
    if (!best || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
      best = &e;
      bestInCone = inCone;
      bestScore = score;
    }
  }
  if (!best) {
    // Past the edge of the screen: on round to the other end of the order.
    const auto i = static_cast<long>(at - c.begin());
    const long n = static_cast<long>(c.size());
    const long next = (d.x > 0 || d.y > 0) ? (i + 1) % n : (i + n - 1) % n;
    best = &c[static_cast<size_t>(next)];
  }
  setFocus(best->control);
}

bool UiSystem::clickShortcut(World& world, Key key) {
  const std::vector<Reachable> r = reachable(world);
  for (auto it = r.rbegin(); it != r.rend(); ++it) {
    if (it->control->shortcut != key) continue;
    it->control->click();
    return true;
  }
  return false;
}

void UiSystem::handleKeys(World& world, const UiKeySample& keys) {
  navigating_ = keys.navigate;
  for (const Key key : keys.pressed) {
    if (key == Key::Unknown || clickShortcut(world, key)) continue;
    if (!navigating_) continue;
    const bool submit = key == Key::Enter || key == Key::Space;
    const bool move = directionOf(key) != glm::vec2(0);
    if (!submit && !move) continue;
    validateFocus(world);
    if (!focus_.get()) continue;
    if (!focusShown_) {
      // The ring comes back first, so a player who reached for the keys sees where they are.
      focusShown_ = true;
      continue;
    }
    if (move) {
      moveFocus(world, key);
    } else if (Selectable* s = focus_.get(); s->isInteractable()) {
      s->click();
    }
  }
  if (navigating_) validateFocus(world);
}

}  // namespace tw
