// Real saves under SIGKILL: the game binary plays runs headless, pays for a revive and is
// credited at game over, and is killed at random moments. Every restart must find a store that
// passes its integrity check and holds a balance the game saved - the last one it reported or
// the one it was making - never a mix and never an older one.
//
// A reference run (driven step by step, so it can find the revive and game-over screens)
// records the script and the balance after every step; each killed run replays that script on
// a fresh store, so the balance it may show is known for every moment.
//
// Short form (CI): 12 kills (3 under the sanitizers). Long form: TW_KILL_ROUNDS=300.
#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/PrefsTestFiles.h"
#include "robustness/GameProcess.h"
#include "robustness/RobustnessConfig.h"
#include "robustness/RunToTheEnd.h"
#include "support/RunGame.h"

namespace tw {
namespace {

using nlohmann::json;

constexpr int kGameOvers = 1;
constexpr int kStartCoins = 2500;  // an empty store's balance

std::vector<std::string> argsFor(const std::filesystem::path& dir) {
  return {"--data-dir", dir.string(), "--seed", "3", "--clock", "2025-01-01T10:00:00", "--mute"};
}

bool hasButton(const json& d, const std::string& name) {
  if (d["buttons"].is_array())
    for (const json& b : d["buttons"])
      if (b.get<std::string>() == name) return true;
  return false;
}

// The revive screen's pay-with-coins button, by its name.
std::string coinButton(const json& d) {
  if (d["buttons"].is_array())
    for (const json& b : d["buttons"]) {
      const std::string name = b.get<std::string>();
      if (name.find("oin") != std::string::npos) return name;
    }
  return {};
}

struct Reference {
  std::string script;
  std::vector<int> balances;  // after each dump of the script
  int paidRevives = 0, credits = 0;
  double wallSeconds = 0;
  std::string problem;
};

Reference recordReference(const std::filesystem::path& dir) {
  Reference ref;
  const auto start = std::chrono::steady_clock::now();
  test::GameProcess game(argsFor(dir));
  std::string cmd = "scene Main GamePlay\n";
  bool paidThisRun = false;
  int gameOvers = 0;
  std::set<std::string> buttonsOnRevive;
  for (int step = 0; step < 20000 && gameOvers < kGameOvers; ++step) {
    const json d = game.command(cmd);
    if (!d.is_object() || !d["coins"].is_number_integer()) {
      ref.problem = "the game stopped answering after: " + cmd;
      return ref;
    }
    if (d["screens"].is_null()) {
      ref.problem = "skip: this build has no screens, so no revive and no game over";
      return ref;
    }
    ref.script += cmd + "dump\n";
    const int coins = d["coins"].get<int>();
    if (!ref.balances.empty() && coins > ref.balances.back()) ++ref.credits;
    ref.balances.push_back(coins);

    // The first wreck of a run is paid for; the second is let go, to reach game over.
    if (test::hasScreen(d, "ReviveUI")) {
      for (const json& b : d["buttons"]) buttonsOnRevive.insert(b.get<std::string>());
      const std::string pay = coinButton(d);
      if (!paidThisRun && !pay.empty()) {
        cmd = "press " + pay + "\n";
        paidThisRun = true;
        ++ref.paidRevives;
        continue;
      }
      if (hasButton(d, "LetGo")) {
        cmd = "press LetGo\n";
        continue;
      }
    }
    if (test::hasScreen(d, "GameOverUI")) {
      ++gameOvers;
      paidThisRun = false;
      cmd = "frames 5\nscene Main GamePlay\n";
      continue;
    }
    // The start panel holds the run at a crawl until it is tapped.
    cmd = hasButton(d, "InGameStartPanel") ? "press InGameStartPanel\n" : "frames 20\n";
  }
  game.send("quit\n");
  game.endInput();
  ref.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (gameOvers < kGameOvers || ref.paidRevives == 0 || ref.credits == 0) {
    std::string seen;
    for (const std::string& b : buttonsOnRevive) seen += " '" + b + "'";
    ref.problem = "the reference run reached " + std::to_string(gameOvers) + " game overs, " +
                  std::to_string(ref.paidRevives) + " paid revives and " +
                  std::to_string(ref.credits) + " credits; buttons on the revive screen:" + seen;
  }
  return ref;
}

// Complete dump lines in the killed run's output.
int dumpsWritten(const std::filesystem::path& out) {
  std::ifstream in(out);
  int n = 0;
  for (std::string line; std::getline(in, line);)
    if (!in.eof() && !line.empty() && line.front() == '{') ++n;
  return n;
}

void sleepSeconds(double s) {
  timespec t{static_cast<time_t>(s),
             static_cast<long>((s - static_cast<double>(static_cast<time_t>(s))) * 1e9)};
  nanosleep(&t, nullptr);
}

TEST(RobustCrashSafety, EveryKillLeavesASavedBalance) {
  {
    test::TempDir probe;
    const test::RunResult r = test::runGame(argsFor(probe.path()), "scene Main GamePlay\n");
    if (r.exitCode == 2) GTEST_SKIP() << "no run scene in this build: " << r.err;
  }
  test::TempDir refDir;
  const Reference ref = recordReference(refDir.path());
  if (ref.problem.rfind("skip: ", 0) == 0) GTEST_SKIP() << ref.problem.substr(6);
  ASSERT_TRUE(ref.problem.empty()) << ref.problem;
  std::printf("reference: %zu steps in %.1f s, %d paid revives, %d credits\n", ref.balances.size(),
              ref.wallSeconds, ref.paidRevives, ref.credits);
  std::fflush(stdout);  // before any fork, or each child would print it again

  const int rounds = static_cast<int>(test::envNumber("TW_KILL_ROUNDS", test::kSanitized ? 3 : 12));
  Random rng(20261222);
  int midScript = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    test::TempDir dir;
    const auto script = dir / "script.txt", out = dir / "out.txt";
    std::ofstream(script) << ref.script;
    const auto data = dir / "data";
    {
      test::GameProcess game(argsFor(data), script, out);
      // One kill in four comes early, while the game may still be opening its store.
      const double at =
          rng.range(0, 4) == 0 ? rng.range(0.0f, 0.3f) : rng.range(0.0f, 1.0f) * ref.wallSeconds;
      sleepSeconds(at);
      game.kill();
      game.wait();
    }
    const int k = dumpsWritten(out);
    if (k > 0 && k < static_cast<int>(ref.balances.size())) ++midScript;
    const auto file = data / PrefStore::kFileName;
    if (std::filesystem::exists(file)) {
      EXPECT_EQ(test::integrityCheck(file), "ok");
    }

    const test::RunResult again = test::runGame(argsFor(data), "dump\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    ASSERT_EQ(again.dumps.size(), 1u);
    const int coins = json::parse(again.dumps[0])["coins"].get<int>();
    // The last balance the killed run reported, or the one of the step it was in.
    const int reported = k == 0 ? kStartCoins : ref.balances[static_cast<size_t>(k - 1)];
    const int inFlight = ref.balances[std::min(static_cast<size_t>(k), ref.balances.size() - 1)];
    EXPECT_TRUE(coins == reported || coins == inFlight)
        << "restart holds " << coins << " coins; the killed run had reported " << reported
        << " after step " << k << " and would have saved " << inFlight << " next";
    for (const auto& e : std::filesystem::directory_iterator(data))
      EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos)
          << "a killed save was taken for a damaged store: " << e.path();
  }
  std::printf("kills: %d rounds, %d in the middle of the script\n", rounds, midScript);
  EXPECT_GT(midScript, 0) << "no kill landed while the game was playing";
}

}  // namespace
}  // namespace tw
