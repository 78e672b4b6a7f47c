/*
 * Checks that what a player buys or sets in the menu reaches the next run and, for settings, the
 * next launch. Scripts press the store's and settings' buttons, then the dump, the stored prefs
 * and the live components are compared with what was chosen. Tests that call relaunch() get a new
 * Game over the same data directory, so a choice can come back only by way of what was stored
 * there.
 */
#include <gtest/gtest.h>

#include "LoopFlow.h"
#include "engine/physics/Collider.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Texts.h"
#include "game/pickups/PowerupandCoins.h"
#include "game/session/Global.h"

namespace tw::test {
namespace {

using nlohmann::json;

constexpr const char* kFade = "seconds 3";

class MenuFlowTest : public LoopFlow {
 protected:
  json sail(const std::string& button = "NovicePlay") {
    run("press " + button + "\n" + kFade);
    return run("seconds 2\npress InGameStartPanel\nframes 2");
  }
  // A pickup placed on the boat, taken as the boat's trigger takes it.
  void pickUp(const std::string& tag) {
    World& w = game->world();
    PowerupandCoins* p = w.findObjectOfType<PowerupandCoins>();
    // A fatal assert leaves only the function it stands in, so on failure the calling test still
    // runs on. It also needs that function to return void.
    ASSERT_NE(p, nullptr);
    GameObject* made = nullptr;
    // The object is made inside build() and the pointer kept outside, so it can be handed over
    // once building is done.
    w.build([&] {
      made = &w.createObject(tag);
      made->setTag(tag);
      made->addComponent<BoxCollider>().isTrigger = true;
    });
    // Calls the handler directly, so the pickup takes effect at once, with no physics step and
    // wherever the object lies.
    p->onTriggerEnter(*made->getComponent<Collider>());
  }
  // Keeps the dump's order, so that two lists can be compared text by text.
  static std::vector<std::string> texts(const json& s) {
    std::vector<std::string> out;
    for (const auto& t : s["texts"]) out.push_back(t["text"]);
    return out;
  }
};

TEST_F(MenuFlowTest, TheMagnetBoughtInTheStoreLastsItsUpgradedTimeInTheNextRun) {
  json s = run("");
  // The first video of the launch is still loading when the menu opens.
  EXPECT_EQ(s["disabled"], json::array({"WatchAd"}));
  EXPECT_EQ(s["carousel"], json({{"page", 0}, {"pages", 10}}));
  EXPECT_EQ(s["store"], nullptr);
  s = run("press Buy\npress StoreHeader1\npress StoreItem1_0");
  EXPECT_TRUE(has(s["disabled"], "UpgradeMinus")) << "nothing to undo yet";
  EXPECT_EQ(s["store"], json({{"header", 1}, {"item", 0}, {"level", 0}, {"undo", 0}}));
  s = run("press StoreBuy");
  EXPECT_EQ(s["prefs"]["store_1_0"], 1);
  EXPECT_EQ(s["coins"], 2500 - 400);
  EXPECT_EQ(s["prefs"]["coins"], 2500 - 400);
  EXPECT_EQ(textOf(s, "ItemTitle"), "Duration : 5 Sec");
  s = run("press StoreBack");
  EXPECT_EQ(s["screens"], json::array({"MainMenuUI"}));

  sail();
  pickUp("Magnet");
  // Looked up after sail(), because the component has to be the one in the level just loaded.
  PowerupandCoins* p = game->world().findObjectOfType<PowerupandCoins>();
  // The two waits bracket the 5 seconds: the magnet must still pull at 4.8 and be off by 5.2. At
  // level 0 it would have stopped at 2.
  run("seconds 4.8");
  EXPECT_TRUE(p->magnet1) << "level 1 lasts 5 s, not level 0's 2 s";
  run("seconds 0.4");
  EXPECT_FALSE(p->magnet1);
}

TEST_F(MenuFlowTest, TheHullAndTheArrowsBoughtInTheStoreAreWhatTheNextRunSailsWith) {
  json s = run("press Buy\npress StoreHeader2\npress StoreBuy");
  EXPECT_EQ(s["prefs"]["store_2_0"], 1);
  s = run("press StoreHeader0\npress StoreBuy\npress OK\npress StoreBack");
  EXPECT_EQ(s["prefs"]["store_0_0"], 2) << "1500 coins left: 500 and 1000, then too few";
  EXPECT_EQ(s["coins"], 0);
  s = sail();
  EXPECT_EQ(s["health"], 200) << "hull level 1";
  EXPECT_EQ(s["hud"]["currentDamage"], 30) << "arrows level 2";
}

TEST_F(MenuFlowTest, TheStoreOverARunStopsItAndClosesBackOntoIt) {
  sail();
  json s = run("press Buy");
  EXPECT_EQ(s["screens"].back(), "StoreUI");
  EXPECT_EQ(s["timeScale"], 0.0);
  s = run("press StoreHeader3\npress StoreBuy");
  EXPECT_EQ(s["prefs"]["store_3_2"], 10);
  // The purchase adds five torches, so undoing it takes the counter from 10 back to 5, both on the
  // HUD and in the store.
  EXPECT_EQ(s["hud"]["torchCount"], 10) << "the HUD's counter follows the purchase";
  s = run("press UpgradeMinus\nframes 2");
  EXPECT_EQ(s["prefs"]["store_3_2"], 5) << "and the undo, the HUD writing back what it shows";
  EXPECT_EQ(s["hud"]["torchCount"], 5);
  s = run("press StoreBack");
  EXPECT_EQ(s["timeScale"], 1.0);

  s = run("press Pause\npress Buy");
  EXPECT_EQ(s["screens"].back(), "StoreUI");
  s = run("key back");
  EXPECT_EQ(s["timeScale"], 0.0) << "back under the pause, still paused";
  EXPECT_TRUE(has(s["buttons"], "Continue"));
}

TEST_F(MenuFlowTest, VolumesPersistAcrossARelaunch) {
  json s = run("press Settings\nslider MusicSlider 0.3\nslider SoundSlider 0.6");
  EXPECT_FLOAT_EQ(Global::musicValue, 0.3f);
  s = run("press SettingsBack");
  EXPECT_FLOAT_EQ(s["prefs"]["musicvalue"].get<float>(), 0.3f);
  // From here on the game is a new one, so the slider positions below come from the stored prefs.
  relaunch();
  s = run("seconds 3\npress Settings");
  ASSERT_EQ(s["sliders"].size(), 2u);
  EXPECT_EQ(s["sliders"][0]["name"], "MusicSlider");
  EXPECT_FLOAT_EQ(s["sliders"][0]["value"].get<float>(), 0.3f);
  EXPECT_FLOAT_EQ(s["sliders"][1]["value"].get<float>(), 0.6f);
  // failure() returns the error that stopped the script, so a text that is not empty means the
  // value was refused.
  EXPECT_NE(failure("slider MusicSlider 2"), "") << "outside the range";
  EXPECT_NE(failure("slider Nothing 0.5"), "");
}

TEST_F(MenuFlowTest, TheSixtyFramesSwitchIsStoredAtOnceAndRulesTheNextRunAndLaunch) {
  // Looks the switch up afresh on each call, so it still works after a relaunch replaces the
  // world. The settings screen must be open, as the object found by name is used without a check.
  auto ticked = [&] {
    Transform* t = game->world().find("FrameRate60")->transform().find("Tick");
    return t && t->gameObject().activeSelf();
  };
  json s = run("seconds 3\npress Settings");
  EXPECT_TRUE(has(s["buttons"], "FrameRate60"));
  EXPECT_TRUE(ticked()) << "the desktop runs at 60 by default";
  s = run("press FrameRate60");
  EXPECT_FALSE(ticked());
  EXPECT_EQ(s["prefs"]["FrameRate60"], 0) << "stored without closing the screen";
  run("press SettingsBack");
  sail();
  // With the switch off the cap follows the level's target rate, which the next line requires to
  // be under 60; otherwise on and off could not be told apart.
  EXPECT_EQ(game->frameRateCap(), game->world().time().targetFrameRate)
      << "off: the level's own rate";
  EXPECT_LT(game->frameRateCap(), 60);

  relaunch();
  run("seconds 3\npress Settings");
  EXPECT_FALSE(ticked()) << "the stored choice survives a relaunch";
  s = run("press FrameRate60\npress SettingsBack");
  EXPECT_EQ(s["prefs"]["FrameRate60"], 1);
  sail();
  EXPECT_EQ(game->frameRateCap(), 60);
}

TEST_F(MenuFlowTest, SpanishAtOnceShowsWhatASpanishLaunchShows) {
  // The English, live and launched dumps are all taken on the settings screen, so their texts line
  // up by position.
  const json english = run("seconds 3\npress Settings");
  const json live = run("press Spanish\nframes 1");
  relaunch();
  const json launched = run("seconds 3\npress Settings");
  EXPECT_EQ(launched["prefs"]["language"], "spanish");
  EXPECT_EQ(texts(live), texts(launched)) << "every text on screen switched";
  const auto en = texts(english), es = texts(live);
  ASSERT_EQ(en.size(), es.size());
  int changed = 0;
  // Adds 1 for each text that differs. The bound below is not the full count, since some texts may
  // read the same in both languages.
  for (size_t i = 0; i < en.size(); ++i) changed += en[i] != es[i];
  EXPECT_GT(changed, 15);

  // And back: the store opened afterwards speaks English.
  const json s = run("press English\npress SettingsBack\npress Buy");
  EXPECT_EQ(textOf(s, "ItemTitle"), "Arrow Damage : 10");
  // Reopening the settings must give the very list seen at the start, so a text left in Spanish
  // would show up here.
  EXPECT_EQ(texts(run("press StoreBack\npress Settings")), en);
}

TEST_F(MenuFlowTest, FeedbackOpensTheContactPage) {
  run("seconds 3\npress Feedback");
  // LoopFlow launches the game headless, so this cast is expected to succeed; the headless
  // platform keeps a list of the pages opened.
  auto* p = dynamic_cast<HeadlessPlatform*>(&game->platform());
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->openedUrls().size(), 1u);
  // Only the scheme is checked, so the page itself can move without breaking the test.
  EXPECT_TRUE(p->openedUrls()[0].starts_with("https://"));
}

}  // namespace
}  // namespace tw::test
