/*
 * Checks how rectangles are resolved from anchors, pivots and transforms into canvas, screen and
 * window coordinates, and in what order the UI tree is walked. Canvas and screen y grow upwards
 * while window y grows downwards, and the canvas scale turns units into pixels. The tests change a
 * rectangle, the canvas or the window and read the result back at once, without running frames.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/UiTree.h"

namespace tw::test {
namespace {

void expectRect(const UiRect& r, UiRect want) {
  EXPECT_NEAR(r.x, want.x, 1e-3f);
  EXPECT_NEAR(r.y, want.y, 1e-3f);
  EXPECT_NEAR(r.width, want.width, 1e-3f);
  EXPECT_NEAR(r.height, want.height, 1e-3f);
}

class UiLayoutTest : public UiTestWorld {
 protected:
  // Falls back to the canvas as parent. The object is created inside world.build, and the world
  // keeps ownership of it.
  RectTransform& rect(const char* name, Transform* parent = nullptr) {
    RectTransform* r = nullptr;
    world.build([&] { r = &UiFactory::rect(world, name, parent ? *parent : canvas->transform()); });
    return *r;
  }
};

TEST_F(UiLayoutTest, CanvasScaleFitsTheReferenceAndMatchBlendsLogarithmically) {
  struct Case {
    glm::vec2 window;
    Canvas::ScaleMode mode;
    float scale;
    glm::vec2 size;
  };
  // Fit takes the smaller ratio: 540 / 1080 = 0.5 beats 1200 / 1920 = 0.625, and the spare height
  // becomes 1200 / 0.5 = 2400 units. In the match case the ratios are 1 and 0.5, and blending
  // their logarithms evenly gives the square root of 0.5, about 0.707, where a plain average would
  // give 0.75.
  const Case cases[] = {
      {{1080, 1920}, Canvas::ScaleMode::Fit, 1, {1080, 1920}},
      {{540, 960}, Canvas::ScaleMode::Fit, 0.5f, {1080, 1920}},
      {{540, 1200}, Canvas::ScaleMode::Fit, 0.5f, {1080, 2400}},  // a taller phone: more height
      {{1920, 1080}, Canvas::ScaleMode::Fit, 0.5625f, {3413.33f, 1920}},
      {{1080, 960}, Canvas::ScaleMode::MatchWidthOrHeight, 0.70711f, {1527.35f, 1357.65f}},
      {{0, 0}, Canvas::ScaleMode::Fit, 1, {0, 0}},  // a minimised window never divides by zero
  };
  for (const Case& c : cases) {
    canvas->scaleMode = c.mode;
    canvas->setWindowSize(c.window);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.window.x << "x" << c.window.y;
    EXPECT_NEAR(canvas->size().x, c.size.x, 0.05f);
    EXPECT_NEAR(canvas->size().y, c.size.y, 0.05f);
  }
}

TEST_F(UiLayoutTest, AnchorsAndPivotPlaceTheRectAtBothWindowSizes) {
  RectTransform& corner = rect("corner");  // top-right badge, 20 in from the right, 30 down
  // The arguments are the two anchors, the pivot, the offset and the size. With the pivot in the
  // top right corner, the right edge is 1080 - 20 = 1060 and the top 1920 - 30 = 1890, which gives
  // x 860 and y 1790.
  corner.set({1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100});
  RectTransform& bar = rect("bar");  // full-width strip along the bottom, 40 high, 10 margins
  // Between spread anchors the size is added to the anchored span, so -20 means 1080 - 20 = 1060
  // wide.
  bar.set({0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 40});
  RectTransform& inner = rect("inner", &bar.transform());  // right half of the strip
  inner.set({0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});

  expectRect(corner.canvasRect(), {860, 1790, 200, 100});
  expectRect(corner.windowRect(), {860, 30, 200, 100});
  expectRect(bar.canvasRect(), {10, 10, 1060, 40});
  expectRect(inner.canvasRect(), {540, 10, 530, 40});

  // The extra height moves the badge up with its anchor: 2400 - 30 - 100 = 2270 units, or 1135
  // screen pixels. Measured from the window's top it is still 30 units, now 15 pixels.
  setWindow({540, 1200});  // scale 0.5, canvas 1080 × 2400 units
  expectRect(corner.canvasRect(), {860, 2270, 200, 100});
  expectRect(corner.windowRect(), {430, 15, 100, 50});
  expectRect(corner.screenRect(), {430, 1135, 100, 50});
  expectRect(inner.windowRect(), {270, 1175, 265, 20});
  // The local rectangle hangs off the pivot.
  expectRect(corner.rect(), {-200, -100, 200, 100});
}

TEST_F(UiLayoutTest, StretchInsetsEveryEdgeWhateverThePivot) {
  RectTransform& panel = rect("panel");
  panel.pivot = {0.2f, 0.9f};
  // The insets are left, bottom, right and top, so the width is 1080 - 10 - 30 and the height 1920
  // - 20 - 40. The odd pivot must not shift the result.
  panel.stretch(10, 20, 30, 40);
  expectRect(panel.canvasRect(), {10, 20, 1040, 1860});
}

TEST_F(UiLayoutTest, TransformRotationAndScaleTurnTheRectAboutItsPivot) {
  RectTransform& needle = rect("needle");
  // The pivot is the middle of the bottom edge and sits at the canvas centre, (540, 960), which
  // stays fixed through the turns and scales below.
  needle.set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {20, 200});
  needle.transform().setLocalEulerAngles({0, 0, -90});  // clockwise: now points right
  expectRect(needle.canvasRect(), {540, 950, 200, 20});
  needle.transform().setLocalEulerAngles({0, 0, 0});
  needle.transform().setLocalScale({2, 0.5f, 1});
  expectRect(needle.canvasRect(), {520, 960, 40, 100});
  glm::vec2 local;
  // The point is (-10, 40) from the pivot. Undoing the scale of 2 and 0.5 gives (-5, 80).
  ASSERT_TRUE(needle.canvasToLocal({530, 1000}, local));
  EXPECT_NEAR(local.x, -5, 1e-4f);
  EXPECT_NEAR(local.y, 80, 1e-4f);
  needle.transform().setLocalScale({0, 0, 1});
  // A zero scale flattens the rectangle and has no inverse, so the conversion must report failure.
  EXPECT_FALSE(needle.canvasToLocal({530, 1000}, local));
}

TEST_F(UiLayoutTest, ScreenAndWindowPixelsFlipAgainstEachOther) {
  setWindow({540, 960});
  const glm::vec2 c{100, 300};
  EXPECT_EQ(canvas->canvasToScreen(c), glm::vec2(50, 150));
  // At scale 0.5 the point is 150 pixels from the bottom, which is 960 - 150 = 810 from the top.
  EXPECT_EQ(canvas->canvasToWindow(c), glm::vec2(50, 810));
  EXPECT_EQ(canvas->windowToCanvas(canvas->canvasToWindow(c)), c);
  EXPECT_EQ(Canvas::flipY(Canvas::flipY({7, 9}, {540, 960}), {540, 960}), glm::vec2(7, 9));
}

TEST_F(UiLayoutTest, WalkGoesBySortOrderThenSiblingOrderAndSkipsInactive) {
  Canvas* over = nullptr;
  world.build([&] {
    // Created before the canvas with order -1, yet expected last, so creation order cannot explain
    // the result.
    over = &UiFactory::canvas(world, "Over", 5);
    UiFactory::rect(world, "overChild", over->transform());
    Canvas& under = UiFactory::canvas(world, "Under", -1);
    UiFactory::rect(world, "underChild", under.transform());
    RectTransform& a = UiFactory::rect(world, "a", canvas->transform());
    UiFactory::rect(world, "a1", a.transform());
    UiFactory::rect(world, "b", canvas->transform()).gameObject().setActive(false);
    UiFactory::rect(world, "c", canvas->transform());
  });
  std::vector<std::string> order;
  // Canvases are reported as nodes too, each ahead of its children, and a1 comes before its
  // parent's sibling c, so the walk goes depth first.
  UiTree::walk(world, {1080, 1920}, [&](const UiNode& n) { order.push_back(n.object->name()); });
  const std::vector<std::string> expected = {"Under", "underChild", "Canvas", "a",
                                             "a1",    "c",          "Over",   "overChild"};
  EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace tw::test
