#pragma once
// A games service: sign-in of the local player, a leaderboard screen and score reports.
// Answers come later, at the start of a frame on the main thread (see PlatformServices).
//
//   games.authenticate([](bool ok) { log::info("signed in: {}", ok); });
//   games.reportScore(board, "Novice", best, [](bool ok) { ... });
//   games.showLeaderboard(board);   // the local service asks the game to open its own screen
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tw {

enum class GamesTestMode {
  Normal,        // sign-in succeeds
  RefuseSignIn,  // every sign-in is refused
};

class GamesService {
 public:
  using Answer = std::function<void(bool)>;
  // Opens the leaderboard screen for a board; the local service has the game draw its own.
  using LeaderboardOpener = std::function<void(const std::string& board)>;
  virtual ~GamesService() = default;

  virtual void authenticate(Answer answer) = 0;
  virtual bool isAuthenticated() const = 0;
  // Reports a score to a board. `tag` tells the game's modes apart on one board (the services
  // call it a score tag). Refused (answer false) without a signed-in player.
  virtual void reportScore(std::string_view board, std::string_view tag, int score,
                           Answer answer) = 0;
  virtual void showLeaderboard(std::string_view board) = 0;
  // The best score this device has reported for the board and tag, or -1 when none.
  virtual int bestScore(std::string_view board, std::string_view tag) const = 0;
  // Where the service may keep its own files (the local one keeps its scores there).
  virtual void useDataDir(const std::filesystem::path&) {}

  virtual void setTestMode(GamesTestMode mode) = 0;
  virtual GamesTestMode testMode() const = 0;
  virtual void pump(double now) = 0;
  void setLeaderboardOpener(LeaderboardOpener opener) { opener_ = std::move(opener); }

 protected:
  void openLeaderboard(const std::string& board) const {
    if (opener_) opener_(board);
  }

 private:
  LeaderboardOpener opener_;
};

}  // namespace tw
