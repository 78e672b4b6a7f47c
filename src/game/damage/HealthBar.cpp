/*
 * Keeps the boat's health and drives what follows from it. Trigger contacts go through DamageTable
 * to applyRow(), which takes the cost and plays the effects, while first aid adds health back.
 * update() watches the shared static health: at 0 or below it starts ShipWreck() once, which halts
 * play and opens the revive screen. That screen answers with Revive(), which resumes the run, or
 * GameOver(), which sinks the boat and shows the final figures. update() also times the chasing
 * wave, whose motions share a counter so that a newer one ends the older.
 */
#include "game/damage/HealthBar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "game/damage/DamageTable.h"
#include "game/damage/GameOverUI.h"
#include "game/damage/ReviveUI.h"
#include "game/hud/HudUI.h"
#include "game/pickups/PowerupandCoins.h"
#include "game/session/Global.h"
#include "game/ship/RunSounds.h"
#include "game/ship/ShipMovement.h"

namespace tw {

int HealthBar::health = 100;
Ref<HealthBar> HealthBar::instance;

namespace {

const bool registered = registerStaticReset([] {
  HealthBar::health = 100;
  HealthBar::instance.reset();
});

// A pad in the player's hands feels each blow that shakes the camera.
constexpr float kHitRumble = 0.6f;
constexpr float kHitRumbleSeconds = 0.25f;
constexpr float kWaveMinSeconds = 10;
constexpr float kWaveMaxSeconds = 15;
constexpr float kWaveMoveSeconds = 2;
constexpr float kSinkSeconds = 2;
constexpr float kSinkSpeed = 2;
constexpr float kHudRefreshDelay = 0.5f;
constexpr float kHitRecovery = 0.3f;
constexpr float kSharkRemoval = 0.4f;
const glm::vec3 kSharkRoll{0, -180, -180};

}  // namespace

const HandlerTable* HealthBar::handlers() const {
  static const HandlerTable table = HandlerTable::of<HealthBar>({
      {"UpdateHealth", &HealthBar::UpdateHealth},
      {"GameOver", &HealthBar::GameOver},
  });
  return &table;
}

void HealthBar::awake() {
  (void)registered;
}

void HealthBar::start() {
  instance = Ref<HealthBar>(this);
  maxHealth = Global::entry(Global::strengthLevels, Global::boatLevel());
  health = static_cast<int>(maxHealth);
  waveTimee = world().random().range(kWaveMinSeconds, kWaveMaxSeconds);
  HudUI::distance = 0;
  HudUI::health = 1;
  HudUI::maxHealth = maxHealth;
  ship = Ref<ShipMovement>(getComponent<ShipMovement>());
  player = Ref<GameObject>(world().findWithTag("Ship"));
  mag = Ref<PowerupandCoins>(player ? player->getComponent<PowerupandCoins>() : nullptr);
}

void HealthBar::refreshHud() const {
  HudUI::health = static_cast<float>(health) / maxHealth;
}

// Below zero the bar is left as it is; ShipWreck() sets it to 0 itself.
void HealthBar::UpdateHealth() {
  if (health >= 0) refreshHud();
}

void HealthBar::update() {
  if (!ShipMovement::isPlay) return;
  // Read once a frame, so contacts use the shield as the last update() saw it.
  IsTrigger = mag && mag->shield;
  if (health <= 0 && !isDead) {
    isDead = true;
    startCoroutine(ShipWreck());
    return;
  }
  if (wavecounter <= waveTimee) {
    wavecounter += world().time().deltaTime;
  } else {
    wavecounter = 0;
    // isWave starts true, so the first change lowers the wave to downY and the next brings it to
    // normalY.
    isWave = !isWave;
    startCoroutine(WaveNormal(isWave));
  }
}

void HealthBar::onTriggerEnter(Collider& other) {
  GameObject& o = other.gameObject();
  // The same volume may also hand us first aid on its first step.
  if (o.compareTag("Health")) {
    useFirstAid(o);
    return;
  }
  if (health < 1) return;
  if (const DamageRow* row = DamageTable::find(o.tag(), IsTrigger)) applyRow(*row, o);
  invoke("UpdateHealth", kHudRefreshDelay);
}

void HealthBar::applyRow(const DamageRow& row, GameObject& other) {
  if (row.setsHit) {
    // Displayed2() clears this after the recovery time, so a row that sets hit also needs the
    // HitReaction effect, as the present rows have; otherwise the camera would go on shaking.
    hit = true;
    if (Platform* p = world().service<Platform>()) p->rumble(kHitRumble, kHitRumbleSeconds);
  }
  health -= row.cost;
  const float dt = world().time().deltaTime;
  for (int k = 0; k < row.effectCount; ++k) {
    switch (row.effects[static_cast<size_t>(k)]) {
      case DamageEffect::Gravity:
        if (auto* body = other.getComponent<Rigidbody>()) {
          body->isKinematic = false;
          body->useGravity = true;
        }
        break;
      case DamageEffect::Dead:
        other.sendMessage("Dead");
        break;
      case DamageEffect::Splash:
        RunSounds::PlaySound("Splash", &other);
        break;
      case DamageEffect::RockFall:
        RunSounds::PlaySound("RockFall", &other);
        break;
      case DamageEffect::HitReaction:
        startCoroutine(Displayed2(world().random().range(1, 4)));
        break;
      case DamageEffect::SharkPush:
        other.transform().setEulerAngles(kSharkRoll);
        other.transform().translate(glm::vec3(0, -1, 0) * dt, Space::World);
        world().destroy(other, kSharkRemoval);
        break;
      case DamageEffect::TreePush:
        // One nudge, not a motion: with a tiltspeed of 30 and a 0.02 s step the tree drops 0.6
        // units.
        other.transform().translate(glm::vec3(0, -1, 0) * dt * tiltspeed, Space::World);
        break;
      case DamageEffect::BombBlast:
        // Removal waits until the end of the frame, so the mine's position can still be read
        // below.
        world().destroy(other);
        if (GameObject* blast = part.get()) {
          blast->transform().setPosition(other.transform().position());
          blast->setActive(true);
          if (auto* fx = blast->getComponent<ParticleSystem>()) fx->play();
        }
        break;
      case DamageEffect::Whirlpool:
        startCoroutine(StuckInWhirlpool());
        break;
    }
  }
}

void HealthBar::onTriggerStay(Collider& other) {
  if (other.gameObject().compareTag("Health")) useFirstAid(other.gameObject());
}

void HealthBar::useFirstAid(GameObject& kit) {
  // Several physics steps can see the kit before its removal at the end of the frame.
  if (kit.isDestroying()) return;
  RunSounds::PlayCollectable("SpPower");
  health += Global::entry(Global::healthPowers, Global::medicalKitLevel());
  // Capped at the maximum: 90 plus a kit worth 20 gives 100 when maxHealth is 100.
  health = std::min(health, static_cast<int>(maxHealth));
  world().destroy(kit);
  refreshHud();
}

Task HealthBar::Displayed2(int r) {
  RunSounds::PlaySound("Hit", &gameObject());
  if (ShipMovement* s = ship.get()) s->anim.setTrigger("IsHit");
  // Hit holds the reaction number until the end of this frame, then returns to 0 so the animation
  // is not asked for again.
  noahCharacterAnim.setInteger("Hit", r);
  co_await endOfFrame();
  noahCharacterAnim.setInteger("Hit", 0);
  co_await wait(kHitRecovery);
  hit = false;
  if (ShipMovement* s = ship.get()) s->setEnabled(true);
}

Task HealthBar::StuckInWhirlpool() {
  co_await wait(DamageTable::kWhirlpoolDelay);
  // No wreck is started here: if this takes health to 0 or less, update() notices.
  health -= DamageTable::kWhirlpoolCost;
  refreshHud();
}

float HealthBar::waveHeight() const {
  return chasingWave ? chasingWave->transform().localPosition().y : 0.0f;
}

void HealthBar::moveWave(float dy) {
  if (GameObject* w = chasingWave.get()) {
    glm::vec3 p = w->transform().localPosition();
    p.y += dy;
    w->transform().setLocalPosition(p);
  }
}

Task HealthBar::WaveNormal(bool isUp) {
  if (!ship || !ship->enabled()) co_return;
  co_await nextFrame();
  // Taking a new number ends an older motion, whose loop sees that index has moved on; two loops
  // at once would both add to the height.
  const int motion = ++index;
  const double startedAt = world().time().time;
  const float h0 = waveHeight();
  const float targetY = isUp ? normalY : downY;
  while (world().time().time - startedAt < kWaveMoveSeconds && index == motion) {
    // The speed is fixed at the start: from 0 to -3 in 2 s is -1.5 a second, or -0.03 in a 0.02 s
    // frame. The end height can miss the target slightly, but the next motion measures from where
    // the wave really is.
    moveWave((targetY - h0) / kWaveMoveSeconds * world().time().deltaTime);
    co_await nextFrame();
  }
}

Task HealthBar::ShipWreck() {
  HudUI::health = 0;
  co_await nextFrame();
  ShipMovement::isPlay = false;
  if (ShipMovement* s = ship.get()) s->setEnabled(false);
  RunSounds::StopGameSounds();
  log::info("Ship wrecked");
  ReviveUI::ShowUI(world());
  // Comes after StopGameSounds(), so that the boat's own sinking sound can be heard.
  RunSounds::Unmute(gameObject());
  RunSounds::PlaySound("Sink", &gameObject());
  HudUI::needleSpeed = -2;
}

void HealthBar::GameOver() {
  startCoroutine(GameEnding());
}

Task HealthBar::GameEnding() {
  ShipMovement* s = ship.get();
  if (s) {
    s->anim.setTrigger("IsDead");
    s->setEnabled(false);
    if (Component* b = s->buoyancy.get()) b->setEnabled(false);
  }
  if (HudUI* hud = HudUI::instance.get()) world().destroy(hud->gameObject());
  const float h0 = waveHeight();
  // Ends a running WaveNormal(), which would otherwise move the wave along with the loop below.
  ++index;
  const double startedAt = world().time().time;
  while (world().time().time - startedAt < kSinkSeconds) {
    const float dt = world().time().deltaTime;
    // Over the 2 s the boat goes down about 4 units, while the wave moves from its present height
    // to about deathY.
    transform().translate(glm::vec3(0, -kSinkSpeed, 0) * dt, Space::World);
    moveWave((deathY - h0) / kSinkSeconds * dt);
    co_await nextFrame();
  }
  ShipMovement::isPlay = false;
  sunk_ = true;
  log::info("Game over: score {}, coins {}, distance {}", HudUI::score, HudUI::coins,
            HudUI::distance);
  if (GameOverUI* over = GameOverUI::ShowUI(world()))
    over->SetData(HudUI::score, HudUI::coins, HudUI::distance);
}

void HealthBar::Revive() {
  Revive(static_cast<int>(maxHealth));
}

// newHealth must be above 0: isDead is cleared here, so the next update() would otherwise start
// another wreck.
void HealthBar::Revive(int newHealth) {
  RunSounds::StopSource(gameObject());
  ShipMovement::isPlay = true;
  if (ShipMovement* s = ship.get()) s->setEnabled(true);
  RunSounds::PlayGameMusic();
  RunSounds::PlayGameSounds();
  health = newHealth;
  isDead = false;
  HudUI::needleSpeed = 1;
  refreshHud();
}

}  // namespace tw
