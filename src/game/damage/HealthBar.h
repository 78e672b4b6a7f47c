#pragma once
// The boat's health: what every contact costs, first aid, the chasing wave that follows the
// boat, and the two ends of a life: the wreck, and the game ending in which the boat sinks.
#include "engine/core/Component.h"
#include "game/ship/AnimatorLink.h"

namespace tw {

class PowerupandCoins;
class ShipMovement;
struct DamageRow;

class HealthBar : public Behaviour<HealthBar> {
 public:
  static int health;  // 0 or less ends the run
  static Ref<HealthBar> instance;

  float maxHealth = 100;
  Ref<GameObject> player;
  Ref<PowerupandCoins> mag;
  Ref<GameObject> part;    // template: the blast shown where a mine hits
  bool IsTrigger = false;  // the shield is up
  Ref<ShipMovement> ship;
  bool hit = false;      // the boat is being hit; the follow camera shakes meanwhile
  float tiltspeed = 30;  // template: how fast a struck tree is pushed down
  float waveTimee = 12;
  AnimatorLink noahCharacterAnim;
  bool isDead = false;
  float wavecounter = 0;
  bool isWave = true;
  Ref<GameObject> chasingWave;  // template; only its local height changes
  float deathY = 4;             // template
  float normalY = 0;            // template
  float downY = -3;             // template
  int index = 0;                // the newest wave motion; older ones stop

  void UpdateHealth();
  void GameOver();
  void Revive();
  void Revive(int newHealth);

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;

  // The game ending has run to its end: the boat is down and the run is over.
  bool sunk() const { return sunk_; }

 private:
  void applyRow(const DamageRow& row, GameObject& other);
  void useFirstAid(GameObject& kit);
  void refreshHud() const;
  Task Displayed2(int r);
  Task StuckInWhirlpool();
  Task WaveNormal(bool isUp);
  Task ShipWreck();
  Task GameEnding();
  void moveWave(float dy);
  float waveHeight() const;

  bool sunk_ = false;
};

}  // namespace tw
