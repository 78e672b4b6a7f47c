// The session object's games-service operations: sign-in at its creation, the leaderboard and
// the score report. They live beside the other services so the session's own file keeps to the
// session.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformServices.h"
#include "engine/prefs/PrefStore.h"
#include "game/services/AdManager.h"
#include "game/services/ClickzinController.h"
#include "game/services/LeaderboardUI.h"
#include "game/services/Services.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"

namespace tw {
namespace {

GamesService* games() {
  PlatformServices* s = sessionServices();
  return s ? s->games.get() : nullptr;
}

void reportBest(GamesService& g, std::string_view key, std::string_view tag) {
  g.reportScore(Global::leaderboardID, tag, Global::storedInt(key), [](bool ok) {
    GamesStats& st = GamesStats::get();
    ++(ok ? st.scoresReported : st.reportsFailed);
    log::info(ok ? "Update Score Success" : "Update Score Fail");
  });
}

}  // namespace

void Global::Init() {
  World& w = world();
  PlatformServices* s = platformServices(w);
  if (!s) return;
  if (PrefStore* p = store(); p && !p->path().empty())
    s->games->useDataDir(p->path().parent_path());
  const Ref<Global> self(this);
  s->games->setLeaderboardOpener([self](const std::string&) {
    if (Global* g = self.get()) {
      ++GamesStats::get().leaderboardsOpened;
      LeaderboardUI::ShowUI(g->world());
    }
  });
  s->games->authenticate([](bool ok) {
    GamesStats& st = GamesStats::get();
    ++st.signInAnswers;
    st.lastSignInOk = ok;
    log::info(ok ? "games service: signed in" : "games service: sign-in failed");
  });
  // The ad manager and the install tracker live as long as the session does.
  GameObject& services = w.createObject("AdManager");
  services.addComponent<AdManager>();
  services.addComponent<ClickzinController>();
}

void Global::ShowLeaderBoard() {
  GamesService* g = games();
  if (!g) return;
  if (!g->isAuthenticated()) {
    // The player presses again once signed in.
    g->authenticate([](bool ok) {
      GamesStats& st = GamesStats::get();
      ++st.signInAnswers;
      st.lastSignInOk = ok;
      log::info(ok ? "Login Sucess" : "Login failed");
    });
    return;
  }
  g->showLeaderboard(leaderboardID);
  reportBest(*g, keys::bestScoreNovice, "Novice");
  reportBest(*g, keys::bestScoreExpert, "Expert");
}

void Global::ReportScore() {
  GamesService* g = games();
  if (g && g->isAuthenticated()) reportBest(*g, keys::bestScoreNovice, "Novice");
}

}  // namespace tw
