/*
 * Checks the session component against an in-memory preference store: what it loads when created,
 * when the balance is written back, that it outlives a scene load, and which screen a back press
 * reaches. The fixture puts the store and the input system into the world first; a test then
 * writes any stored values and calls makeGlobal, because creation is when balance, volumes and
 * language are read. The balance is static state, so statics are reset before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Texts.h"
#include "game/session/Global.h"
#include "game/session/SceneComponents.h"

namespace tw {
namespace {

// Counts the back presses it receives. The handler table ties the name "OnBackPressed" to the
// method, and being a function-local static it is built once and stays valid after handlers()
// returns.
class Screen : public Behaviour<Screen> {
 public:
  int backPresses = 0;
  void OnBackPressed() { ++backPresses; }
  const HandlerTable* handlers() const override {
    static const HandlerTable t =
        HandlerTable::of<Screen>({{"OnBackPressed", &Screen::OnBackPressed}});
    return &t;
  }
};

class GlobalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetAllStatics();
    world.setService<PrefStore>(store.get());
    // The world owns the input system; the raw pointer is kept only so that pressBack can queue
    // events on it.
    input = &world.addSystem(std::make_unique<Input>());
  }
  void TearDown() override { resetAllStatics(); }

  // Tests read the loaded values straight after this returns, with no frame in between, so loading
  // has to be complete when build returns.
  Global& makeGlobal() {
    Global* g = nullptr;
    world.build([&] { g = &world.createObject("Global").addComponent<Global>(); });
    return *g;
  }
  void pressBack() {
    InputEvent e;
    e.type = InputEvent::Type::Back;
    // The event is only queued here; the frame that follows delivers it.
    input->push(e);
    world.frame(0.016f, 0.016f);
  }

  // Members are destroyed in reverse order, so the world goes before the store and catalogue it
  // was given.
  std::unique_ptr<PrefStore> store = std::make_unique<PrefStore>(PrefStore::inMemory());
  Catalog catalog;
  World world{catalog};
  Input* input = nullptr;
};

TEST_F(GlobalTest, FirstLaunchHasTheStartingBalanceAndSaveStoresIt) {
  makeGlobal();
  EXPECT_EQ(Global::coins, 2500);
  // The starting balance exists only in memory until Save; loading must not write the default.
  EXPECT_FALSE(store->hasKey("coins"));
  Global::Save();
  EXPECT_EQ(store->getInt("coins", -1), 2500);
}

TEST_F(GlobalTest, CreationReadsStoredValuesAndCoinsGoBackOnlyThroughSave) {
  store->setInt("coins", 40);
  store->setFloat("musicvalue", 0.25f);
  store->setFloat("soundvalue", 7.0f);  // out of range: clamped, not trusted
  store->setString("language", "spanish");
  auto platform = Platform::createHeadless();
  world.setService<Platform>(platform.get());
  makeGlobal();
  EXPECT_EQ(Texts::language(), Language::Spanish);
  EXPECT_EQ(platform->screenSleep(), ScreenSleep::Never);
  EXPECT_EQ(Global::coins, 40);
  EXPECT_FLOAT_EQ(Global::musicValue, 0.25f);
  EXPECT_FLOAT_EQ(Global::soundValue, 1.0f);
  // The store stays at 40 while the static moves to 100, and only Save copies it over.
  Global::coins += 60;
  EXPECT_EQ(store->getInt("coins", 0), 40);
  Global::Save();
  EXPECT_EQ(store->getInt("coins", 0), 100);
}

// The next launch brings a stored balance above the top of the range back into it, so a credit
// at the top stops there instead of vanishing on the relaunch.
TEST_F(GlobalTest, ACreditAtTheTopOfTheRangeIsKeptAcrossARelaunch) {
  store->setInt("coins", 1'000'000'000);
  makeGlobal();
  Global::coins += 100;
  Global::Save();
  const int saved = store->getInt("coins", 0);
  EXPECT_EQ(saved, Global::coins);
  world.destroy(Global::instance->gameObject());
  world.frame(0.016f, 0.016f);
  makeGlobal();
  EXPECT_EQ(Global::coins, saved) << "the relaunch holds what was saved";
}

TEST_F(GlobalTest, LevelPropertiesReadTheStoreOnEveryUseAndClampIntoTables) {
  makeGlobal();
  EXPECT_EQ(Global::magnetLevel(), 0);
  EXPECT_EQ(Global::entry(Global::magnetPowers, Global::magnetLevel()), 2);
  // Level 3 reads entry 12 of the magnet table. Level 9 lies past the strength table and reads its
  // last entry, and weapon -1 reads the first.
  store->setInt("store_1_0", 3);
  store->setInt("store_2_0", 9);
  store->setInt("CurrentWeapon", -1);
  EXPECT_EQ(Global::magnetLevel(), 3);
  EXPECT_EQ(Global::entry(Global::magnetPowers, Global::magnetLevel()), 12);
  EXPECT_FLOAT_EQ(Global::entry(Global::strengthLevels, Global::boatLevel()), 1000.0f);
  EXPECT_EQ(Global::entry(Global::weapondamages, Global::currentWeapon())[0], 10);
}

TEST_F(GlobalTest, GlobalSurvivesSceneLoads) {
  catalog.addScene("Next", [](World& w) { w.createObject("stage"); });
  makeGlobal();
  world.loadScene("Next");
  world.frame(0.016f, 0.016f);
  ASSERT_TRUE(Global::instance);
  // Comparing addresses shows that the same object survived, not that a new one took its name.
  EXPECT_EQ(world.find("Global"), &Global::instance->gameObject());
}

TEST_F(GlobalTest, BackKeyReachesOnlyTheScreenOnTop) {
  Global& g = makeGlobal();
  GameObject& lower = world.createObject("Lower");
  GameObject& upper = world.createObject("Upper");
  Screen& a = lower.addComponent<Screen>();
  Screen& b = upper.addComponent<Screen>();
  g.RegisterForBack(lower);
  g.RegisterForBack(upper);
  // Registering twice leaves one entry, and removing twice below is harmless too.
  g.RegisterForBack(upper);
  EXPECT_EQ(g.backObjects.size(), 2u);
  pressBack();
  EXPECT_EQ(a.backPresses, 0);
  EXPECT_EQ(b.backPresses, 1);
  g.RemoveFromBack(upper);
  g.RemoveFromBack(upper);
  pressBack();
  EXPECT_EQ(a.backPresses, 1);
}

TEST_F(GlobalTest, SceneComponents) {
  catalog.addScene("Target", [](World& w) { w.createObject("arrived"); });
  world.build([&] {
    GameObject& o = world.createObject("loader");
    o.addComponent<SceneLoader>().scene = "Target";
    o.addComponent<TargetFrameRate>().FrameRate = 30;
    world.createObject("kept").addComponent<KeepAlive>();
    world.createObject("consts").addComponent<GameConstants>();
  });
  // Read before any frame has run: the frame rate takes effect during the build, while the scene
  // change shows after the next frame.
  EXPECT_EQ(world.time().targetFrameRate, 30);
  EXPECT_TRUE(GameConstants::Instance);
  world.frame(0.016f, 0.016f);
  EXPECT_EQ(world.activeScene(), "Target");
  EXPECT_NE(world.find("kept"), nullptr);
  EXPECT_EQ(world.find("loader"), nullptr);
}

}  // namespace
}  // namespace tw
