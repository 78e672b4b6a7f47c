/*
 * Sells a spin, turns the wheel and carries out what it stops on. TurnWheel takes the price and
 * fixes the final angle before anything moves; update then only animates towards it, and at the
 * end reduces it to a resting angle for GiveAwardByAngle. _isStarted locks out a second spin
 * meanwhile, and the revive screen's pauseTimer does so while a revive is under way. Global::coins
 * is the real balance; the two amounts kept here serve the counter's animation.
 */
#include "game/services/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/damage/ReviveUI.h"
#include "game/services/AdManager.h"
#include "game/session/Global.h"
#include "game/trivia/BibleTrivialUI.h"

namespace tw {

int FortuneWheelManager::spins = 0;
int FortuneWheelManager::lastOutcome = -1;
std::function<int()> FortuneWheelManager::drawSector;

namespace {
const bool registered = registerStaticReset([] {
  FortuneWheelManager::spins = 0;
  FortuneWheelManager::lastOutcome = -1;
  FortuneWheelManager::drawSector = nullptr;
});
constexpr float kFullTurns = 1800;  // five whole turns before the sector
}  // namespace

const HandlerTable* FortuneWheelManager::handlers() const {
  static const HandlerTable table = HandlerTable::of<FortuneWheelManager>({
      {"TurnWheel", &FortuneWheelManager::TurnWheel},
  });
  return &table;
}

// The cases are the exact resting angles, multiples of 30 from -330 to 0, so a change to the
// sector spacing must change them too. Two sectors each lead to Nothing, Trivia, Revive and
// NoahTrivia, and the remaining four to Video.
FortuneWheelManager::Outcome FortuneWheelManager::outcomeFor(int r) {
  switch (r) {
    case -30:
    case -60:
      return Outcome::Nothing;
    case -90:
    case -120:
      return Outcome::Trivia;
    case -150:
    case -180:
      return Outcome::Revive;
    case -270:
    case -300:
      return Outcome::NoahTrivia;
    default:  // -210, -240, -330 and 0
      return Outcome::Video;
  }
}

void FortuneWheelManager::awake() {
  (void)registered;
  CurrentCoinsAmount = PreviousCoinsAmount = Global::coins;
  if (Text* t = CurrentCoinsText.get()) t->setText(std::to_string(CurrentCoinsAmount));
}

// A missing revive screen counts as no revive, so the wheel can still turn without one.
bool FortuneWheelManager::reviveUnderWay() const {
  const ReviveUI* r = reviveUiScript.get();
  return r && r->pauseTimer;
}

void FortuneWheelManager::TurnWheel() {
  // The balance may have moved since the screen opened (a coin revive refused, a video paid):
  // the live balance decides.
  CurrentCoinsAmount = Global::coins;
  if (_isStarted || CurrentCoinsAmount < TurnCost || reviveUnderWay()) return;
  _currentLerpRotationTime = 0;
  for (size_t i = 0; i < _sectorsAngles.size(); ++i)
    _sectorsAngles[i] = 30.0f * static_cast<float>(i + 1);
  // The clamp keeps the index inside the twelve angles whatever a replaced draw answers.
  int k = drawSector ? drawSector() : world().random().range(0, 12);
  k = std::clamp(k, 0, 11);
  // Negative angles turn the wheel the other way round. Sector 0 gives -(30 + 1800) = -1830, and
  // sector 11 gives -(360 + 1800) = -2160.
  _finalAngle = -(_sectorsAngles[static_cast<size_t>(k)] + kFullTurns);
  _isStarted = true;
  // Taken before the price is deducted, so that the counter has a start and an end to run between:
  // 500 and 200 for a price of 300.
  PreviousCoinsAmount = CurrentCoinsAmount;
  // The price leaves the live balance and is saved at the spin; the counter only shows it.
  Global::coins -= TurnCost;
  Global::Save();
  CurrentCoinsAmount = Global::coins;
  ++spins;
  if (Text* t = CoinsDeltaText.get()) {
    t->setText("-" + std::to_string(TurnCost));
    t->gameObject().setActive(true);
  }
  startCoroutine(HideCoinsDelta());
  startCoroutine(UpdateCoinsAmount());
  SoundController::PlaySpinSound();
}

void FortuneWheelManager::update() {
  // Read from the live balance each frame, so coins paid elsewhere unlock the button without
  // reopening the screen. TurnWheel repeats these conditions itself and does not rely on the
  // button's state.
  const bool affordable = Global::coins >= TurnCost;
  if (!_isStarted) CurrentCoinsAmount = std::max(CurrentCoinsAmount, 0);
  const bool ready = !_isStarted && affordable && !reviveUnderWay();
  if (GameObject* hint = coinPopUpMsg.get()) hint->setActive(!affordable && !_isStarted);
  if (Button* b = TurnButton.get()) {
    b->interactable = ready;
    if (Image* img = b->getComponent<Image>()) img->color.w = ready ? 1.0f : 0.5f;
  }
  if (!_isStarted) return;
  _currentLerpRotationTime += world().time().deltaTime;
  if (_currentLerpRotationTime > kSpinSeconds) {
    // Cleared before the award is given, so the spin is over by the time the outcome acts and the
    // next frame cannot award it twice.
    _isStarted = false;
    _currentLerpRotationTime = kSpinSeconds;
    // Dropping the whole turns leaves the picture where it is: -1830 becomes -30 and -2160 becomes
    // 0. The next spin starts from this angle, so the wheel does not jump.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    if (GameObject* c = Circle.get())
      c->transform().setLocalRotation(
          glm::angleAxis(glm::radians(_startAngle), glm::vec3(0, 0, 1)));
    GiveAwardByAngle();
    startCoroutine(HideCoinsDelta());
    return;
  }
  const float t = std::clamp(_currentLerpRotationTime / kSpinSeconds, 0.0f, 1.0f);
  // Smootherstep: slow at both ends, with speed and acceleration zero there. Halfway, t = 0.5
  // gives 0.125 * (0.5 * -12 + 10) = 0.5.
  const float e = t * t * t * (t * (6 * t - 15) + 10);
  const float angle = _startAngle + (_finalAngle - _startAngle) * e;
  if (GameObject* c = Circle.get())
    c->transform().setLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
}

void FortuneWheelManager::GiveAwardByAngle() {
  SoundController::stopSpinSound();
  // Rounded, not truncated, so that a float just short of -30 would still match its case.
  const Outcome o = outcomeFor(static_cast<int>(std::lround(_startAngle)));
  lastOutcome = static_cast<int>(o);
  ReviveUI* revive = reviveUiScript.get();
  switch (o) {
    case Outcome::Nothing:
      SoundController::PlaySound("Wrong Answer");
      break;
    case Outcome::Trivia:
    case Outcome::NoahTrivia:
      // The revive screen's trivia action opens the quiz; this sector chooses its bank before
      // the quiz draws its first question. Without a quiz (no usable bank) the step is skipped.
      if (revive) revive->OnButtonPressed(ReviveUI::Trivia);
      if (BibleTrivialUI* quiz = BibleTrivialUI::live()) quiz->noahQuiz = o == Outcome::NoahTrivia;
      break;
    case Outcome::Revive:
      // The flag is raised before the coroutine starts, so a revive already under way is not
      // started again, and TurnWheel refuses to spin from this moment.
      if (revive && !revive->pauseTimer) {
        revive->pauseTimer = true;
        startCoroutine(revive->Revive(kReviveWait));
      }
      break;
    case Outcome::Video:
      AdManager::showRewardVideoAds("");
      break;
  }
}

void FortuneWheelManager::RewardCoins(int awardCoins) {
  PreviousCoinsAmount = CurrentCoinsAmount;
  Global::coins += awardCoins;
  Global::Save();
  CurrentCoinsAmount = Global::coins;
  if (Text* t = CoinsDeltaText.get()) {
    t->setText("+" + std::to_string(awardCoins));
    t->gameObject().setActive(true);
  }
  startCoroutine(UpdateCoinsAmount());
}

Task FortuneWheelManager::HideCoinsDelta() {
  co_await wait(1.0f);
  if (Text* t = CoinsDeltaText.get()) t->gameObject().setActive(false);
}

// Runs the counter from the previous to the current amount in half a second: from 500 to 200 it
// shows 350 after 0.25 s. The loop ends before the fraction reaches 1, so the last lines write the
// exact amount.
Task FortuneWheelManager::UpdateCoinsAmount() {
  World& w = world();
  const Ref<Text> text = CurrentCoinsText;
  for (float elapsed = 0; elapsed < 0.5f; elapsed += w.time().deltaTime) {
    const float f = std::min(elapsed * 2, 1.0f);
    const float shown = static_cast<float>(PreviousCoinsAmount) +
                        static_cast<float>(CurrentCoinsAmount - PreviousCoinsAmount) * f;
    if (Text* t = text.get()) t->setText(std::to_string(static_cast<int>(shown)));
    co_await nextFrame();
  }
  PreviousCoinsAmount = CurrentCoinsAmount;
  if (Text* t = text.get()) t->setText(std::to_string(CurrentCoinsAmount));
}

}  // namespace tw
