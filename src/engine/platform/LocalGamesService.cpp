/*
 * Each request is queued as a closure and runs at the next pump, so no answer arrives inside the
 * call that asked for it. Closures run in the order they were queued, which lets a score reported
 * right after authenticate, in the same frame, find the player signed in. The scores sit in one
 * store that useDataDir replaces with a file, merging in what was held so far.
 */
#include "engine/platform/LocalGamesService.h"

#include "engine/core/Log.h"

namespace tw {

LocalGamesService::LocalGamesService() : scores_(PrefStore::inMemory()) {}

std::string LocalGamesService::scoreKey(std::string_view board, std::string_view tag) {
  std::string key = "best/";
  key += board;
  key += '/';
  key += tag;
  return key;
}

void LocalGamesService::useDataDir(const std::filesystem::path& dir) {
  if (dir.empty()) return;
  PrefStore file = PrefStore::open(dir / kFileName);
  // Scores reported before the folder was known are kept, the better of the two winning.
  for (const PrefEntry& e : scores_.entries()) {
    const int* v = std::get_if<int32_t>(&e.value);
    if (v && file.getInt(e.key, -1) < *v) file.setInt(e.key, *v);
  }
  scores_ = std::move(file);
  scores_.save();
}

void LocalGamesService::authenticate(Answer answer) {
  const bool ok = mode_ != GamesTestMode::RefuseSignIn;
  later([this, ok, answer = std::move(answer)] {
    authenticated_ = ok;
    if (answer) answer(ok);
  });
}

void LocalGamesService::reportScore(std::string_view board, std::string_view tag, int score,
                                    Answer answer) {
  // The key is built now because board and tag are views that may be gone when the closure runs.
  later([this, key = scoreKey(board, tag), score, answer = std::move(answer)] {
    bool ok = authenticated_ && score >= 0;
    // A score that doesn't beat the best still answers true: with a best of 40, reporting 30
    // writes nothing and succeeds.
    if (ok && scores_.getInt(key, -1) < score) {
      scores_.setInt(key, score);
      ok = scores_.save();
    }
    if (answer) answer(ok);
  });
}

void LocalGamesService::showLeaderboard(std::string_view board) {
  if (!authenticated_) {
    log::info("games service: the leaderboard needs a signed-in player");
    return;
  }
  later([this, b = std::string(board)] { openLeaderboard(b); });
}

int LocalGamesService::bestScore(std::string_view board, std::string_view tag) const {
  const int v = scores_.getInt(scoreKey(board, tag), -1);
  // A hand-edited file can hold anything; a negative best is no best.
  return v < 0 ? -1 : v;
}

void LocalGamesService::pump(double) {
  std::deque<std::function<void()>> due;
  // Swapping first means a request made from inside an answer waits for the next pump and can't
  // change the deque being walked.
  due.swap(queued_);
  for (auto& f : due) f();
}

}  // namespace tw
