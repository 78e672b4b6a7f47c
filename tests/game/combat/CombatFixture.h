#pragma once
// A run's combat in a small world: physics, a boat with its weapon models on deck, and helpers
// that place targets on the weapons' layer.
#include <array>
#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Attack.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/WeaponFireObject.h"
#include "game/damage/ObstacleDamageReceiver.h"
#include "game/hud/HudUI.h"
#include "support/RunFixture.h"

namespace tw::testing {

class CombatFixture : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    world->addSystem(std::make_unique<PhysicsWorld>());
    ShipMovement::isPlay = true;
  }

  // The boat at the origin with Attack and one projectile model per kind; the boat's own
  // movement is left out so the boat stays where a test puts it.
  Attack& armedBoat(glm::vec3 at = {0, 0, 0}) {
    world->build([&] {
      boat = &boatObject();
      boat->transform().setPosition(at);
      auto& body = boat->addComponent<Rigidbody>();
      body.isKinematic = true;
      attack = &boat->addComponent<Attack>();
      attack->Player = combat::kTargetMask;
      for (int k = 0; k < 3; ++k) {
        GameObject& m = world->createObject("Shot" + std::to_string(k), &boat->transform());
        m.transform().setLocalPosition({0, 1, 0});
        world->createObject("Trail", &m.transform()).setActive(false);
        auto& c = m.addComponent<SphereCollider>();
        c.radius = 0.5f;
        c.isTrigger = true;
        c.setEnabled(false);
        auto& b = m.addComponent<Rigidbody>();
        b.isKinematic = true;
        b.useGravity = false;
        auto& w = m.addComponent<WeaponFireObject>();
        w.speed = 100;
        w.hitLayer = combat::kTargetMask;
        w.type = k;
        w.message = Ref<GameObject>(&hint());
        m.setActive(k == 0);
        attack->Arrow[static_cast<size_t>(k)] = Ref<GameObject>(&m);
      }
    });
    WeaponFireObject::cannonSpeed = 1;
    return *attack;
  }

  GameObject& hint() {
    if (!hint_) {
      hint_ = &world->createObject("WeaponHint");
      hint_->setActive(false);
    }
    return *hint_;
  }

  // An obstacle on the weapons' layer: a trigger box standing on the water, held by a body.
  GameObject& target(const std::string& tag, glm::vec3 at, float hitPoints = 100,
                     const std::string& name = "") {
    GameObject* made = nullptr;
    world->build([&] {
      made = &world->createObject(name.empty() ? tag : name);
      made->setTag(tag);
      made->setLayer(combat::kTargetLayer);
      made->transform().setPosition(at);
      auto& box = made->addComponent<BoxCollider>();
      box.size = {3, 3, 3};
      box.center = {0, 1.5f, 0};
      box.isTrigger = true;
      auto& body = made->addComponent<Rigidbody>();
      body.isKinematic = true;
      if (hitPoints > 0) made->addComponent<ObstacleDamageReceiver>().health = hitPoints;
    });
    return *made;
  }

  void chooseWeapon(int kind) { store->setInt("CurrentWeapon", kind); }

  GameObject* boat = nullptr;
  Attack* attack = nullptr;
  GameObject* hint_ = nullptr;
};

}  // namespace tw::testing
