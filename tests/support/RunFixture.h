#pragma once
// A small world for the run's components: the session object over a fresh store, the input
// system, and helpers to build a boat and the objects it meets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PrefStore.h"
#include "game/session/Global.h"
#include "game/ship/ShipMovement.h"

namespace tw::testing {

class RunFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    resetAllStatics();
    store = std::make_unique<PrefStore>(PrefStore::inMemory());
    world = std::make_unique<World>(catalog, 7);
    world->setService<PrefStore>(store.get());
    input = &world->addSystem(std::make_unique<Input>());
    world->build([&] { world->createObject("Global").addComponent<Global>(); });
  }

  void TearDown() override {
    world.reset();
    store.reset();
    resetAllStatics();
  }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world->frame(kDt, kDt);
  }
  void seconds(float s) { frames(static_cast<int>(s / kDt + 0.5f)); }

  // The boat: tagged "Ship", a trigger hull the size of the run's, and the given components.
  // Call inside world->build; the run starts past the tutorial.
  GameObject& boatObject() {
    GameObject& o = world->createObject("Boat");
    o.setTag("Ship");
    auto& hull = o.addComponent<BoxCollider>();
    hull.size = {2.4f, 2, 4.5f};
    hull.isTrigger = true;
    ShipMovement::tut = 1;
    return o;
  }

  // An object the boat can meet, with a trigger box.
  GameObject& thing(const std::string& tag, glm::vec3 at = {0, 0, 0}) {
    GameObject* made = nullptr;
    world->build([&] {
      made = &world->createObject(tag);
      made->setTag(tag);
      made->transform().setPosition(at);
      made->addComponent<BoxCollider>().isTrigger = true;
    });
    return *made;
  }

  Catalog catalog;
  std::unique_ptr<PrefStore> store;
  std::unique_ptr<World> world;
  Input* input = nullptr;
};

}  // namespace tw::testing
