/*
 * Moves a content rectangle inside a view, either page by page or freely. The drag calls write the
 * content's anchoredPosition directly and sample a velocity; on release, paging hands over to a
 * snap that update eases towards lerpTo_, while free scrolling coasts on velocity_ until it fades
 * or meets a bound. lerp_, dragging_ and velocity_ decide who moves the content, so each entry
 * point resets the ones it overrides. currentPage_ changes as soon as a snap begins, not when it
 * arrives.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace tw {

RectTransform* ScrollRect::contentRect() const {
  if (RectTransform* c = content.get()) return c;
  Transform* first = transform().child(0);
  return first ? first->gameObject().getComponent<RectTransform>() : nullptr;
}

int ScrollRect::pageCount() const {
  const RectTransform* c = contentRect();
  return c ? static_cast<int>(c->transform().childCount()) : 0;
}

float ScrollRect::pageSize() const {
  const UiRect view = RectTransform::geometryOf(transform()).rect;
  // Rounding also keeps update from laying the pages out again for a change of size too small to
  // alter the whole number.
  return std::round(axis() == 0 ? view.width : view.height);
}

glm::vec2 ScrollRect::pagePosition(int page) const {
  const RectTransform* c = contentRect();
  glm::vec2 p = c ? c->anchoredPosition : glm::vec2(0);
  const float w = pageSize();
  const auto n = static_cast<float>(pageCount());
  // Pages are centred as a row around the content's middle. With three pages of 400, page 0 gives
  // 0 - 600 + 200 = -400 and page 2 gives 400, so horizontally the content goes to 400 and -400.
  // The other axis keeps the content's present value.
  const float placed = static_cast<float>(page) * w - w * n / 2 + w / 2;
  // Pages run rightwards, or downwards when paging vertically.
  p[axis()] = axis() == 0 ? -placed : placed;
  return p;
}

int ScrollRect::nearestPage() const {
  const RectTransform* c = contentRect();
  if (!c) return 0;
  int best = 0;
  float bestDistance = INFINITY;
  for (int k = 0; k < pageCount(); ++k) {
    const float d = std::abs(pagePosition(k)[axis()] - c->anchoredPosition[axis()]);
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
    }
  }
  return best;
}

void ScrollRect::changePage(int page) {
  // Snapping back to the same page fires nothing. Callers set up the movement first, so a handler
  // sees the new state and may itself ask for another page.
  if (page == currentPage_) return;
  currentPage_ = page;
  fire(onPageChanged);
}

void ScrollRect::setPage(int page) {
  RectTransform* c = contentRect();
  if (!c || pageCount() == 0) return;
  page = std::clamp(page, 0, pageCount() - 1);
  c->anchoredPosition = pagePosition(page);
  lerp_ = false;
  velocity_ = 0;
  changePage(page);
}

void ScrollRect::lerpToPage(int page) {
  if (!contentRect() || pageCount() == 0) return;
  page = std::clamp(page, 0, pageCount() - 1);
  lerpTo_ = pagePosition(page);
  lerp_ = true;
  velocity_ = 0;
  changePage(page);
}

void ScrollRect::stopMovement() {
  lerp_ = false;
  velocity_ = 0;
}

void ScrollRect::layoutPages() {
  RectTransform* c = contentRect();
  if (!c) return;
  const int a = axis();
  const float w = pageSize();
  const int n = pageCount();
  // pagePosition assumes that anchoredPosition is the content's centre measured from the view's
  // centre; these middle anchors and pivot make it so.
  c->anchorMin[a] = c->anchorMax[a] = c->pivot[a] = 0.5f;
  c->sizeDelta[a] = w * static_cast<float>(n);
  for (int k = 0; k < n; ++k) {
    auto* page =
        c->transform().child(static_cast<size_t>(k))->gameObject().getComponent<RectTransform>();
    if (!page) continue;
    page->anchorMin[a] = page->anchorMax[a] = 0.5f;
    // A page lies opposite to the content position that centres it: the first of three pages of
    // 400 sits at -400, and the content moves to 400 to show it.
    page->anchoredPosition[a] = -pagePosition(k)[a];
  }
  // Recorded before the early return, so an empty content is not laid out again on every update.
  laidOutCount_ = n;
  laidOutSize_ = w;
  if (n == 0) return;
  currentPage_ = std::clamp(currentPage_, 0, n - 1);
  // A running snap gets a new target and a drag is left alone; otherwise the content jumps to the
  // current page's new place.
  if (lerp_)
    lerpTo_ = pagePosition(currentPage_);
  else if (!dragging_)
    c->anchoredPosition = pagePosition(currentPage_);
}

void ScrollRect::start() {
  if (paging && horizontal == vertical && !warned_) {
    warned_ = true;
    log::warn("scroll view '{}' scrolls in both directions or neither; it pages horizontally",
              gameObject().name());
  }
  if (!paging) return;
  // Assigned directly and then clamped by layoutPages, so setPage finds the page unchanged and the
  // start fires no onPageChanged.
  currentPage_ = startingPage;
  layoutPages();
  setPage(startingPage);
}

void ScrollRect::update() {
  RectTransform* c = contentRect();
  if (!c) return;
  const float dt = world().time().unscaledDeltaTime;
  if (paging && (pageCount() != laidOutCount_ || pageSize() != laidOutSize_)) layoutPages();
  if (lerp_) {
    // At rate 10 a frame of 0.016 s covers 16% of the remaining way. The cap matters for long
    // frames: 0.2 s would give a factor of 2 and overshoot the target.
    c->anchoredPosition += (lerpTo_ - c->anchoredPosition) * std::min(decelerationRate * dt, 1.0f);
    const glm::vec2 left = lerpTo_ - c->anchoredPosition;
    // Compares squared lengths: closer than half a unit counts as arrived.
    if (left.x * left.x + left.y * left.y < 0.25f) {
      c->anchoredPosition = lerpTo_;
      lerp_ = false;
    }
  } else if (!paging && !dragging_ && velocity_ != 0) {
    c->anchoredPosition[axis()] += velocity_ * dt;
    // Raising to dt makes the decay independent of the frame rate: with 0.135, half a second
    // leaves about 0.37 of the speed, however many frames it took.
    velocity_ *= std::pow(std::clamp(inertia, 0.0f, 1.0f), dt);
    if (std::abs(velocity_) < 1) velocity_ = 0;
    clampFree();
  }
}

bool ScrollRect::acceptsDrag() const {
  return isActiveAndEnabled() && contentRect() && CanvasGroup::allowInteraction(transform());
}

double ScrollRect::now() const {
  return world().time().unscaledTime;
}

float ScrollRect::unitsPerCanvasUnit() const {
  // The content moves in its parent's units; a scaled parent moves it less per canvas unit.
  const RectTransform* c = contentRect();
  const Transform* parent = c ? c->transform().parent() : nullptr;
  if (!parent) return 1;
  const UiGeometry g = RectTransform::geometryOf(*parent);
  // If the content's parent is shown at half size the ratio is 0.5, so the content must move 2 of
  // its units per canvas unit. A parent scaled to nothing falls back to 1 instead of dividing by
  // zero.
  const float ratio = g.pixelsPerUnit() / g.canvasScale;
  return ratio > 0 ? 1 / ratio : 1;
}

void ScrollRect::beginDrag(glm::vec2 canvasPoint) {
  RectTransform* c = contentRect();
  if (!c || !acceptsDrag()) return;
  dragging_ = true;
  lerp_ = false;
  velocity_ = 0;
  dragStartTime_ = lastDragTime_ = now();
  dragStartContent_ = c->anchoredPosition;
  dragStartPointer_ = canvasPoint;
  lastPointer_ = canvasPoint[axis()];
  fire(onBeginDrag);
}

void ScrollRect::drag(glm::vec2 canvasPoint) {
  RectTransform* c = contentRect();
  if (!c || !dragging_) return;
  const int a = axis();
  // Measured from the start of the drag rather than from the last event, so neither rounding nor
  // clamping adds up over a long drag.
  c->anchoredPosition[a] =
      dragStartContent_[a] + (canvasPoint[a] - dragStartPointer_[a]) * unitsPerCanvasUnit();
  // Several events can share one clock reading. Those are skipped to avoid dividing by zero, and
  // lastPointer_ stays put so that the next sample covers the whole distance.
  if (const double t = now(); t > lastDragTime_) {
    velocity_ = static_cast<float>((canvasPoint[a] - lastPointer_) * unitsPerCanvasUnit() /
                                   (t - lastDragTime_));
    lastDragTime_ = t;
    lastPointer_ = canvasPoint[a];
  }
  if (!paging) clampFree();
  fire(onDrag);
}

void ScrollRect::endDrag(glm::vec2 canvasPoint) {
  RectTransform* c = contentRect();
  if (!c || !dragging_) return;
  // Must run while dragging_ is still set, since drag returns at once without it. It also means a
  // last onDrag comes before onEndDrag.
  drag(canvasPoint);
  dragging_ = false;
  if (paging) {
    velocity_ = 0;
    const int a = axis();
    const float moved = c->anchoredPosition[a] - dragStartContent_[a];
    const float d = a == 0 ? -moved : moved;  // positive: towards the next page
    // With the default thresholds and a view of 400, 150 units in 0.2 s turns a page, while the
    // same distance in 0.5 s settles on the nearest. On the last page a forward swipe is clamped
    // and merely snaps back.
    const bool fast = now() - dragStartTime_ < fastSwipeThresholdTime &&
                      std::abs(d) > fastSwipeThresholdDistance && std::abs(d) < pageSize();
    if (fast && d > 0)
      nextPage();
    else if (fast)
      previousPage();
    else
      lerpToPage(nearestPage());
  }
  fire(onEndDrag);
}

void ScrollRect::clampFree() {
  RectTransform* c = contentRect();
  if (!c) return;
  const int a = axis();
  const UiRect content = c->canvasRect();
  const UiRect v = RectTransform::geometryOf(transform()).canvasBounds();
  const float lo = a == 0 ? content.x : content.y, len = a == 0 ? content.width : content.height;
  const float vlo = a == 0 ? v.x : v.y, vlen = a == 0 ? v.width : v.height;
  float shift = 0;
  // Content that fits is pinned to the left or, as y runs upwards, to the top. Longer content is
  // moved only when a gap shows at one end, and just far enough to close it.
  if (len <= vlen)
    shift = a == 0 ? vlo - lo : (vlo + vlen) - (lo + len);  // short content sits at the start
  else if (lo > vlo)
    shift = vlo - lo;
  else if (lo + len < vlo + vlen)
    shift = vlo + vlen - (lo + len);
  if (shift == 0) return;
  c->anchoredPosition[a] += shift * unitsPerCanvasUnit();
  // Meeting a bound ends the coasting. As drag calls this after sampling, letting go against a
  // bound does not start any.
  velocity_ = 0;
}

void ScrollRect::fire(const std::vector<std::function<void(ScrollRect&)>>& handlers) {
  // Iterating a copy lets a handler add or remove handlers safely.
  const auto copy = handlers;
  for (const auto& h : copy)
    if (h) h(*this);
}

}  // namespace tw
