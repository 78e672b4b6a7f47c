#pragma once
// The pet arena as the game builds it, over a headless platform whose device clock the test
// sets, with the session's store in memory: buttons are pressed and animals tapped through the
// same paths a finger takes.
#include <string>

#include "content/pets/PetScenes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "game/menus/ScreenWorld.h"
#include "game/pets/BonusAnimals.h"
#include "game/pets/PetUIManager.h"
#include "game/pets/PetUnlockSystem.h"

namespace tw::test {

class PetWorld : public ScreenWorld {
 protected:
  // 2026-03-01 12:00 UTC, in ticks; the headless clock's zone is UTC.
  static constexpr int64_t kNow = 638'764'272'000'000'000;
  // The same moment on the arena's stored scale: seconds from 1970-01-01 08:00 UTC.
  static constexpr double kNowStored =
      static_cast<double>((kNow - kUnixEpochTicks) / kTicksPerSecond) -
      BonusAnimals::kEpochOffsetSeconds;

  PetWorld() {
    content::registerPetScenes(catalog);
    world.setService<Platform>(&platform);
    world.addSystem(std::make_unique<PhysicsWorld>());
  }
  // Opens the arena (after any stored values a test has set) and lets it settle.
  void open() {
    world.loadSceneNow("PetShop");
    frames(2);
  }
  PetUnlockSystem& shop() { return *PetUnlockSystem::instance.get(); }
  PetUIManager& arena() { return *PetUIManager::live(); }
  GameObject* animal(const std::string& name) { return world.find(name); }
  BonusAnimals& bonus(const std::string& name) {
    return *animal(name)->getComponent<BonusAnimals>();
  }
  // A finger on the animal's middle, pressed and released, as a player taps.
  void tap(const std::string& name) {
    GameObject* o = animal(name);
    ASSERT_NE(o, nullptr) << name << " is not on the meadow";
    const Camera* cam = Camera::main(world);
    const glm::vec3 aim = o->getComponent<Collider>()->worldBounds().center();
    const glm::vec3 p = cam->worldToScreenPoint(aim, input->screenSize());
    for (auto type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
      InputEvent e;
      e.type = type;
      e.position = {p.x, input->screenSize().y - p.y};
      input->push(e);
      frames();
    }
  }
  bool showing(const std::string& button) const {
    for (const std::string& b : buttons())
      if (b == button) return true;
    return false;
  }
  void own(const std::string& pet) { store->setInt(pet + "_status", 1); }
  void firstVisitDone() { store->setInt("tutorial", 0); }

  HeadlessPlatform platform{HeadlessOptions{.clockStartTicks = kNow}};
};

}  // namespace tw::test
