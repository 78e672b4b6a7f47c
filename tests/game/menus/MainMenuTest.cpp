/*
 * Drives the main menu as a player would: swiping the boat carousel, choosing and buying boats,
 * and changing settings. Drags go through the UI system's pointer calls, and buttons are pressed
 * by name. Results are checked both on screen and in the preference store, because a change has to
 * reach the display at once but may be stored only later.
 */
#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "game/menus/MainMenuUI.h"
#include "game/menus/ScrollSnapRect.h"
#include "game/menus/SettingsUI.h"
#include "game/ship/ShipMovement.h"

namespace tw::test {
namespace {

class MainMenuTest : public ScreenWorld {
 protected:
  // The menu is created under the scene's canvas and given two frames before it is looked up.
  MainMenuTest() {
    world.instantiate(MainMenuUI::kTemplate, &world.find("Canvas")->transform());
    frames(2);
    menu = MainMenuUI::live();
  }
  int page() const { return menu->currentPage(); }
  // A drag across the carousel's middle: `dx` canvas units over `steps` frames, then release.
  void drag(float dx, int steps) {
    // 540 is the middle of the 1080-wide screen, and 170 is added to the vertical middle at 960.
    const glm::vec2 at{540, 960 + 170};
    ui->pointerPressed(world, at);
    frames();
    for (int i = 1; i <= steps; ++i) {
      ui->pointerMoved(world, at + glm::vec2(dx * static_cast<float>(i) / steps, 0));
      frames();
    }
    // Released at the full distance, which the last move has already reached, so the release adds
    // no jump of its own.
    ui->pointerReleased(world, at + glm::vec2(dx, 0));
    seconds(1);  // the snap settles
  }
  bool showing(const std::string& button) const {
    for (const std::string& b : buttons())
      if (b == button) return true;
    return false;
  }
  // Only goes forward, and does nothing if the page is already reached or passed. A failed press
  // leaves this helper at once, so the loop cannot spin for ever.
  void goToPage(int p) {
    while (page() < p) ASSERT_TRUE(press("NextShip"));
  }

  MainMenuUI* menu = nullptr;
};

TEST_F(MainMenuTest, TheCarouselPagesByFastSwipesAndSnapsSlowDragsToTheNearestPage) {
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(page(), 0) << "nothing writes \"Level\": the first page";
  EXPECT_EQ(menu->scrollSnapRect->pageCount(), 10);
  struct Case {
    const char* what;
    float dx;
    int steps;  // frames of 1/60 s
    int page;   // from page 0
  };
  // Speed and distance both decide. The same 150 units turn the page in 3 frames (0.05 s) but snap
  // back in 40 (0.67 s), while 60 units are too few even when fast. At 1000 units the speed no
  // longer counts and the nearest page wins, here two pages on.
  const Case cases[] = {
      {"fast swipe left: next boat", -150, 3, 1},
      {"fast swipe right on the first page stays", 150, 3, 0},
      {"too short for a swipe", -60, 3, 0},
      {"slow drag under half a page snaps back", -150, 40, 0},
      {"slow drag past half a page", -400, 40, 1},
      {"longer than a page is no fast swipe: the nearest page", -1000, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts again from page 0, whatever the row before it did.
    menu->scrollSnapRect->SetPage(0);
    frames();
    drag(c.dx, c.steps);
    EXPECT_EQ(page(), c.page);
  }
  menu->scrollSnapRect->SetPage(4);
  drag(150, 3);
  EXPECT_EQ(page(), 3) << "a fast swipe right goes one boat back";
  EXPECT_TRUE(press("NextShip"));
  EXPECT_EQ(page(), 4);
  EXPECT_TRUE(press("PrevShip"));
  EXPECT_EQ(page(), 3);
}

TEST_F(MainMenuTest, FreeBoatsOfferSelectAndTheChosenOneNoButton) {
  EXPECT_EQ(store->getInt("Ship 2 Unlocked"), 1);
  EXPECT_FALSE(showing("ShipBuy")) << "boat 0 is the one sailing";
  for (int p = 1; p < 3; ++p) {
    goToPage(p);
    EXPECT_TRUE(showing("ShipBuy"));
    EXPECT_EQ(textOf("Text"), "Select") << "the ship button's label, the first button text";
  }
  // The loop ended on page 2, so this chooses boat 2. Its button then goes, as boat 0's was
  // missing at the start.
  ASSERT_TRUE(press("ShipBuy"));
  EXPECT_EQ(store->getInt("shipSelected"), 2);
  EXPECT_FALSE(showing("ShipBuy"));
  goToPage(3);
  EXPECT_EQ(textOf("Price"), " 5000");
}

TEST_F(MainMenuTest, ABoatCostsExactlyFiveThousand) {
  goToPage(3);
  // One coin short: the refusal must leave both the balance and the unlock key untouched.
  Global::coins = 4999;
  ASSERT_TRUE(press("ShipBuy"));
  EXPECT_EQ(textOf("Message"), "Not enough coins");
  EXPECT_FALSE(store->hasKey("Ship 3 Unlocked"));
  EXPECT_EQ(Global::coins, 4999);
  // The message has to be closed before the button behind it is pressed again.
  ASSERT_TRUE(press("NotificationOk"));

  Global::coins = 5000;
  ASSERT_TRUE(press("ShipBuy"));
  EXPECT_EQ(textOf("Message"), "Purchase Successful");
  EXPECT_EQ(store->getInt("Ship 3 Unlocked"), 1);
  EXPECT_EQ(store->getInt("shipSelected"), 3);
  EXPECT_EQ(Global::coins, 0);
  // The fallback of -1 separates a stored balance of 0 from one that was never written.
  EXPECT_EQ(store->getInt("coins", -1), 0);
  ASSERT_TRUE(press("NotificationOk"));
  EXPECT_FALSE(showing("ShipBuy")) << "bought and chosen";
}

TEST_F(MainMenuTest, EveryScreenOfTheMenuCanBeReached) {
  for (const char* name : {"Buy", "Settings", "Info", "Feedback", "Trivia", "LeaderBoard",
                           "NativeShare", "DailyReward", "PetArena"})
    EXPECT_TRUE(showing(name)) << name;
}

TEST_F(MainMenuTest, SettingsActLiveStoreOnCloseAndSwitchTheLanguageAtOnce) {
  ASSERT_TRUE(press("Settings"));
  SettingsUI* s = SettingsUI::live();
  ASSERT_NE(s, nullptr);
  // Each slider gets a different value, so swapped wiring between music and sound would be
  // noticed.
  s->musicSlider->setValue(0.25f);
  s->soundSlider->setValue(0.5f);
  EXPECT_FLOAT_EQ(Global::musicValue, 0.25f) << "live while dragged";
  EXPECT_FLOAT_EQ(Global::soundValue, 0.5f);
  // The live values have already changed, but the store is written only on closing, as checked at
  // the end of this test.
  EXPECT_FALSE(store->hasKey("musicvalue")) << "stored when the screen closes";

  EXPECT_EQ(textOf("Title"), "Tidewright");
  // The language, unlike the volumes, is stored at the press, while the screen is still open.
  ASSERT_TRUE(press("Spanish"));
  EXPECT_EQ(Texts::language(), Language::Spanish);
  EXPECT_EQ(store->getString("language"), "spanish");
  frames();
  EXPECT_EQ(textOf("MusicSliderLabel"), "Música") << "at once, not at the next launch";
  EXPECT_EQ(textOf("Caption"), "Tienda") << "the menu under the settings too";
  EXPECT_FALSE(world.find("English")->transform().find("Tick")->gameObject().activeSelf());
  EXPECT_TRUE(world.find("Spanish")->transform().find("Tick")->gameObject().activeSelf());
  ASSERT_TRUE(press("English"));
  frames();
  EXPECT_EQ(textOf("MusicSliderLabel"), "Music");

  Transform* mark = world.find("Tutorial")->transform().find("Tick");
  ASSERT_NE(mark, nullptr);
  // The pointer is kept because the mark is only switched off, not destroyed, and is asked again
  // after the press.
  GameObject* tick = &mark->gameObject();
  EXPECT_TRUE(tick->activeSelf()) << "a fresh install plays the tutorial";
  ASSERT_TRUE(press("Tutorial"));
  EXPECT_FALSE(tick->activeSelf());
  // The stored value is the reverse of the tick: no tick means 1, and the tutorial is skipped.
  EXPECT_EQ(store->getInt("tut"), 1);
  EXPECT_EQ(ShipMovement::tut, 1);

  // Closing with the back key must store the volumes too.
  pressBack();
  EXPECT_EQ(SettingsUI::live(), nullptr);
  EXPECT_FLOAT_EQ(store->getFloat("musicvalue"), 0.25f);
  EXPECT_FLOAT_EQ(store->getFloat("soundvalue"), 0.5f);
}

}  // namespace
}  // namespace tw::test
