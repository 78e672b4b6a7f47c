/*
 * Runs a cycle of push and stall on the boat's speed. update() passes through its stages in order:
 * the gauge fills, the button shows while the boat slows and the second bar fills, then the speed
 * is held at 0 and `timer` counts down. At 0 the shared health is emptied and the life is spent;
 * update() then waits for the boat to be alive before it restarts. A click restarts the cycle from
 * any earlier stage.
 */
#include "game/track/PushPanelManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/SmoothFollow.h"
#include "game/damage/HealthBar.h"
#include "game/ship/ShipMovement.h"

namespace tw {

namespace {
float scratchSpeed = 0;

bool boatAlive() {
  const HealthBar* h = HealthBar::instance.get();
  return HealthBar::health > 0 && (!h || !h->isDead);
}
}  // namespace

void PushPanelManager::start() {
  setTimerText(kCountdown);
  timer = kCountdown;
  if (Image* f = fillBar.get()) f->fillAmount = 0;
  if (GameObject* b = pushButton.get()) b->setActive(false);
  if (Image* f = pushButtonFillBar.get()) f->fillAmount = 0;
  if (GameObject* o = world().findWithTag("Ship")) boat = Ref<GameObject>(o);
  if (GameObject* o = world().findWithTag("MainCamera")) boatCamera = Ref<GameObject>(o);
}

// The reference points into the ship's own component, so writing to it changes the boat. Without
// one, callers write to a scratch value that is zeroed on each call.
float& PushPanelManager::boatSpeed() const {
  if (GameObject* b = boat.get())
    if (ShipMovement* s = b->getComponent<ShipMovement>()) return s->speed;
  scratchSpeed = 0;
  return scratchSpeed;
}

void PushPanelManager::setTimerText(int value) {
  if (Text* t = timerText.get()) t->setText(std::to_string(std::max(value, 0)));
}

void PushPanelManager::restart() {
  setTimerText(kCountdown);
  timer = kCountdown;
  healTimeValue = 0;
  if (GameObject* b = pushButton.get()) b->setActive(false);
  if (Image* f = fillBar.get()) f->fillAmount = 0;
  if (Image* f = pushButtonFillBar.get()) f->fillAmount = 0;
  boatSpeed() = kPushSpeed;
}

void PushPanelManager::update() {
  // Only a live run counts down: not paused away, not sinking, not waiting on the revive.
  if (!ShipMovement::isPlay) return;
  if (spent_) {
    if (!boatAlive()) return;
    // Revived: the new life starts its cycle with the boat under way, not stalled.
    spent_ = false;
    restart();
    return;
  }
  if (!boatAlive()) return;
  const float dt = world().time().deltaTime;
  Image* gauge = fillBar.get();
  if (!gauge) return;
  gauge->fillAmount = std::min(gauge->fillAmount + kGaugeRate * dt, 1.0f);
  if (gauge->fillAmount < 1) return;

  if (GameObject* b = pushButton.get()) b->setActive(true);
  Image* bar = pushButtonFillBar.get();
  float& speed = boatSpeed();
  // A stopped boat never sails backwards.
  speed = std::max(speed - kSlowDown * dt, 0.0f);
  // At 0.2 a second the bar takes 5 s, in which the boat can lose 8 * 5 = 40, just what a push
  // gives.
  if (bar) bar->fillAmount = std::min(bar->fillAmount + pushButtonTimerSpeed * dt, 1.0f);
  if (bar && bar->fillAmount < 1) return;

  speed = 0;
  // Gathers frame times into whole seconds; what goes beyond a second is dropped at the reset.
  healTimeValue += dt;
  if (healTimeValue < 1) return;
  timer -= 1;
  healTimeValue = 0;
  setTimerText(timer);
  if (timer <= 0) {
    spent_ = true;
    HealthBar::health = 0;
    if (HealthBar* h = HealthBar::instance.get()) h->UpdateHealth();
  }
}

void PushPanelManager::pushButtonClick() {
  // Once the life is lost only the revival in update() may restart the cycle.
  if (spent_) return;
  restart();
  if (GameObject* c = boatCamera.get())
    if (SmoothFollow* f = c->getComponent<SmoothFollow>()) f->pullBack();
}

}  // namespace tw
