#include "game/damage/ReviveUI.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/damage/HealthBar.h"
#include "game/menus/PopUpUI.h"
#include "game/services/AdManager.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"
#include "game/trivia/BibleTrivialUI.h"
#include "game/trivia/Question.h"

namespace tw {

namespace {

constexpr int kPriceStep = 100;
constexpr float kReviveWait = 0.5f;
// The largest factor whose price still fits an int.
constexpr int kMaxFactor = INT_MAX / kPriceStep;

// The stored factor, kept to 1.. so a damaged store can neither make a revive free, pay the
// player for one, nor overflow the price.
int storedFactor() {
  const int raw = Global::storedInt(keys::reviveCoinMultiplayer);
  const int factor = std::clamp(raw, 1, kMaxFactor);
  if (factor != raw)
    log::warn("stored revive price factor {} is out of range; using {}", raw, factor);
  return factor;
}

}  // namespace

const HandlerTable* ReviveUI::handlers() const {
  static const HandlerTable table = HandlerTable::of<ReviveUI>({
      {"OnBackPressed", &ReviveUI::OnBackPressed},
      {"OnButtonPressed", &ReviveUI::OnButtonPressed},
  });
  return &table;
}

ReviveUI* ReviveUI::ShowUI(World& world) {
  ReviveUI* screen = ScreenUI<ReviveUI>::ShowUI(world);
  SoundController::StopSource("Music");
  return screen;
}

int ReviveUI::price() {
  return storedFactor() * kPriceStep;
}

void ReviveUI::start() {
  screens::registerForBack(*this);
  waitTime = std::numeric_limits<float>::infinity();
  showTexts();
}

void ReviveUI::showTexts() {
  if (Text* t = reviveCoinText.get()) t->setText(std::to_string(price()));
  if (Text* t = availableCoins.get()) t->setText(std::to_string(Global::coins));
}

void ReviveUI::update() {
  showTexts();
  if (timer > waitTime) {
    OnBackPressed();
    return;
  }
  if (pauseTimer || PopUpUI::live() || BibleTrivialUI::live()) return;
  timer += world().time().deltaTime;
  // Without a time limit there is nothing to count down: the bar stays full.
  const float left = std::isinf(waitTime) ? 1.0f : (waitTime - timer) / waitTime;
  if (Slider* s = slider.get()) s->setValue(std::clamp(left, 0.0f, 1.0f));
}

void ReviveUI::OnButtonPressed(int index) {
  if (pauseTimer) return;
  SoundController::ButtonClick();
  switch (index) {
    case Coins:
      payWithCoins();
      break;
    case Video:
      // The ad manager starts the revive when the video's reward arrives.
      AdManager::showRewardVideoAds(AdManager::kReviveTag);
      break;
    // The quiz and the panel decide the revive themselves: this screen hands over to them.
    case Trivia:
      if (!BibleTrivialUI::available()) break;
      if (Button* b = bibleTrivialBtn.get()) b->interactable = false;
      BibleTrivialUI::ShowUI(world(), false);
      world().destroy(gameObject());
      break;
    case Questions:
      Question::ShowUI(world());
      world().destroy(gameObject());
      break;
    default:
      break;
  }
}

void ReviveUI::payWithCoins() {
  const int cost = price();
  if (Global::coins < cost) {
    if (PopUpUI* p = PopUpUI::ShowUI(world())) p->SetData({}, nullptr);
    return;
  }
  Global::coins -= cost;
  Global::Save();
  startCoroutine(Revive(kReviveWait));
  showTexts();
}

Task ReviveUI::Revive(float wait) {
  pauseTimer = true;
  const Ref<ReviveUI> self(this);
  World& w = world();
  const double startedAt = w.time().realtimeSinceStartup;
  while (w.time().realtimeSinceStartup - startedAt < wait) co_await nextFrame();
  if (HealthBar* hb = HealthBar::instance.get()) hb->Revive();
  if (PrefStore* s = Global::store()) s->setInt(keys::reviveCoinMultiplayer, storedFactor() + 1);
  if (ReviveUI* screen = self.get()) w.destroy(screen->gameObject());
}

void ReviveUI::OnBackPressed() {
  if (pauseTimer) return;
  SoundController::ButtonClick();
  if (HealthBar* hb = HealthBar::instance.get()) hb->GameOver();
  world().destroy(gameObject());
}

void ReviveUI::onDestroy() {
  screens::removeFromBack(*this);
}

}  // namespace tw
