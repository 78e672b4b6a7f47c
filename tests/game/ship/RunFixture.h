#pragma once
// A small world for the run's components: the session object over a fresh store, the input
// system, and helpers to build a boat and the objects it meets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PrefStore.h"
#include "game/session/Global.h"

namespace tw::testing {

class RunFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    resetAllStatics();
    static int n = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("tw_run_test_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
    std::filesystem::create_directories(dir_);
    store = PrefStore::open(dir_ / "prefs.db");
    world = std::make_unique<World>(catalog, 7);
    world->setService<PrefStore>(store.get());
    input = &world->addSystem(std::make_unique<Input>());
    world->build([&] { world->createObject("Global").addComponent<Global>(); });
  }

  void TearDown() override {
    world.reset();
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    resetAllStatics();
  }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world->frame(kDt, kDt);
  }
  void seconds(float s) { frames(static_cast<int>(s / kDt + 0.5f)); }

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

 private:
  std::filesystem::path dir_;
};

}  // namespace tw::testing
