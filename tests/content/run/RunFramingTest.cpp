// The run seen through its follow camera: the whole boat stays on screen in every lane and at
// every window shape, and no HUD control covers it. The boat's meshes are projected through
// the main camera and compared with the screen rectangles of the HUD's visible graphics.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/HudUI.h"
#include "support/TempDir.h"

namespace tw::test {
namespace {

struct Shape {
  const char* name;
  glm::ivec2 size;
};

// Phones held upright from 16:9 to 20:9, a tablet, and desktop windows lying down.
constexpr Shape kShapes[] = {
    {"phone 16:9", {540, 960}},    {"phone 20:9", {720, 1600}},  {"tablet 3:4", {768, 1024}},
    {"desktop 16:9", {1280, 720}}, {"desktop 4:3", {1024, 768}},
};

void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.name << " " << s.size.x << "x" << s.size.y;
}

struct Lane {
  const char* name;
  const char* swipe;  // from the lane before
  float x;
};
// Visited in this order from the middle, where the run starts.
constexpr Lane kLanes[] = {
    {"left", "swipe left", -6}, {"middle", "swipe right", 0}, {"right", "swipe right", 6}};

UiRect screenBounds(GameObject& boat, const Camera& camera, glm::vec2 size) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (MeshRenderer* r : boat.getComponentsInChildren<MeshRenderer>()) {
    if (!r->enabled() || !r->mesh) continue;
    const glm::mat4& m = r->transform().localToWorld();
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 c{(i & 1) ? r->mesh->boundsMax.x : r->mesh->boundsMin.x,
                        (i & 2) ? r->mesh->boundsMax.y : r->mesh->boundsMin.y,
                        (i & 4) ? r->mesh->boundsMax.z : r->mesh->boundsMin.z};
      const glm::vec3 p = camera.worldToScreenPoint(glm::vec3(m * glm::vec4(c, 1)), size);
      EXPECT_GT(p.z, 0) << "a corner of the boat is behind the camera";
      lo = glm::min(lo, glm::vec2(p));
      hi = glm::max(hi, glm::vec2(p));
    }
  }
  return UiRect::fromMinMax(lo, hi);
}

std::string describe(const UiRect& r) {
  std::ostringstream s;
  s << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
  return s.str();
}

class RunFramingTest : public ::testing::TestWithParam<Shape> {
 protected:
  RunFramingTest() {
    GameOptions o;
    o.dataDir = dir.path();
    o.headless = true;
    o.mute = true;
    o.screenSize = GetParam().size;
    game = std::make_unique<Game>(o);
    game->launch();
  }

  void run(const std::string& script) {
    std::ostringstream out, err;
    ScriptDriver driver(*game, out, err);
    std::istringstream in(script);
    ASSERT_EQ(driver.run(in), 0) << script << "\n" << err.str();
  }

  // The boat lies wholly inside the window and under no graphic of any canvas but the
  // backdrops that fill the whole window (the start panel's shade). With `only`, just the
  // graphics of that panel are checked.
  void expectBoatClear(float laneX, const Transform* only = nullptr) {
    World& world = game->world();
    GameObject* boat = world.findWithTag("Ship");
    ASSERT_NE(boat, nullptr);
    ASSERT_NEAR(boat->transform().position().x, laneX, 0.5f);
    const Camera* camera = Camera::main(world);
    ASSERT_NE(camera, nullptr);
    const glm::vec2 size(GetParam().size);
    const UiRect ship = screenBounds(*boat, *camera, size);
    EXPECT_GE(ship.x, 0) << describe(ship);
    EXPECT_GE(ship.y, 0) << describe(ship);
    EXPECT_LE(ship.x + ship.width, size.x) << describe(ship);
    EXPECT_LE(ship.y + ship.height, size.y) << describe(ship);

    int checked = 0;
    for (const auto& [g, r] : shownGraphics()) {
      if (only && !g->transform().isChildOf(*only)) continue;
      ++checked;
      EXPECT_TRUE(UiRect::intersect(r, ship).empty())
          << g->gameObject().name() << " at " << describe(r) << " covers the boat at "
          << describe(ship);
    }
    EXPECT_GT(checked, only ? 3 : 10) << "the run's interface was not found";
  }

  // Every graphic on show with its screen rectangle, but the backdrops that fill the whole
  // window.
  std::vector<std::pair<const Graphic*, UiRect>> shownGraphics() {
    const glm::vec2 size(GetParam().size);
    // Headless nothing draws the UI, so the canvases learn the window size here.
    const std::vector<Canvas*> canvases = game->world().findObjectsOfType<Canvas>();
    for (Canvas* c : canvases) c->setWindowSize(size);
    std::vector<std::pair<const Graphic*, UiRect>> out;
    for (Canvas* c : canvases)
      for (Graphic* g : c->gameObject().getComponentsInChildren<Graphic>()) {
        const RectTransform* rt = g->gameObject().getComponentInParent<RectTransform>();
        if (!g->enabled() || !(g->color.w > 0) || !rt) continue;
        const UiRect r = rt->screenRect();
        if (r.x <= 0 && r.y <= 0 && r.width >= size.x && r.height >= size.y) continue;
        out.emplace_back(g, r);
      }
    return out;
  }

  TempDir dir;
  std::unique_ptr<Game> game;
};

TEST_P(RunFramingTest, WholeBoatShowsInEveryLaneWithNothingOverIt) {
  // The crawl: the level title and the start panel's hints are up.
  run("scene Main GamePlay\nframes 150\n");
  {
    SCOPED_TRACE("start panel");
    expectBoatClear(0);
  }
  run("press InGameStartPanel\nframes 30\n");
  // Every control that can show during a run: the bar of a running power-up too.
  HudUI::selectedPowerBarValue = 0.5f;
  for (const Lane& lane : kLanes) {
    SCOPED_TRACE(std::string(lane.name) + " lane");
    run(std::string(lane.swipe) + "\nframes 40\n");
    expectBoatClear(lane.x);
  }
}

TEST_P(RunFramingTest, PushPanelWithItsButtonUpCoversNoLane) {
  run("prefs set tut int 1\nscene Main GamePlayMountains\nframes 30\npress "
      "InGameStartPanel\nseconds 11\n");
  const GameObject* push = game->world().find("PushButton");
  ASSERT_NE(push, nullptr) << "the mountain river carries the push panel";
  ASSERT_TRUE(push->activeInHierarchy()) << "the gauge is full: the button is up";
  const Transform* panel = push->transform().parent();
  for (const Lane& lane : kLanes) {
    SCOPED_TRACE(std::string(lane.name) + " lane");
    run(std::string(lane.swipe) + "\nframes 40\n");
    expectBoatClear(lane.x, panel);
    // The rest of the HUD too: the mountain river's walls and current change nothing of the
    // boat's place on the screen.
    expectBoatClear(lane.x);
  }
}

TEST_P(RunFramingTest, NoTutorialHintCoversTheBoat) {
  // A fresh install's run opens on the tutorial; the boat sails on in the middle lane while
  // each hint in turn is up.
  run("scene Main GamePlay\nframes 30\npress InGameStartPanel\n");
  const GameObject* hints = game->world().find("Hints");
  ASSERT_NE(hints, nullptr) << "the run opens on the tutorial";
  double at = 0.5;
  for (double step : {3.0, 5.0, 10.0, 15.0, 20.0, 25.0, 34.0}) {
    SCOPED_TRACE(std::to_string(step) + " s");
    run("seconds " + std::to_string(step - at) + "\n");
    at = step;
    // Every graphic on show, the HUD's and the hint's.
    expectBoatClear(0);
    EXPECT_TRUE(hints->activeInHierarchy());
  }
}

// Under some object named "Hints": a part of the tutorial.
bool inHints(const Transform& t) {
  for (const Transform* p = t.parent(); p; p = p->parent())
    if (p->gameObject().name() == "Hints") return true;
  return false;
}

TEST_P(RunFramingTest, NoTutorialHintCardLiesOverAHudControl) {
  // The mountain river carries the most controls: the current's panel as well as the rest.
  run("scene Main GamePlayMountains\nautoplay on\nframes 30\npress InGameStartPanel\n");
  double at = 0.5;
  int cards = 0;
  for (double step : {3.0, 5.0, 10.0, 15.0, 20.0, 25.0}) {
    SCOPED_TRACE(std::to_string(step) + " s");
    run("seconds " + std::to_string(step - at) + "\n");
    at = step;
    std::vector<std::pair<const Graphic*, UiRect>> hud, shown;
    for (const auto& [g, r] : shownGraphics()) {
      const Transform* parent = g->transform().parent();
      if (parent && parent->gameObject().name() == "Hints") {
        shown.emplace_back(g, r);  // a card itself
      } else if (!inHints(g->transform())) {
        hud.emplace_back(g, r);
      }
    }
    cards += static_cast<int>(shown.size());
    for (const auto& [card, cardRect] : shown)
      for (const auto& [g, r] : hud)
        EXPECT_TRUE(UiRect::intersect(r, cardRect).empty())
            << card->gameObject().name() << " at " << describe(cardRect) << " lies over "
            << g->gameObject().name() << " at " << describe(r);
  }
  EXPECT_GT(cards, 3) << "no hint card was up";
}

INSTANTIATE_TEST_SUITE_P(Shapes, RunFramingTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           std::replace_if(
                               n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return n;
                         });

}  // namespace
}  // namespace tw::test
