#pragma once
// The whole game in-process, launched as a player's launch is and driven by the automation
// script. Between scripts a flow may set what a script cannot reach (the boat's health), the
// way a test harness nudges a real run instead of waiting minutes for a wreck.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "engine/prefs/PrefStore.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"
#include "game/ship/ShipMovement.h"
#include "support/TempDir.h"

namespace tw::test {

class LoopFlow : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;

  LoopFlow() { relaunch(); }

  // gl: with an offscreen GL context, so frames are drawn as for a screenshot; clock: the
  // device clock's start (local ticks), as --clock sets it.
  void relaunch(bool gl = false, std::optional<int64_t> clock = {}) {
    game.reset();
    GameOptions o;
    o.dataDir = dir.path();
    o.headless = true;
    o.offscreenGl = gl;
    o.mute = true;
    o.clockStart = clock;
    game = std::make_unique<Game>(o);
    game->launch();
    if (newPlayer) return;
    // A returning player: the story seen, the tutorial switched off in the settings, so a
    // flow starts its runs on the open track.
    if (PrefStore* store = Global::store()) store->setInt(keys::introShown, 1);
    ShipMovement::tut = 1;
  }
  // Set before relaunch() to play as a first launch would: the story, then the tutorial.
  bool newPlayer = false;
  // Runs the script, then dumps: the state after it.
  nlohmann::json run(const std::string& script) {
    std::ostringstream out, err;
    ScriptDriver driver(*game, out, err);
    std::istringstream in(script + "\ndump\n");
    const int code = driver.run(in);
    EXPECT_EQ(code, 0) << script << "\n" << err.str();
    std::istringstream lines(out.str());
    std::string line, last;
    while (std::getline(lines, line))
      if (!line.empty() && line.front() == '{') last = line;
    return last.empty() ? nlohmann::json() : nlohmann::json::parse(last);
  }
  // The error a script stops with, or "" when it runs through.
  std::string failure(const std::string& script) {
    std::ostringstream out, err;
    ScriptDriver driver(*game, out, err);
    std::istringstream in(script);
    driver.run(in);
    return err.str();
  }
  static bool has(const nlohmann::json& list, const std::string& item) {
    for (const auto& e : list)
      if (e == item) return true;
    return false;
  }
  static std::string textOf(const nlohmann::json& state, const std::string& name) {
    for (const auto& t : state["texts"])
      if (t["name"] == name) return t["text"];
    return {};
  }

  TempDir dir;
  std::unique_ptr<Game> game;
};

}  // namespace tw::test
