// What a player hears across whole runs, read from the dump's audio block: the scenery bed
// under a long sea run full of hits, and the music on every way into a run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "LoopFlow.h"
#include "game/damage/HealthBar.h"

namespace tw::test {
namespace {

using nlohmann::json;

// The fader's loading bar fills in random steps from the world's generator (about 0.7 s, now
// and then well over a second, on top of its two 1 s covers), so the wait leaves room for a slow
// draw rather than only the usual one.
constexpr const char* kFade = "seconds 5";

// The source the dump calls `name`, or null when it is not playing.
json playing(const json& dump, const std::string& name) {
  for (const json& s : dump["audio"]["sources"])
    if (s["name"] == name) return s;
  return nullptr;
}

bool hearsScenery(const json& dump, const std::string& sound) {
  const json bed = playing(dump, "main");
  return bed.is_object() && bed["sound"] == sound && bed["loop"] == true && bed["muted"] == false;
}

bool hearsMusic(const json& dump) {
  const json& m = dump["audio"]["music"];
  return m.is_object() && m["playing"] == true && m["sound"] == "Background" && m["muted"] == false;
}

using SoundFlowTest = LoopFlow;

// Three minutes at sea, the built-in player steering but now and then letting the boat run
// into what comes (the harness keeps it afloat): the bed is "Sea" from the first open water
// (the run starts on the river stretch before it) to the end, through every hit.
TEST_F(SoundFlowTest, ASeaRunKeepsTheSeaBedThroughThreeMinutesOfHits) {
  for (const char* scene : {"Main GamePlaySeaWhale", "Main GamePlaySeaTornado BIRD"}) {
    SCOPED_TRACE(scene);
    run(std::string("scene ") + scene + "\nautoplay on\nseconds 10");
    int hits = 0;
    for (int second = 10; second < 180; ++second) {
      const bool steer = second % 12 < 6;
      const int before = HealthBar::health;
      const json d = run(std::string("autoplay ") + (steer ? "on" : "off") + "\nseconds 1");
      ASSERT_TRUE(d["isPlay"].get<bool>()) << "the run ended at " << second << " s";
      EXPECT_TRUE(hearsScenery(d, "Sea")) << "at " << second << " s: " << d["audio"].dump();
      EXPECT_TRUE(hearsMusic(d)) << "at " << second << " s";
      hits += HealthBar::health < before;
      if (HealthBar::health < 50) HealthBar::health = 100;
    }
    EXPECT_GT(hits, 5) << "the run met too few obstacles to show anything";
  }
}

class MusicFlowTest : public LoopFlow {
 protected:
  json sail(const std::string& button) {
    run("press " + button + "\n" + kFade);
    return run("seconds 2\npress InGameStartPanel\nframes 2");
  }
  json gameOver() {
    HealthBar::health = 0;
    const json revive = run("frames 3");
    EXPECT_FALSE(hearsMusic(revive)) << "the revive screen stops the music";
    return run("press LetGo\nseconds 3");
  }
};

// The menu's two ways in, a revive, and Retry both in the level cycle and in the open run.
TEST_F(MusicFlowTest, EveryWayIntoARunPlaysTheMusicAndTheScenery) {
  // The level cycle, then the open run (stored "all" = 1), whose Retry restarts the music.
  for (const std::string button : {"NovicePlay", "NovicePlay (1)"}) {
    SCOPED_TRACE(button);
    json s = sail(button);
    EXPECT_TRUE(hearsMusic(s)) << "from the menu";
    EXPECT_TRUE(playing(s, "main").is_object()) << "a scenery bed from the start";

    HealthBar::health = 0;
    run("frames 3");
    s = run("press ReviveCoins\nseconds 1");
    EXPECT_TRUE(hearsMusic(s)) << "after a revive";

    s = gameOver();
    ASSERT_EQ(s["screens"].back(), "GameOverUI");
    s = run(std::string("press Retry\n") + kFade +
            "\nseconds 2\npress InGameStartPanel\nseconds 5");
    EXPECT_TRUE(hearsMusic(s)) << "after Retry into " << s["scene"];
    const json bed = playing(s, "main");
    ASSERT_TRUE(bed.is_object()) << s["audio"].dump();
    EXPECT_FALSE(bed["muted"].get<bool>()) << "the game over muted the run; Retry lifts it";

    s = gameOver();
    run(std::string("press Home\n") + kFade);
  }
}

}  // namespace
}  // namespace tw::test
