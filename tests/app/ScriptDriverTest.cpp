/*
 * Plays short scripts and checks the exit code, the error text and the JSON that a dump prints on
 * one line. Error, timing and watch cases go through runScript, which gives each script a new game
 * in this process. Stored values and launch options go through test::runGame instead, since they
 * depend on command-line arguments or on two launches sharing a data folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "testkit/Soak.h"

namespace tw {
namespace {

using nlohmann::json;

struct ScriptRun {
  int code;
  std::string out, err;
};

ScriptRun runScript(const std::string& script) {
  // Declared before the game, so the folder outlives it: locals are destroyed in reverse order.
  test::TempDir dir;
  GameOptions o;
  o.dataDir = dir.path();
  o.headless = true;
  Game game(o);
  game.launch();
  ScriptRun r;
  r.code = runCommands(game, script, &r.out, &r.err);
  return r;
}

TEST(ScriptDriverTest, ScriptErrorsExitTwoNamingTheLine) {
  const struct {
    std::string script;
    std::string expected;
  } cases[] = {
      {"dump\nfly away\n", "script:2: unknown command 'fly'"},
      {"# comment\n\nframes -3\n", "script:3: frames needs"},
      {"frames 2x\n", "script:1: frames needs"},
      {"scene Nowhere Land\n", "script:1: no scene named 'Nowhere Land'"},
      {"prefs set coins int lots\n", "script:1: not a 32-bit integer"},
      {"prefs set coins int 99999999999\n", "script:1: not a 32-bit integer"},
      {"prefs set coins\n", "script:1: prefs set needs"},
      {"press NoSuchButton\n", "script:1: no visible, interactable button named 'NoSuchButton'"},
      {"tap NoSuchThing\n", "script:1: no active object named 'NoSuchThing'"},
      {"swipe sideways\n", "script:1: swipe needs"},
      {"key tab\n", "script:1: unknown key"},
      {"pointer down 1\n", "script:1: pointer needs"},
      {"seconds -1\n", "script:1: seconds needs"},
      {"watch\n", "script:1: watch needs a tag"},
  };
  for (const auto& c : cases) {
    const ScriptRun r = runScript(c.script);
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.script << " -> " << r.err;
  }
}

TEST(ScriptDriverTest, FramesSecondsAndQuitAdvanceAsAsked) {
  // The first dump comes after three frames, and later checks compare the two dumps, so frames
  // spent on launch cancel out. The commands after quit would print a third line if they ran.
  const ScriptRun r = runScript("frames 3\ndump\nseconds 1\ndump\nquit\nframes 100\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string a, b, extra;
  std::getline(lines, a);
  std::getline(lines, b);
  EXPECT_FALSE(std::getline(lines, extra)) << "nothing runs after quit";
  const json first = json::parse(a), second = json::parse(b);
  // One second at the default step of 1/60 is 60 frames.
  EXPECT_EQ(second["frame"].get<int>() - first["frame"].get<int>(), 60);
  EXPECT_NEAR(second["unscaledTime"].get<double>() - first["unscaledTime"].get<double>(), 1.0,
              1e-6);
  EXPECT_EQ(first["scene"], "Menu");
}

// A watched tag is followed by every later dump, hidden objects included; an unwatched dump
// carries no block.
TEST(ScriptDriverTest, WatchedTagsListTheirObjectsInLaterDumps) {
  const ScriptRun r = runScript(
      "scene Main GamePlay\ndump\nwatch LastPatch\nwatch LastPatch\nwatch NoSuchTag\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string a, b;
  std::getline(lines, a);
  std::getline(lines, b);
  EXPECT_FALSE(json::parse(a).contains("watch"));
  const json watch = json::parse(b)["watch"];
  // Three watch commands leave two entries, because repeating LastPatch must not add another.
  ASSERT_EQ(watch.size(), 2u) << watch.dump();
  // A tag that matches nothing still appears, as an empty list, so a script can tell it from one
  // never watched.
  EXPECT_EQ(watch["NoSuchTag"], json::array());
  ASSERT_EQ(watch["LastPatch"].size(), 1u) << watch.dump();
  const json& last = watch["LastPatch"][0];
  EXPECT_EQ(last["name"], "LastPatch");
  EXPECT_EQ(last["active"], true);
  EXPECT_EQ(last["collider"], true);
  EXPECT_GT(last["z"].get<double>(), 1000.0);
}

TEST(ScriptDriverTest, StoredValuesSetByOneLaunchAreReadByTheNext) {
  test::TempDir dir;
  const std::vector<std::string> args{"--data-dir", dir.path().string()};
  // Names and string values may hold spaces without quotes: the type word ends the name, as in
  // "Ship 3 Unlocked", and the rest of the line is the value.
  const auto set = test::runGame(args,
                                 "prefs set coins int 777\n"
                                 "prefs set Ship 3 Unlocked int 1\n"
                                 "prefs set language string spanish words\n"
                                 "prefs set musicvalue real 0.5\n"
                                 "quit\n");
  ASSERT_EQ(set.exitCode, 0) << set.err;
  const auto again = test::runGame(args, "dump\n");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  ASSERT_EQ(again.dumps.size(), 1u);
  const json d = json::parse(again.dumps[0]);
  EXPECT_EQ(d["coins"], 777);
  EXPECT_EQ(d["gameMode"], "Novice");
  EXPECT_EQ(d["scene"], "Menu");
  EXPECT_EQ(d["prefs"]["Ship 3 Unlocked"], 1);
  EXPECT_EQ(d["prefs"]["language"], "spanish words");
  // 0.5 is exact in binary, so storing it as a float or a double gives the same number back.
  EXPECT_DOUBLE_EQ(d["prefs"]["musicvalue"].get<double>(), 0.5);
}

TEST(ScriptDriverTest, HelpVersionAndBadOptions) {
  EXPECT_EQ(test::runGame({"--version"}, "").exitCode, 0);
  // Well formed but not a real day, so matching the pattern of digits alone would let it through.
  const auto bad = test::runGame({"--clock", "2026-02-30T10:00:00"}, "");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("--clock"), std::string::npos);
  EXPECT_EQ(test::runGame({"--size", "10x10"}, "").exitCode, 2);
}

}  // namespace
}  // namespace tw
