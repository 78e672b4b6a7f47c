#pragma once
// The platform's outside services as game code reaches them: through the world's Platform, or
// not at all (a scene built on its own in a test has none, and every caller copes).
namespace tw {

class World;
struct PlatformServices;

PlatformServices* platformServices(World& world);
// Through the live session object; null before Global exists.
PlatformServices* sessionServices();

}  // namespace tw

#include <string>

namespace tw {

// What the game asked of the games service this launch, for the dump and the tests.
struct GamesStats {
  int signInAnswers = 0;
  bool lastSignInOk = false;
  int scoresReported = 0;  // answered with success
  int reportsFailed = 0;
  int leaderboardsOpened = 0;
  static GamesStats& get();
};

}  // namespace tw
