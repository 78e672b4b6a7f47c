/*
 * Drives the UI system with presses, moves and releases given in canvas units, and checks what
 * they hit, click, drag or scroll. Controls are built inside world.build on the fixture's 1080 ×
 * 1920 canvas; click and change handlers then write to counters and vectors, which the tests
 * compare with the expected totals. Steps within a test build on the state left by earlier ones,
 * so their order matters. The scroll cases also need frames to pass, because a drag's speed, the
 * page layout and the snapping depend on them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace tw::test {
namespace {

using UiHitTest = UiTestWorld;

TEST_F(UiHitTest, TopMostRaycastTargetWinsAndPassThroughRulesApply) {
  int under = 0, over = 0;
  Button& a = button("Under", {540, 960}, {400, 400}, &under);
  Button& b = button("Over", {540, 960}, {200, 200}, &over);
  // Under spans x 340 to 740 and Over 440 to 640, so the middle lies in both buttons while x 400
  // lies in Under alone.
  const glm::vec2 middle{540, 960}, edge{400, 960};

  EXPECT_EQ(ui->raycast(world, screen(middle)), &b.gameObject());
  EXPECT_EQ(ui->raycast(world, screen(edge)), &a.gameObject());
  EXPECT_EQ(ui->raycast(world, screen({10, 10})), nullptr);

  // A non-interactable control on top still catches the press: nothing falls through.
  b.interactable = false;
  tap(middle);
  EXPECT_EQ(under + over, 0);
  // isOverControl asks whether a usable control is on top. The disabled button makes it false here
  // even though an interactable one lies below the same point.
  EXPECT_FALSE(ui->isOverControl(world, screen(middle)));
  EXPECT_TRUE(ui->isOverControl(world, screen(edge)));

  // A group that does not block lets touches through to what lies beneath.
  world.build([&] { b.gameObject().addComponent<CanvasGroup>().blocksRaycasts = false; });
  tap(middle);
  EXPECT_EQ(under, 1);

  // Nor does a graphic that is no raycast target, or a disabled one.
  b.getComponent<CanvasGroup>()->blocksRaycasts = true;
  // The group blocks again by now, so only the Image's own flags can let the ray past. Each flag
  // is tried alone: raycastTarget is restored before the image is disabled.
  b.getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(ui->raycast(world, screen(middle)), &a.gameObject());
  b.getComponent<Image>()->raycastTarget = true;
  b.getComponent<Image>()->setEnabled(false);
  EXPECT_EQ(ui->raycast(world, screen(middle)), &a.gameObject());
}

TEST_F(UiHitTest, HigherCanvasSortOrderIsOnTopWhateverTheCreationOrder) {
  int top = 0, bottom = 0;
  button("Top", {540, 960}, {300, 300}, &top);
  Canvas* below = nullptr;
  // This canvas is created last but gets the lower order, -3, so creation order and sort order
  // disagree and only the sort order can make "Top" win.
  world.build([&] { below = &UiFactory::canvas(world, "Below", -3); });
  button("Bottom", {540, 960}, {300, 300}, &bottom, &below->transform());
  tap({540, 960});
  EXPECT_EQ(top, 1);
  EXPECT_EQ(bottom, 0);
}

TEST_F(UiHitTest, ClipOfAMaskHidesChildrenFromTouches) {
  int clicks = 0;
  Image& view = image("View", {540, 960}, {200, 200});
  world.build([&] { view.gameObject().addComponent<RectMask>(); });
  // Centred on the view's right edge: half of it lies outside.
  button("Half", {200, 100}, {200, 200}, &clicks, &view.transform());
  // The view spans x 440 to 640 and its child 540 to 740. A tap at 720 is inside the child but
  // outside the mask; 600 is inside both.
  tap({720, 960});
  EXPECT_EQ(clicks, 0);
  tap({600, 960});
  EXPECT_EQ(clicks, 1);
}

using UiButtonTest = UiTestWorld;

TEST_F(UiButtonTest, ClickNeedsDownAndUpOnTheSameInteractableButton) {
  int a = 0, b = 0;
  Button& first = button("A", {300, 960}, {200, 100}, &a);
  button("B", {700, 960}, {200, 100}, &b);
  struct Step {
    const char* what;
    glm::vec2 down, up;
    // Running totals, as the counters are not reset between steps: A stays at 1 after the first
    // row although the following rows add no click.
    int wantA, wantB;
  };
  const Step steps[] = {
      {"down and up on A", {300, 960}, {310, 970}, 1, 0},
      {"down on A, up on B", {300, 960}, {700, 960}, 1, 0},
      {"down on B, up on A", {700, 960}, {300, 960}, 1, 0},
      {"down outside, up on A", {40, 40}, {300, 960}, 1, 0},
      {"down on A, up outside", {300, 960}, {40, 40}, 1, 0},
      {"down and up on B", {700, 960}, {700, 960}, 1, 1},
  };
  for (const Step& s : steps) {
    press(s.down);
    move(s.up);
    release(s.up);
    EXPECT_EQ(a, s.wantA) << s.what;
    EXPECT_EQ(b, s.wantB) << s.what;
  }
  // Made non-interactable while held: the release does not click.
  press({300, 960});
  EXPECT_TRUE(first.isPressed());
  EXPECT_TRUE(ui->controlSelected());
  // The flag counts at the release too, not just at the press. The click is dropped, but the
  // pressed state and the selection must still be cleared.
  first.interactable = false;
  release({300, 960});
  EXPECT_EQ(a, 1);
  EXPECT_FALSE(first.isPressed());
  EXPECT_FALSE(ui->controlSelected());
}

TEST_F(UiButtonTest, HandlersTellButtonsApartByNameAndGroupsCanSwitchThemOff) {
  std::vector<std::string> pressed;
  // One handler serves both buttons and tells them apart by the Button it is handed.
  auto handler = [&](Button& b) { pressed.push_back(b.name()); };
  Button& retry = button("Retry", {300, 960}, {200, 100}, nullptr);
  Button& home = button("Home", {700, 960}, {200, 100}, nullptr);
  retry.addClickHandler(handler);
  home.addClickHandler(handler);
  tap({300, 960});
  tap({700, 960});
  EXPECT_EQ(pressed, (std::vector<std::string>{"Retry", "Home"}));

  // The group sits on the canvas object, an ancestor of both buttons, and so switches them off
  // without touching their own flags.
  world.build([&] { canvas->gameObject().addComponent<CanvasGroup>().interactable = false; });
  tap({300, 960});
  EXPECT_EQ(pressed.size(), 2u);
  EXPECT_FALSE(ui->isOverControl(world, screen({300, 960})));
}

TEST_F(UiButtonTest, ToggleFlipsOnClickAndShowsItsCheckmarkOnlyWhenOn) {
  Toggle* t = nullptr;
  world.build([&] {
    t = &UiFactory::toggle(world, "Music", canvas->transform(), "Music");
    place(*t, {540, 960}, {400, 80});
  });
  int changes = 0;
  t->onValueChanged.push_back([&](Toggle&) { ++changes; });
  ASSERT_TRUE(t->isOn());
  tap({360, 960});  // the box at the toggle's left end
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(t->checkmark->enabled());
  EXPECT_EQ(changes, 1);
  // Setting the value it already has must not notify, so the count stays at 1.
  t->setIsOn(false);
  EXPECT_EQ(changes, 1);
}

// Adds a slider whose change handler records each notified value in seen, so tests can check both
// the values and how many notifications came.
class UiSliderTest : public UiTestWorld {
 protected:
  UiSliderTest() {
    world.build([&] {
      slider = &UiFactory::slider(world, "Music", canvas->transform());
      place(*slider, {540, 960}, {600, 40});  // track from x 240 to 840
    });
    slider->onValueChanged.push_back([&](Slider& s) { seen.push_back(s.value()); });
  }
  Slider* slider = nullptr;
  std::vector<float> seen;
};

TEST_F(UiSliderTest, PressJumpsAndDragFollowsClampedToTheTrack) {
  // The value is the pointer's share of the track: (390 - 240) / 600 = 0.25, and later (690 - 240)
  // / 600 = 0.75.
  press({390, 960});
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  move({690, 960});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  // y 900 is outside the slider's band of 940 to 980. Once pressed, the slider keeps following the
  // pointer wherever it goes, and x is clamped to the track's ends.
  move({5000, 900});
  EXPECT_EQ(slider->value(), 1.0f);
  move({-100, 960});
  // Releasing where the last move ended changes nothing, so seen gets no fifth entry.
  release({-100, 960});
  EXPECT_EQ(slider->value(), 0.0f);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 1.0f, 0.0f}));
  // The fill follows the value through its anchors.
  slider->setValue(0.4f);
  // 0.4 of the 600-unit track is 240 wide, which puts the handle's centre at 240 + 240 = 480.
  EXPECT_NEAR(slider->fillRect->canvasRect().width, 240, 1e-3f);
  EXPECT_NEAR(slider->handleRect->canvasRect().center().x, 480, 1e-3f);
}

TEST_F(UiSliderTest, ValuesAreClampedRoundedAndOnlyChangesNotify) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  struct Case {
    float set, want;
  };
  // NaN needs a case of its own: every ordered comparison with it is false, so a clamp made of
  // comparisons alone would let it through. Neighbouring cases end on different values, so each
  // call notifies.
  for (const Case c : {Case{3.4f, 3}, {3.6f, 4}, {-5, 0}, {99, 10}, {NAN, 0}}) {
    slider->setValue(c.set);
    EXPECT_EQ(slider->value(), c.want) << c.set;
  }
  EXPECT_EQ(seen, (std::vector<float>{3, 4, 0, 10, 0}));
  seen.clear();
  slider->setValue(0);
  EXPECT_TRUE(seen.empty());
  // A range that shrinks under the value still reads inside it.
  slider->setValueWithoutNotify(8);
  slider->maxValue = 5;
  EXPECT_EQ(slider->value(), 5);
}

TEST_F(UiSliderTest, NonInteractableSliderIgnoresThePointer) {
  slider->interactable = false;
  // The flag stops the pointer only; code can still set the value. seen is cleared afterwards so
  // that this call does not count.
  slider->setValue(0.5f);
  seen.clear();
  press({300, 960});
  move({800, 960});
  release({800, 960});
  EXPECT_EQ(slider->value(), 0.5f);
  EXPECT_TRUE(seen.empty());
}

// Adds a paged scroll view and records which pages' buttons were clicked and which page changes
// were reported.
class UiScrollTest : public UiTestWorld {
 protected:
  // An 800-unit carousel of three pages, each with a button.
  UiScrollTest() {
    world.build([&] {
      scroll = &UiFactory::scrollView(world, "Ships", canvas->transform());
      place(*scroll, {540, 960}, {800, 600});
      for (int k = 0; k < 3; ++k) {
        Button& b = UiFactory::button(world, "Ship " + std::to_string(k),
                                      scroll->contentRect()->transform());
        b.getComponent<RectTransform>()->sizeDelta = {800, 600};
        // k is captured by value, since the loop variable is gone by the time the handler runs.
        b.addClickHandler([this, k](Button&) { clicked.push_back(k); });
      }
    });
    scroll->onPageChanged.push_back([&](ScrollRect& s) { pages.push_back(s.currentPage()); });
    // Lets the scroll view lay out its pages before a test reads their positions.
    frames(1);
  }
  // A horizontal drag from x0 to x1 taking the given time, then release.
  void swipe(float x0, float x1, float seconds) {
    const int steps = 5;
    press({x0, 960});
    for (int i = 1; i <= steps; ++i) {
      // Time passes before each move, which gives the drag a speed: 700 to 500 in 0.1 seconds is
      // five moves of 40 units, 0.02 seconds apart, or 2000 units a second.
      frames(1, seconds / steps);
      move({x0 + (x1 - x0) * static_cast<float>(i) / steps, 960});
    }
    release({x1, 960});
  }
  void settle() { frames(120); }

  ScrollRect* scroll = nullptr;
  std::vector<int> clicked;
  std::vector<int> pages;
};

TEST_F(UiScrollTest, PagesSitSideBySideAndTheStartingPageShows) {
  EXPECT_EQ(scroll->pageCount(), 3);
  EXPECT_EQ(scroll->pageSize(), 800);
  EXPECT_EQ(scroll->currentPage(), 0);
  // pagePosition is where the content must stand to show page k: 800, 0 and -800 for the three
  // pages.
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(scroll->pagePosition(k).x, 800.0f - 800.0f * static_cast<float>(k), 1e-3f);
  // Page 0 fills the view.
  const UiRect page0 = scroll->contentRect()
                           ->transform()
                           .child(0)
                           ->gameObject()
                           .getComponent<RectTransform>()
                           ->canvasRect();
  EXPECT_NEAR(page0.x, 140, 1e-3f);
}

TEST_F(UiScrollTest, SwipesTurnOnePageSlowDragsSnapToTheNearest) {
  struct Case {
    const char* what;
    float from, to, seconds;
    int page;
  };
  // Each row starts from the page the row before it left, so the order matters. Half a page is 400
  // units: the slow drag of 300 stays and the one of 500 turns.
  const Case cases[] = {
      {"fast swipe left: next page", 700, 500, 0.1f, 1},
      {"fast swipe right: back", 400, 600, 0.1f, 0},
      {"fast but too short: stays", 600, 520, 0.1f, 0},
      {"slow drag under half a page: stays", 800, 500, 1.0f, 0},
      {"slow drag past half a page: next", 900, 400, 1.0f, 1},
      {"fast swipe longer than a page: nearest", 930, 80, 0.1f, 2},
      {"fast swipe past the last page: clamped", 700, 500, 0.1f, 2},
  };
  for (const Case& c : cases) {
    swipe(c.from, c.to, c.seconds);
    settle();
    EXPECT_EQ(scroll->currentPage(), c.page) << c.what;
    EXPECT_FALSE(scroll->isSnapping()) << c.what;
    EXPECT_NEAR(scroll->contentRect()->anchoredPosition.x, scroll->pagePosition(c.page).x, 1e-3f)
        << c.what;
  }
  // Rows that end on the page they began with report nothing, so seven swipes give four entries.
  EXPECT_EQ(pages, (std::vector<int>{1, 0, 1, 2}));
  EXPECT_TRUE(clicked.empty()) << "a drag never clicks the page's button";
}

TEST_F(UiScrollTest, TapOnAPageClicksAndNextPreviousClamp) {
  tap({540, 960});
  EXPECT_EQ(clicked, (std::vector<int>{0}));
  scroll->previousPage();
  EXPECT_EQ(scroll->currentPage(), 0);
  scroll->nextPage();
  scroll->nextPage();
  scroll->nextPage();
  // currentPage gives the target at once, while the content may still be sliding. The tap has to
  // wait for settle, or page 2 might not be under the pointer.
  EXPECT_EQ(scroll->currentPage(), 2);
  settle();
  tap({540, 960});
  EXPECT_EQ(clicked, (std::vector<int>{0, 2}));
}

TEST_F(UiScrollTest, PagesAreLaidOutAgainWhenThePageCountChanges) {
  RectTransform* added = nullptr;
  world.build([&] {
    added = &UiFactory::rect(world, "Ship 3", scroll->contentRect()->transform());
    added->sizeDelta = {800, 600};
  });
  frames(1);
  scroll->setPage(3);
  EXPECT_EQ(scroll->currentPage(), 3);
  // With four pages the first sits at 1200 and each further one 800 lower, so page 3 is at 1200 -
  // 2400 = -1200. No frame runs after setPage, so it moves the content at once.
  EXPECT_NEAR(scroll->contentRect()->anchoredPosition.x, -1200, 1e-3f);
  EXPECT_NEAR(added->canvasRect().x, 140, 1e-3f) << "the new last page fills the view";
}

}  // namespace
}  // namespace tw::test
