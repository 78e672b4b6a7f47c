/*
 * Exercises the interface that lets a script read and work the UI by name: listing pressable
 * buttons, clicking one, listing visible texts, and feeding pointer samples. The expectations tie
 * these to what a player could see or touch, so hidden, covered and off-screen controls must drop
 * out. Controls are placed by their centre in a 1080 by 1920 canvas, and later siblings lie over
 * earlier ones.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace tw::test {
namespace {

using UiAutomationTest = UiTestWorld;

// Each rejected button fails for one reason of its own, so a missing name in the result points to
// the rule that broke.
TEST_F(UiAutomationTest, ListsOnlyButtonsAFingerCouldPressInDrawingOrder) {
  button("Retry", {300, 300}, {200, 100}, nullptr);
  button("Home", {700, 300}, {200, 100}, nullptr);
  button("Locked", {300, 600}, {200, 100}, nullptr).interactable = false;
  button("Hidden", {700, 600}, {200, 100}, nullptr).gameObject().setActive(false);
  Button& faded = button("Faded", {300, 900}, {200, 100}, nullptr);
  world.build([&] { faded.gameObject().addComponent<CanvasGroup>().alpha = 0; });
  // Spans x from -500 to -300, wholly outside the canvas.
  button("Offscreen", {-400, 900}, {200, 100}, nullptr);
  button("Covered", {700, 900}, {200, 100}, nullptr);
  image("Blocker", {700, 900}, {400, 400}).color.w = 0;  // invisible, but it takes the touch
  button("Share", {540, 1500}, {200, 100}, nullptr);
  EXPECT_EQ(ui->clickableButtons(world), (std::vector<std::string>{"Retry", "Home", "Share"}));
}

TEST_F(UiAutomationTest, ClickByNameGoesThroughThePointerPathToTheTopMostButton) {
  int under = 0, over = 0, other = 0;
  button("Buy", {300, 300}, {200, 100}, &under);
  Canvas* popup = nullptr;
  // Sort order 10 puts this canvas above the main one, so its "Buy" is the one that must receive
  // the click.
  world.build([&] { popup = &UiFactory::canvas(world, "PopUp", 10); });
  button("Buy", {700, 300}, {200, 100}, &over, &popup->transform());
  button("Other", {540, 900}, {200, 100}, &other);
  EXPECT_TRUE(ui->clickButton(world, "Buy"));
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  EXPECT_FALSE(ui->clickButton(world, "Nope"));
  EXPECT_FALSE(ui->controlSelected()) << "the synthetic press is released";

  // A blocker over the button (the fader, a pop-up's backdrop) stops the click as it would a
  // finger.
  image("Fader", {540, 960}, {1080, 1920});
  // The fader is the last sibling and fills the canvas, so a press at the button's centre lands on
  // it. The call must report failure, not just leave the counter alone.
  EXPECT_FALSE(ui->clickButton(world, "Other"));
  EXPECT_EQ(other, 0);
}

TEST_F(UiAutomationTest, VisibleTextsInDrawingOrderSkipHiddenOnes) {
  world.build([&] {
    auto text = [&](const char* name, const char* value, glm::vec2 at) -> Text& {
      Text& t = UiFactory::text(world, name, canvas->transform(), value);
      place(t, at, {400, 60});
      return t;
    };
    text("Score", "1234", {540, 1800});
    text("Empty", "", {540, 1700});
    text("Gone", "x", {540, 1600}).gameObject().setActive(false);
    text("Clear", "y", {540, 1500}).color.w = 0;
    // With a width of 400 it ends at x = -700, left of the canvas.
    text("Off", "z", {-900, 1500});
    text("Coins", "37", {540, 1400});
  });
  Button& retry = button("Retry", {540, 600}, {300, 100}, nullptr);
  // The label is a child object named "Text", which is why the result below carries that name and
  // not the button's.
  retry.gameObject().getComponentInChildren<Text>()->setText("Retry");
  const auto texts = ui->visibleTexts(world);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].name, "Score");
  EXPECT_EQ(texts[0].text, "1234");
  EXPECT_EQ(texts[1].text, "37");
  EXPECT_EQ(texts[2].name, "Text");
  EXPECT_EQ(texts[2].text, "Retry");
}

TEST_F(UiAutomationTest, PointerSourceDrivesPressesOncePerFrame) {
  int clicks = 0;
  button("Play", {540, 960}, {200, 100}, &clicks);
  // The three flags are down, held and up, followed by the pointer position.
  std::vector<UiPointerSample> script = {
      {true, true, false, {540, 960}, {1080, 1920}},  // down
      {false, true, false, {545, 960}, {}},           // held
      {false, false, true, {545, 962}, {}},           // up: a click
      {true, false, true, {540, 960}, {}},            // down and up within one frame
      {true, true, false, {540, 960}, {}},
      {false, false, true, {40, 40}, {}},  // released elsewhere: no click
  };
  size_t at = 0;
  // Each call uses up one sample. Past the end it returns an idle one, so extra frames cannot read
  // outside the script.
  ui->setPointerSource([&] { return at < script.size() ? script[at++] : UiPointerSample{}; });
  frames(static_cast<int>(script.size()));
  // The third and fourth samples each complete a click. The last press starts on the button but
  // ends at (40, 40), so it adds none.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(at, script.size());
}

}  // namespace
}  // namespace tw::test
