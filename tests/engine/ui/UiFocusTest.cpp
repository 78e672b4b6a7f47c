/*
 * Drives the UI with key samples and checks where the keyboard focus goes, what it presses and
 * when its ring is drawn. The first navigation key merely reveals the focus, and later ones move
 * it or act on the focused control, so many tests spend one key before the step they care about.
 * Canvas y grows upwards here, so a larger y means a higher row.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Slider.h"

namespace tw::test {
namespace {

class UiFocusTest : public UiTestWorld {
 protected:
  // One call stands for one sample of keys. Passing false for navigate models play, where arrows
  // and Enter steer the game and must not reach the menus.
  void keys(std::initializer_list<Key> pressed, bool navigate = true) {
    ui->handleKeys(world, UiKeySample{pressed, navigate});
  }
  // The placeholder lets a test compare names without first checking for a null focus.
  std::string focused() const { return ui->focused() ? ui->focused()->name() : "(none)"; }
  std::vector<std::string> order() const {
    std::vector<std::string> names;
    for (const auto& e : ui->focusCandidates(world)) names.push_back(e.control->name());
    return names;
  }
};

// Home is created before Retry but stands to its right in the same row, so the expected order
// shows that position decides, not creation.
TEST_F(UiFocusTest, OnlyControlsAFingerCouldPressTakeTheFocusInReadingOrder) {
  button("Home", {700, 1500}, {200, 100}, nullptr);
  button("Retry", {300, 1500}, {200, 100}, nullptr);
  button("Locked", {300, 1100}, {200, 100}, nullptr).interactable = false;
  button("Hidden", {700, 1100}, {200, 100}, nullptr).gameObject().setActive(false);
  button("Covered", {300, 700}, {200, 100}, nullptr);
  image("Blocker", {300, 700}, {300, 300}).color.w = 0;
  // Nothing covers this button. It is left out purely because it opts out of the focus.
  button("Backdrop", {700, 700}, {200, 100}, nullptr).focusable = false;
  button("Share", {540, 300}, {200, 100}, nullptr);
  EXPECT_EQ(order(), (std::vector<std::string>{"Retry", "Home", "Share"}));

  keys({Key::Down});
  EXPECT_EQ(focused(), "Retry") << "the first key shows the ring on the first control";
  EXPECT_TRUE(ui->focusVisible());
  keys({Key::Down});
  EXPECT_EQ(focused(), "Share") << "straight past the disabled, hidden and covered rows";
}

TEST_F(UiFocusTest, ArrowsMoveToTheNearestControlThatWayAndWrapPastTheEdge) {
  for (auto [name, x, y] : {std::tuple{"A", 300, 1500},
                            {"B", 700, 1500},
                            {"C", 300, 1100},
                            {"D", 700, 1100},
                            {"E", 540, 500}})
    button(name, {float(x), float(y)}, {200, 100}, nullptr);
  keys({Key::Right});  // shows the ring on A
  // The steps form a chain, each starting where the previous one ended. From E, D is 160 units off
  // to the side and C is 240, so Up picks D. From A nothing lies to the left, so the focus wraps
  // to E, the last in reading order.
  const struct {
    Key key;
    const char* expected;
  } steps[] = {{Key::Right, "B"}, {Key::Down, "D"}, {Key::Left, "C"},
               {Key::Down, "E"},  {Key::Up, "D"},  // straight up beats up and across
               {Key::Up, "B"},    {Key::Up, "A"},  // nothing above B: round back in the order
               {Key::Left, "E"}};
  for (const auto& s : steps) {
    keys({s.key});
    EXPECT_EQ(focused(), s.expected) << "after " << int(s.key);
  }
}

TEST_F(UiFocusTest, EnterPressesTheFocusAndShortcutsPressOnlyWhatAFingerCould) {
  int ok = 0, pause = 0;
  button("Ok", {540, 900}, {300, 100}, &ok);
  Button& p = button("Pause", {900, 1800}, {120, 120}, &pause);
  p.shortcut = Key::Pause;
  // Leaves Ok as the sole focus candidate, so Enter cannot land on Pause by accident.
  p.focusable = false;
  keys({Key::Enter});
  EXPECT_EQ(ok, 0) << "the first key only shows where the focus is";
  keys({Key::Enter});
  EXPECT_EQ(ok, 1);
  keys({Key::Enter}, false);
  EXPECT_EQ(ok, 1) << "steering keys belong to the run, not the menus";
  keys({Key::Pause}, false);
  EXPECT_EQ(pause, 1) << "shortcuts work while the keys steer";
  // Created last and as large as the canvas, so it lies over both buttons.
  image("Cover", {540, 960}, {1080, 1920});
  keys({Key::Pause});
  EXPECT_EQ(pause, 1) << "covered by a panel, as a finger would find it";
}

TEST_F(UiFocusTest, TheTopScopeHoldsTheFocusAndItComesBackWhenThePopUpCloses) {
  button("Play", {540, 1500}, {300, 100}, nullptr);
  button("Settings", {540, 1100}, {300, 100}, nullptr);
  keys({Key::Down});
  // The first Down showed the ring on Play, the higher button, and this one moves it to Settings.
  keys({Key::Down});
  ASSERT_EQ(focused(), "Settings");
  Canvas* popUp = nullptr;
  world.build([&] {
    popUp = &UiFactory::canvas(world, "PopUp", 10);
    // The listed order overrides reading order, in which Yes would come first because it stands
    // further left.
    popUp->gameObject().addComponent<FocusScope>().order = {"No", "Yes"};
  });
  button("Yes", {300, 300}, {200, 100}, nullptr, &popUp->transform());
  button("No", {700, 300}, {200, 100}, nullptr, &popUp->transform());
  keys({Key::Left});
  EXPECT_EQ(focused(), "Yes") << "the pop-up starts on No, and left goes to Yes";
  EXPECT_EQ(order(), (std::vector<std::string>{"No", "Yes"})) << "the menu below is not in it";
  world.destroy(popUp->gameObject());
  frames(1);
  // An empty sample moves nothing, so the focus read next is the restored one and not the result
  // of a key.
  keys({});
  EXPECT_EQ(focused(), "Settings") << "back where the player left the menu";

  // The scope now sits on the menu's own canvas, so Play and Settings can no longer be focused
  // either.
  world.build([&] { canvas->gameObject().addComponent<FocusScope>().navigable = false; });
  keys({Key::Down});
  EXPECT_EQ(focused(), "(none)") << "a HUD worked by its own keys takes no focus";
}

TEST_F(UiFocusTest, LeftAndRightMoveAFocusedSliderByATenth) {
  Slider* s = nullptr;
  world.build([&] {
    s = &UiFactory::slider(world, "Music", canvas->transform());
    place(*s, {540, 900}, {500, 40});
  });
  // Starts mid-range so that steps both ways can be seen.
  s->setValueWithoutNotify(0.5f);
  keys({Key::Right});
  // The first Right showed the ring without touching the value, so two presses add a single tenth
  // to 0.5.
  keys({Key::Right});
  EXPECT_FLOAT_EQ(s->value(), 0.6f);
  // Seven steps from 0.6 would reach -0.1, so the last one meets the lower limit. All of them
  // arrive in one sample, and each must count.
  keys({Key::Left, Key::Left, Key::Left, Key::Left, Key::Left, Key::Left, Key::Left});
  EXPECT_FLOAT_EQ(s->value(), 0.0f) << "and stops at its end";
}

TEST_F(UiFocusTest, TheRingIsDrawnOnlyWhileTheKeysAreInUse) {
  button("Play", {540, 900}, {300, 100}, nullptr);
  UiDrawList list;
  // The baseline is taken before any key, when no ring may be present.
  ui->buildDrawList(world, {1080, 1920}, list);
  const size_t before = list.vertices.size();
  keys({Key::Down});
  ui->buildDrawList(world, {1080, 1920}, list);
  EXPECT_GT(list.vertices.size(), before) << "the ring shows";
  press({540, 900});  // the player takes the mouse
  release({540, 900});
  ui->buildDrawList(world, {1080, 1920}, list);
  // An exact match with the baseline shows that pointer input removed the whole ring.
  EXPECT_EQ(list.vertices.size(), before);
}

}  // namespace
}  // namespace tw::test
