#pragma once
// The games service of this desktop: a local profile that signs in at once (unless a test mode
// refuses it) and a leaderboard that keeps this device's best score per board and tag. The
// scores live in their own SQLite file, "scores.db" beside the preferences, written through the
// preference store's machinery (one transaction per save, a damaged file moved aside, never a
// crash); until a data folder is given they are kept in memory.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/GamesService.h"
#include "engine/prefs/PrefStore.h"

namespace tw {

class LocalGamesService final : public GamesService {
 public:
  static constexpr const char* kFileName = "scores.db";

  LocalGamesService();

  void authenticate(Answer answer) override;
  bool isAuthenticated() const override { return authenticated_; }
  void reportScore(std::string_view board, std::string_view tag, int score, Answer answer) override;
  void showLeaderboard(std::string_view board) override;
  int bestScore(std::string_view board, std::string_view tag) const override;
  void useDataDir(const std::filesystem::path& dir) override;
  void setTestMode(GamesTestMode mode) override { mode_ = mode; }
  GamesTestMode testMode() const override { return mode_; }
  void pump(double now) override;

  static std::string scoreKey(std::string_view board, std::string_view tag);

 private:
  void later(std::function<void()> f) { queued_.push_back(std::move(f)); }

  PrefStore scores_;
  bool authenticated_ = false;
  GamesTestMode mode_ = GamesTestMode::Normal;
  std::deque<std::function<void()>> queued_;
};

}  // namespace tw
