#pragma once
// Random input: a seeded stream of taps, swipes, keys, back presses, button presses and pauses
// on whatever is on screen, from the first scene of a launch through every screen it can
// reach, with the game's promises checked after every event:
//
//  - the coin balance is never negative;
//  - it changes only where money moves (a run ending, the store, the revive, a reward, a
//    purchase), and a run's ending never credits more than the run collected;
//  - the stored "coins" equals the balance after every event, in memory and in the file;
//  - at most one live copy of each screen class;
//  - a fade always ends (no fader alive for more than a few seconds of unscaled time);
//  - a quit or a relaunch keeps the balance that was saved.
//
// It sees the game through the dump (scene, screens, buttons, HUD) and the session's balance,
// so it grows with the game: new screens and buttons are pressed as soon as they exist.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw {

class Game;

struct MonkeyOptions {
  uint64_t seed = 1;
  int64_t events = 10000;
  float dt = 1.0f / 60.0f;
  std::filesystem::path dataDir;  // required: the monkey's own saved game
  double maxFaderSeconds = 5;
  // One event in this many closes the game and launches it again on the same store.
  int relaunchEvery = 4000;
  // Called after every event, before the checks (tests use it to plant faults).
  std::function<void(Game&, int64_t event)> afterEvent;
  size_t maxViolations = 20;  // stop after this many
};

struct MonkeyReport {
  int64_t events = 0;
  int64_t frames = 0;
  int launches = 0;
  int64_t balanceChanges = 0;
  std::vector<std::string> violations;     // each names the event, the seed and what broke
  std::map<std::string, int64_t> scenes;   // frames seen per scene
  std::map<std::string, int64_t> screens;  // events seen per screen class
  std::map<std::string, int64_t> pressed;  // presses per button name
  double wallSeconds = 0;

  std::string summary() const;
};

MonkeyReport runMonkey(const MonkeyOptions& options);

}  // namespace tw
