#pragma once
// A scroll view: its own rectangle is the view (give it a RectMask to clip), `content` holds
// what scrolls. With paging on (the default) every child of the content is one page the size
// of the view, laid side by side; a drag moves the content with the pointer and, on release,
// a fast swipe (shorter than fastSwipeThresholdTime, longer than fastSwipeThresholdDistance,
// shorter than a page) turns exactly one page, anything else settles on the nearest page.
// Without paging the content scrolls freely within its bounds and coasts after a flick.
// Motion runs on unscaled time, so it works while the game is paused.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDragHandler.h"

namespace tw {

class ScrollRect : public Behaviour<ScrollRect>, public UiDragHandler {
 public:
  Ref<RectTransform> content;  // null: the first child
  bool horizontal = true;
  bool vertical = false;
  bool paging = true;
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;     // seconds
  float fastSwipeThresholdDistance = 100;  // canvas units
  float decelerationRate = 10;             // paging: the snap's ease, per second
  float inertia = 0.135f;  // free scrolling: share of a flick's speed left after a second
  std::vector<std::function<void(ScrollRect&)>> onPageChanged;
  std::vector<std::function<void(ScrollRect&)>> onBeginDrag;
  std::vector<std::function<void(ScrollRect&)>> onDrag;
  std::vector<std::function<void(ScrollRect&)>> onEndDrag;

  RectTransform* contentRect() const;
  // 0 pages horizontally; 1 only when it scrolls vertically alone.
  int axis() const { return vertical && !horizontal ? 1 : 0; }
  int pageCount() const;
  // The view's length along the paging axis, in whole canvas units.
  float pageSize() const;
  int currentPage() const { return currentPage_; }
  // The content position that centres a page.
  glm::vec2 pagePosition(int page) const;
  // The page whose position is nearest the content's (the lower one on a tie).
  int nearestPage() const;
  // At once / with the snap movement. Out-of-range pages are clamped.
  void setPage(int page);
  void lerpToPage(int page);
  void nextPage() { lerpToPage(currentPage_ + 1); }
  void previousPage() { lerpToPage(currentPage_ - 1); }
  bool isSnapping() const { return lerp_; }
  bool isDragging() const { return dragging_; }
  void stopMovement();
  // Places the pages again; runs by itself when their number or the view's size changes.
  void layoutPages();

  void start() override;
  void update() override;

  bool dragsFromPress() const override { return false; }
  bool acceptsDrag() const override;
  void beginDrag(glm::vec2 canvasPoint) override;
  void drag(glm::vec2 canvasPoint) override;
  void endDrag(glm::vec2 canvasPoint) override;

 private:
  void changePage(int page);
  void clampFree();
  float unitsPerCanvasUnit() const;
  double now() const;
  void fire(const std::vector<std::function<void(ScrollRect&)>>& handlers);

  int currentPage_ = 0;
  bool lerp_ = false;
  glm::vec2 lerpTo_{0};
  bool dragging_ = false;
  double dragStartTime_ = 0;
  double lastDragTime_ = 0;
  glm::vec2 dragStartContent_{0};
  glm::vec2 dragStartPointer_{0};
  float lastPointer_ = 0;
  float velocity_ = 0;
  int laidOutCount_ = -1;
  float laidOutSize_ = -1;
  bool warned_ = false;
};

}  // namespace tw
