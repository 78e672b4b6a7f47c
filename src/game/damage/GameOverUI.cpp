/*
 * Closes a run: start() shows the figures from SetData(), settles the best score, adds the run's
 * coins to the total and reports the score. OnButtonPressed() then sends a press to its action.
 * Retry, Home and the delayed trip after a share all meet in leaveFor(), whose leaving flag lets
 * the first through and drops the rest. Buy and LeaderBoard do not touch that flag, so the screen
 * can still be left afterwards.
 */
#include "game/damage/GameOverUI.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/menus/Fader.h"
#include "game/services/IntentShareScript.h"
#include "game/session/Global.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/StoredKeys.h"
#include "game/store/StoreUI.h"

namespace tw {

namespace {

void show(const Ref<Text>& text, int value) {
  if (Text* t = text.get()) t->setText(std::to_string(value));
}

}  // namespace

const HandlerTable* GameOverUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<GameOverUI>({
      {"OnButtonPressed", &GameOverUI::OnButtonPressed},
  });
  return &table;
}

void GameOverUI::SetData(int s, int c, int d) {
  score = s;
  coins = c;
  distance = d;
}

// The stored best is written only when beaten: with 300 stored, a score of 250 returns 300 and
// writes nothing, while 420 is stored and returned. Without a store the run's own score is
// returned.
int GameOverUI::keepBestScore() const {
  PrefStore* store = Global::store();
  if (!store) return score;
  const std::string_view key =
      Global::gameMode == Global::GameModes::Expert ? keys::bestScoreExpert : keys::bestScoreNovice;
  const int best = StoredKeys::getInt(*store, key);
  if (best >= score) return best;
  store->setInt(key, score);
  return score;
}

void GameOverUI::start() {
  SoundController::StopGameSounds();
  show(bestScoreT, keepBestScore());
  show(scoreT, score);
  show(coinsT, coins);
  show(distanceT, distance);
  // Added before Save() and before the total is shown, so both include this run.
  Global::coins += coins;
  Global::Save();
  Global::ReportScore();
  show(totalCoinsT, Global::coins);
  startCoroutine(FlipShowAd());
}

// Flips a stored flag: 1 becomes 0, and whatever else becomes 1.
Task GameOverUI::FlipShowAd() {
  co_await wait(kShowAdDelay);
  if (PrefStore* store = Global::store())
    store->setInt(keys::showad, StoredKeys::getInt(*store, keys::showad) != 1 ? 1 : 0);
}

void GameOverUI::OnButtonPressed(const std::string& button) {
  SoundController::ButtonClick();
  if (button == "Retry") {
    retry();
  } else if (button == "Home") {
    leaveFor(std::string(scenes::menu), Sound::AsItIs);
  } else if (button == "Buy") {
    StoreUI::ShowUI(world());
  } else if (button == "LeaderBoard") {
    Global::ShowLeaderBoard();
  } else if (button == "NativeShare") {
    share();
  }
}

void GameOverUI::share() {
  IntentShareScript::Share();
  // One reward per screen: a second press within the second before the menu loads shares
  // again but pays nothing.
  if (sharePaid) return;
  sharePaid = true;
  Global::coins += kShareCoins;
  Global::Save();
  startCoroutine(HomeAfterShare());
}

Task GameOverUI::HomeAfterShare() {
  co_await wait(kShareHomeDelay);
  leaveFor(std::string(scenes::menu), Sound::AsItIs);
}

// A stored 1 under keys::all leads back to the main play scene. Otherwise LevelCatalogue::step()
// names the scene, or the default step is used when there is no store.
void GameOverUI::retry() {
  PrefStore* store = Global::store();
  if (store && StoredKeys::getInt(*store, keys::all) == 1) {
    leaveFor(std::string(scenes::mainGamePlay), Sound::IntoARun);
    return;
  }
  leaveFor(store ? LevelCatalogue::step(*store, scenes::gameOverStepDefault)
                 : std::string(scenes::gameOverStepDefault),
           Sound::IntoARun);
}

void GameOverUI::leaveFor(std::string scene, Sound sound) {
  if (leaving) return;
  leaving = true;
  // Stays empty for Sound::AsItIs, so the fade to the menu carries no sound change.
  Fader::Action also;
  // Both ways back into a run hear it whole: the revive screen stopped the music and this
  // screen muted the run's sounds.
  if (sound == Sound::IntoARun)
    also = [] {
      SoundController::PlayGameSounds();
      screens::restartMusic();
    };
  Fader::FadeToScene(world(), std::move(scene), &gameObject(), std::move(also));
}

}  // namespace tw
