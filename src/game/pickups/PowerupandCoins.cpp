/*
 * Trigger contacts feed the run: coins pass through collectCoin to countCoin, and other objects go
 * to takePowerUp. A Multiplier, Magnet or Shield sets its flag and schedules a call by name that
 * clears it again. While ShipMovement::isPlay is set, update adds points for time, empties a full
 * meter and runs down the bar of the latest power-up. The HUD is fed through HudUI's static
 * members, which start sets for the new run.
 */
#include "game/pickups/PowerupandCoins.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/hud/HudUI.h"
#include "game/session/Global.h"
#include "game/ship/RunSounds.h"
#include "game/ship/ShipMovement.h"

namespace tw {

namespace {
constexpr int kRunFrameRate = 30;
constexpr float kScoreTick = 0.5f;  // one point per half second of live play
constexpr int kCoinScore = 50;
constexpr int kPowerUpScore = 500;
constexpr int kMultiplierOn = 2;
constexpr float kShieldFadeSeconds = 0.5f;
enum PowerIcon { kShieldIcon = 0, kMagnetIcon = 1, kMultiplierIcon = 2 };
}  // namespace

const HandlerTable* PowerupandCoins::handlers() const {
  static const HandlerTable table = HandlerTable::of<PowerupandCoins>({
      {"DecreaseTime", &PowerupandCoins::DecreaseTime},
      {"DecreaseMagnetTime", &PowerupandCoins::DecreaseMagnetTime},
      {"DecreaseShieldTime", &PowerupandCoins::DecreaseShieldTime},
      {"ScoreByBird", &PowerupandCoins::ScoreByBird},
  });
  return &table;
}

void PowerupandCoins::start() {
  HudUI::powerSliderValue = power;
  HudUI::coins = 0;
  HudUI::score = 0;
  world().time().targetFrameRate = kRunFrameRate;
  coin = 0;
}

void PowerupandCoins::update() {
  if (!ShipMovement::isPlay) return;
  HudUI::coins = coin + scoreCoins;
  // Subtracting the tick rather than zeroing keeps the excess: 0.52 pays one point and leaves 0.02
  // towards the next.
  if (scorecounter > kScoreTick) {
    ++score;
    HudUI::score = score;
    scorecounter -= kScoreTick;
  } else {
    scorecounter += world().time().deltaTime;
  }
  // Under the multiplier the meter rises by 2, so it can go from 49 to 51 and miss 50 exactly; the
  // excess is dropped.
  if (power >= kPowerMeterFull) {
    RunSounds::PlaySound("Corvalen", &gameObject());
    power = 0;
    HudUI::powerSliderValue = 0;
  }
  // The bar shows the fraction left: 4 s of 10 gives 0.4. A zero duration never enters this
  // branch, so the division does not meet a zero maximum.
  if (currentPowerValue > 0) {
    currentPowerValue -= world().time().deltaTime;
    HudUI::selectedPowerBarValue = currentPowerValue / currentPowerMax;
  }
}

// The multiplier scales points, coins and meter alike: at 2, one coin gives 100 points, 2 coins
// and 2 on the meter.
void PowerupandCoins::countCoin() {
  score += multiplier * kCoinScore;
  HudUI::score = score;
  coin += multiplier;
  RunSounds::PlayCollectable("Coin");
  power += multiplier;
  HudUI::powerSliderValue = power;
  HudUI::coins = coin + scoreCoins;
}

void PowerupandCoins::ScoreByBird() {
  countCoin();
}

void PowerupandCoins::collectCoin(GameObject& c) {
  // Counted once: later physics steps of the same frame still see it until it is gone.
  if (c.isDestroying()) return;
  countCoin();
  world().destroy(c);
}

void PowerupandCoins::onTriggerStay(Collider& other) {
  if (other.gameObject().compareTag("Coin")) collectCoin(other.gameObject());
}

void PowerupandCoins::onTriggerEnter(Collider& other) {
  GameObject& o = other.gameObject();
  if (o.compareTag("Coin"))
    collectCoin(o);
  else if (!o.isDestroying())
    takePowerUp(o);
}

// Taking the same kind again restarts its full duration rather than adding to it. Timers of other
// kinds keep running, since each is cancelled by its own call name.
void PowerupandCoins::startPowerTimer(const char* endCall, int seconds) {
  time = seconds;
  cancelInvoke(endCall);
  invoke(endCall, static_cast<float>(time));
}

void PowerupandCoins::takePowerUp(GameObject& p) {
  const std::string& tag = p.tag();
  if (tag == "Ammo") {
    RunSounds::PlayCollectable("SpPower");
    world().destroy(p);
    return;
  }
  // Every trigger that is not a coin arrives here, so objects with other tags must be left alone,
  // neither scored nor destroyed.
  if (tag != "Multiplier" && tag != "Magnet" && tag != "Shield") return;
  score += kPowerUpScore;
  HudUI::score = score;
  RunSounds::PlayCollectable("SpPower");
  if (tag == "Multiplier") {
    mul = true;
    multiplier = kMultiplierOn;
    startPowerTimer("DecreaseTime",
                    Global::entry(Global::multiplierPowers, Global::multiplierLevel()));
    HudUI::SetSelectedPower(kMultiplierIcon);
  } else if (tag == "Magnet") {
    magnet1 = true;
    startPowerTimer("DecreaseMagnetTime",
                    Global::entry(Global::magnetPowers, Global::magnetLevel()));
    HudUI::SetSelectedPower(kMagnetIcon);
  } else {
    startCoroutine(EnableShield());
    // Set here too, so the flag does not depend on when the sequence first runs.
    shield = true;
    startPowerTimer("DecreaseShieldTime",
                    Global::entry(Global::shieldPowers, Global::shieldLevel()));
    HudUI::SetSelectedPower(kShieldIcon);
  }
  world().destroy(p);
  // All kinds share one bar, so a new pickup takes it over even while an older power-up is still
  // running.
  currentPowerValue = currentPowerMax = static_cast<float>(time);
}

void PowerupandCoins::DecreaseTime() {
  mul = false;
  multiplier = 1;
  cancelInvoke("DecreaseTime");
}

void PowerupandCoins::DecreaseMagnetTime() {
  magnet1 = false;
  cancelInvoke("DecreaseMagnetTime");
}

void PowerupandCoins::DecreaseShieldTime() {
  shield = false;
  // The id is kept so that a shield taken during the fade can stop it.
  disableShield_ = startCoroutine(DisableShield());
  cancelInvoke("DecreaseShieldTime");
}

Task PowerupandCoins::EnableShield() {
  // A fade still waiting from the last shield would otherwise hide the new one when its half
  // second ended.
  if (disableShield_) stopCoroutine(std::exchange(disableShield_, 0));
  if (GameObject* s = Shield.get()) s->setActive(true);
  shield = true;
  // animState is 1 while the shield is up, so renewing it does not play the opening again.
  if (animState == 0) {
    shieldAnim.setTrigger("EnableShield");
    animState = 1;
  }
  co_await nextFrame();
}

Task PowerupandCoins::DisableShield() {
  if (animState == 1) {
    shieldAnim.setTrigger("DisableShield");
    animState = 0;
  }
  // The object stays active for the fade; hiding it at once would cut the closing animation off.
  co_await wait(kShieldFadeSeconds);
  if (GameObject* s = Shield.get()) s->setActive(false);
  disableShield_ = 0;
}

}  // namespace tw
