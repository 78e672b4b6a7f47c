// The game played with keys only (a keyboard, or a pad, which arrives as the same keys), and
// the accessibility choices taking hold in it.
#include <gtest/gtest.h>

#include "LoopFlow.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texts.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"
#include "game/audio/SoundController.h"
#include "game/damage/HealthBar.h"
#include "game/session/Global.h"

namespace tw::test {
namespace {

using nlohmann::json;

// Script line that follows a scene change, so that the state read afterwards belongs to the new
// scene.
constexpr const char* kFade = "seconds 3";

// Plays the game by handing run a script, one command to a line, and reading the state it returns
// as JSON. The helpers pick out of that state what the tests compare: the focus, the open screens,
// the slider names and the texts.
class AccessFlowTest : public LoopFlow {
 protected:
  // The focus is null when nothing has it. "(none)" stands in for that, so the result can be
  // compared with a name without a check.
  static std::string focused(const json& s) {
    return s["focus"]["focused"].is_null() ? "(none)" : s["focus"]["focused"].get<std::string>();
  }
  static bool shows(const json& s, const std::string& screen) { return has(s["screens"], screen); }
  // Returns a JSON array so that has can search it in the same way as the state's own lists.
  static json sliderNames(const json& s) {
    json names = json::array();
    for (const auto& slider : s["sliders"]) names.push_back(slider["name"]);
    return names;
  }
  static std::vector<std::string> texts(const json& s) {
    std::vector<std::string> out;
    for (const auto& t : s["texts"]) out.push_back(t["text"]);
    return out;
  }
  // Wanders the focus with the arrows until `name` has it, as a player looking for it would:
  // a fixed walk in all four directions. Fails if it never comes.
  json focusTo(const std::string& name) {
    static const char* const kKeys[] = {"key down", "key right", "key up", "key left"};
    // An empty script only reads the state, so no key is sent when the focus is already in place.
    json s = run("");
    uint32_t walk = 12345;
    // The seed is fixed, so the walk is the same on every run, and 120 steps bound it if the name
    // cannot be reached.
    for (int i = 0; i < 120 && focused(s) != name; ++i) {
      // A linear congruential step that wraps at 32 bits. The key is picked from bits 16 and 17,
      // because the lowest bits of such a generator repeat after very few steps.
      walk = walk * 1664525u + 1013904223u;
      s = run(kKeys[(walk >> 16) % 4]);
    }
    // An ASSERT cannot be used in a function that returns a value, so a miss is recorded here and
    // the caller carries on.
    EXPECT_EQ(focused(s), name) << "not reachable with the arrows: " << s["focus"];
    EXPECT_TRUE(s["focus"]["ring"].get<bool>()) << "the player sees where they are";
    return s;
  }
};

TEST_F(AccessFlowTest, KeysAloneSailFromTheMenuIntoARunPauseItAndComeHome) {
  json s = run("key down");
  EXPECT_EQ(s["scene"], "Menu");
  EXPECT_TRUE(s["focus"]["navigating"].get<bool>());
  EXPECT_EQ(focused(s), "NovicePlay") << "keys start on the way to sea";
  s = run(std::string("key enter\n") + kFade);
  ASSERT_NE(s["scene"], "Menu") << "Enter pressed the play button";
  // This Enter goes to the start panel, which is what sets the run going.
  s = run("seconds 2\nkey enter\nframes 30");
  EXPECT_TRUE(s["isPlay"].get<bool>());
  // focusTo works only while navigating is true. In a live run the arrows steer the boat, so a
  // test has to pause or be wrecked before it looks for a button.
  EXPECT_FALSE(s["focus"]["navigating"].get<bool>()) << "in a live run the keys steer";
  EXPECT_EQ(s["focus"]["focused"], nullptr);
  EXPECT_GT(s["timeScale"].get<double>(), 0.5) << "the start panel took the key as a tap";

  s = run("key pause\nframes 2");
  // Pausing stops game time, yet the focus must still move, as the walk to Home below relies on
  // it.
  EXPECT_EQ(s["timeScale"], 0) << "the Start button (or P) pauses";
  EXPECT_TRUE(s["focus"]["navigating"].get<bool>());
  s = focusTo("Home");
  s = run(std::string("key enter\n") + kFade);
  EXPECT_EQ(s["scene"], "Menu");
}

TEST_F(AccessFlowTest, AWreckIsRevivedOrLetGoAndTheGameOverLeftWithKeysAlone) {
  run(std::string("key down\nkey enter\n") + kFade + "\nseconds 2\nkey enter\nframes 5");
  // Health is a static, so the test can wreck the boat directly. The game notices within the next
  // frames, which is why a few are run before the state is read.
  HealthBar::health = 0;
  json s = run("frames 3");
  ASSERT_TRUE(shows(s, "ReviveUI"));
  EXPECT_TRUE(s["focus"]["navigating"].get<bool>()) << "a wrecked run waits for the player";
  EXPECT_TRUE(has(s["focus"]["order"], "ReviveCoins")) << s["focus"];
  focusTo("ReviveCoins");
  s = run("key enter\nseconds 1");
  EXPECT_FALSE(shows(s, "ReviveUI"));
  EXPECT_TRUE(s["isPlay"].get<bool>()) << "revived by Enter alone";
  // A second wreck in the same run, this time declined, to reach the game over screen.
  HealthBar::health = 0;
  run("frames 3");
  focusTo("LetGo");
  s = run("key enter\nseconds 3");
  ASSERT_TRUE(shows(s, "GameOverUI"));
  focusTo("Home");
  s = run(std::string("key enter\n") + kFade);
  EXPECT_EQ(s["scene"], "Menu");
}

TEST_F(AccessFlowTest, AHitRumblesThePad) {
  // The rumble counters exist on the headless platform only. On any other the cast gives null and
  // the test stops here.
  auto* platform = dynamic_cast<HeadlessPlatform*>(&game->platform());
  ASSERT_NE(platform, nullptr);
  run(std::string("press NovicePlay\n") + kFade + "\nseconds 2\npress InGameStartPanel");
  // Nothing may rumble before the first hit, or the count checked further down would prove
  // nothing.
  EXPECT_EQ(platform->rumbleCount(), 0);
  json s = run("");
  // Sails on in half-second steps until health drops below 100, for at most 60 steps or 30
  // seconds.
  for (int i = 0; i < 60 && s["health"].get<double>() >= 100; ++i) s = run("seconds 0.5");
  ASSERT_LT(s["health"].get<double>(), 100) << "the boat sails into something soon";
  EXPECT_GE(platform->rumbleCount(), 1);
  EXPECT_GT(platform->lastRumble(), 0.0f);
  EXPECT_LE(platform->lastRumble(), 1.0f);
}

TEST_F(AccessFlowTest, EveryMenuScreenIsReachedWorkedAndLeftWithKeys) {
  // The button that opens a screen, the name the screen has in the state, and the button that
  // closes it.
  struct Screen {
    const char* open;
    const char* screen;
    const char* close;
  };
  const Screen screens[] = {{"Settings", "SettingsUI", "SettingsBack"},
                            {"Info", "InfoUI", "InfoBack"},
                            {"Buy", "StoreUI", "StoreBack"},
                            {"LeaderBoard", "LeaderboardUI", "LeaderboardBack"},
                            {"DailyReward", "DailyPanelUI", "DailyBack"},
                            {"Trivia", "BibleTrivialUI", "TriviaClose"}};
  for (const Screen& sc : screens) {
    SCOPED_TRACE(sc.open);
    focusTo(sc.open);
    json s = run("key enter\nframes 5");
    ASSERT_TRUE(shows(s, sc.screen)) << s["screens"];
    EXPECT_NE(focused(s), "(none)");
    // Whatever the keys can focus must also be in the lists of pressable buttons or sliders, so
    // the keys cannot reach a control that the pointer cannot.
    for (const auto& name : s["focus"]["order"])
      EXPECT_TRUE(has(s["buttons"], name) || has(sliderNames(s), name))
          << name << " has the focus order but a finger could not press it";
    focusTo(sc.close);
    s = run("key enter\nframes 5");
    EXPECT_FALSE(shows(s, sc.screen));
    EXPECT_EQ(focused(s), sc.open) << "the focus comes back to the button that opened it";
  }
  // The back key (Esc, pad B) leaves a screen as its close button does.
  focusTo("Settings");
  json s = run("key enter\nframes 5\nkey back\nframes 5");
  EXPECT_FALSE(shows(s, "SettingsUI"));
}

TEST_F(AccessFlowTest, TheAccessibilityChoicesAreStoredAndShownInBothLanguages) {
  run("press Settings");
  json s = focusTo("Accessibility");
  s = run("key enter\nframes 5");
  ASSERT_TRUE(shows(s, "AccessUI"));
  // One Enter on each turns it on, as all three start switched off.
  for (const char* option : {"ReducedMotion", "ColorBlindPalette", "Captions"}) {
    focusTo(option);
    run("key enter");
  }
  focusTo("TextSize");
  // Each Enter moves the size one step on: two presses reach "larger", stored as 2 with a scale of
  // 1.5, and a third wraps round to normal.
  s = run("key enter\nkey enter");
  EXPECT_EQ(s["access"]["reducedMotion"], true);
  EXPECT_EQ(s["access"]["colorBlindPalette"], true);
  EXPECT_EQ(s["access"]["captions"], true);
  EXPECT_EQ(s["access"]["textSize"], "larger");
  EXPECT_FLOAT_EQ(s["access"]["textScale"].get<float>(), 1.5f);
  EXPECT_EQ(textOf(s, "TextSizeValue"), "Larger");
  EXPECT_EQ(s["prefs"]["textSize"], 2);
  run("key enter");  // and round again to normal
  EXPECT_EQ(run("")["access"]["textSize"], "normal");

  // The language changes while the screen is open, so its texts have to follow in place, within a
  // frame.
  Texts::setLanguage(Language::Spanish);
  s = run("frames 1");
  EXPECT_EQ(textOf(s, "TextSizeValue"), "Normal");
  EXPECT_TRUE(has(texts(s), "Menos movimiento")) << s["texts"];
  Texts::setLanguage(Language::English);

  relaunch();  // stored: the next launch keeps them
  s = run("");
  EXPECT_EQ(s["access"]["reducedMotion"], true);
  EXPECT_EQ(s["access"]["captions"], true);
}

TEST_F(AccessFlowTest, AStoredValueOutOfRangeReadsAsTheNormalChoice) {
  // Out of range means the default, not the nearest valid value: 7 reads as "normal" rather than
  // "larger", and -3 does not switch reduced motion on.
  json s = run("prefs set textSize int 7\nprefs set reducedMotion int -3\nframes 1");
  EXPECT_EQ(s["access"]["textSize"], "normal");
  EXPECT_FLOAT_EQ(s["access"]["textScale"].get<float>(), 1.0f);
  EXPECT_EQ(s["access"]["reducedMotion"], false);
}

TEST_F(AccessFlowTest, ReducedMotionShortensTheFadeBetweenScenes) {
  // Counts the frames from the press until the scene is no longer the menu. The cap of 600 keeps a
  // fade that never ends from hanging the test.
  auto fadeFrames = [&] {
    run("press NovicePlay");
    int frames = 0;
    for (json s = run("frames 1"); s["scene"] == "Menu" && frames < 600; s = run("frames 1"))
      ++frames;
    return frames;
  };
  const int normal = fadeFrames();
  // Goes back to the menu, so that both measurements start from the same place.
  relaunch();
  run("prefs set reducedMotion int 1");
  const int reduced = fadeFrames();
  // A second of cover becomes a third of one; the loading bar between runs as before.
  EXPECT_LE(reduced, normal - 30) << normal << " frames normally";
}

TEST_F(AccessFlowTest, CaptionsNameTheSoundsThatWarnWhenAskedForOrWhenSoundIsOff) {
  // In the menu, where nothing else makes a sound that warns.
  SoundController::PlaySound("CrocAttack");
  EXPECT_EQ(run("")["access"]["caption"], "") << "captions are off and the sound is on";
  run("prefs set captions int 1");
  SoundController::PlaySound("CrocAttack");
  json s = run("frames 1");
  EXPECT_EQ(s["access"]["caption"], "A crocodile attacks!");
  EXPECT_TRUE(has(texts(s), "A crocodile attacks!")) << "on screen, not only in the dump";
  SoundController::PlaySound("Splash");
  EXPECT_EQ(run("")["access"]["caption"], "A crocodile attacks!") << "a splash warns of nothing";
  SoundController::PlaySound("Hit");
  EXPECT_EQ(run("")["access"]["caption"], "A crocodile attacks!")
      << "a report waits while a warning is on screen";
  s = run("seconds 3");
  EXPECT_EQ(s["access"]["caption"], "") << "gone after a while";

  run("prefs set captions int 0");
  // Captions were switched off just above, so only the silent sound setting can bring up the next
  // one.
  Global::soundValue = 0;  // a player who plays without sound reads them anyway
  SoundController::PlayGameSounds();
  SoundController::PlaySound("Thunder");
  EXPECT_EQ(run("frames 1")["access"]["caption"], "Thunder: lightning strikes ahead");
}

// Every text of every menu screen, at each size and in both languages: what fitted at the
// normal size still fits, and nothing shrinks below its normal size.
TEST_F(AccessFlowTest, LargerTextsNeverCutOffWhatFittedAtTheNormalSize) {
  // Scripts that open each screen from a fresh launch; the empty one stays on the menu itself.
  const char* opens[] = {"",
                         "press Settings",
                         "press Settings\npress Accessibility",
                         "press Info",
                         "press Info\npress InfoControls",
                         "press Buy"};
  for (const Language language : {Language::English, Language::Spanish}) {
    Texts::setLanguage(language);
    for (const char* open : opens) {
      // A new launch for each screen keeps one from staying open behind the next. It also means
      // the UI system has to be looked up again.
      relaunch();
      run(std::string(open) + "\nframes 2");
      UiSystem* ui = UiSystem::find(game->world());
      ASSERT_NE(ui, nullptr);
      // The Text pointer serves to name the text in a failure message. It is used before the next
      // relaunch, while that object still exists.
      struct Seen {
        const Text* text;
        int pixels;
        bool fits;
      };
      // Collects the visible, enabled, non-empty texts in tree order. The same walk at each scale
      // gives lists that can be compared index by index.
      auto survey = [&] {
        std::vector<Seen> seen;
        UiTree::walk(game->world(), ui->screenSize(), [&](const UiNode& node) {
          if (!(node.alpha > 0)) return;
          for (const Text* t : node.object->getComponents<Text>())
            if (t->enabled() && !t->text().empty())
              if (const TextLayoutResult* r = t->layout(node.geometry))
                seen.push_back({t, r->pixelSize, r->fits});
        });
        return seen;
      };
      // The scale is static and shared by all texts, so it is set to 1 for the baseline and put
      // back after the larger sizes.
      Text::setSizeScale(1);
      const std::vector<Seen> normal = survey();
      for (const float scale : {1.25f, 1.5f}) {
        Text::setSizeScale(scale);
        const std::vector<Seen> big = survey();
        // Equal lengths are needed before the loop uses one index for both lists.
        ASSERT_EQ(big.size(), normal.size());
        for (size_t i = 0; i < big.size(); ++i) {
          const std::string where =
              std::string(open) + " '" + big[i].text->text() + "' at " + std::to_string(scale);
          // A text that was already cut off at the normal size may stay so; it still has to pass
          // the pixel check below.
          if (normal[i].fits) {
            EXPECT_TRUE(big[i].fits) << where;
          }
          // A larger choice may grow a text by less than the scale when its box is tight. One of
          // 40 pixels may stay at 40 instead of reaching 60, but must not drop to 39.
          EXPECT_GE(big[i].pixels, normal[i].pixels) << where;
        }
      }
      Text::setSizeScale(1);
    }
  }
  // The language is static too and would otherwise carry over into the tests that follow.
  Texts::setLanguage(Language::English);
}

}  // namespace
}  // namespace tw::test
