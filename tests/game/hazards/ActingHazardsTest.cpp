// The creatures, fireballs and the timed sea placement against a bare boat.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/Crocodiles.h"
#include "game/hazards/Fireballs.h"
#include "game/hazards/Octopuses.h"
#include "game/hazards/SeaPlacement.h"
#include "game/hazards/Whales.h"
#include "game/session/SceneComponents.h"
#include "game/ship/ShipMovement.h"

namespace tw {
namespace {

// One fixed step of 0.02 s, so 50 frames make a second in the counts below.
constexpr float kDt = 0.02f;

// A world holding just a boat at the origin, so a hazard's z is its distance ahead and a negative
// z means behind. Tests place a hazard, step fixed frames and read the result.
class HazardWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // Statics outlive a world, so they are reset before the world is filled and again in TearDown.
    // A test may then change one, such as caveActiveCounter, without affecting the next.
    resetAllStatics();
    world.build([&] { boat = &world.createObject("Boat"); });
    boat->setTag("Ship");
  }
  void TearDown() override { resetAllStatics(); }

  // Sets the position before adding the component, so a hazard that reads its place on starting
  // sees the right one. The world owns the object; the caller gets a reference.
  template <class C>
  C& place(glm::vec3 at) {
    C* c = nullptr;
    world.build([&] {
      GameObject& o = world.createObject("Hazard");
      o.transform().setPosition(at);
      c = &o.addComponent<C>();
    });
    return *c;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kDt, kDt);
  }

  // Declared before the world, which takes it in its constructor: members are built in order of
  // declaration and destroyed in reverse.
  Catalog catalog;
  World world{catalog, 3};
  GameObject* boat = nullptr;
};

TEST_F(HazardWorld, ACrocodileAttacksOnceWhenCloserThanSeventyAheadOrAnywhereBehind) {
  struct Case {
    float ahead;
    bool attacksAtOnce;
  };
  // 69 and 100 lie on either side of the limit of 70 ahead. At -20 the boat has already passed,
  // and the attack still starts on the first frame.
  for (const Case c : {Case{100, false}, Case{69, true}, Case{-20, true}}) {
    SCOPED_TRACE(c.ahead);
    auto& croc = place<CrocAnimation>({0, 0, c.ahead});
    frames(1);
    EXPECT_EQ(croc.i == 1, c.attacksAtOnce);
    EXPECT_EQ(croc.up, c.attacksAtOnce);
  }
  // The leap rises and then dives for good; the attack is not repeated.
  auto& croc = place<CrocAnimation>({0, 0, 10});
  frames(10);  // 0.2 s
  // A height sampled during the leap, not its peak. Another 0.8 s later the crocodile must be
  // below it.
  const float top = croc.transform().position().y;
  EXPECT_GT(top, 2.5f);
  frames(40);
  EXPECT_TRUE(croc.down_c);
  EXPECT_FALSE(croc.up);
  EXPECT_LT(croc.transform().position().y, top);
  EXPECT_EQ(croc.i, 1);
}

// Each copy stirs the water until its own attack, then splashes; one shot dead does the same.
TEST_F(HazardWorld, ACrocodileStirsTheWaterUntilItAttacksThenSplashes) {
  GameObject* croc = nullptr;
  world.build([&] {
    croc = &world.createObject("Croc");
    // The template is inactive so that it never acts itself. Its signs point at its own children,
    // and the test depends on a copy's signs pointing at the copy's children instead.
    croc->setActive(false);
    auto& c = croc->addComponent<CrocAnimation>();
    GameObject& foam = world.createObject("Ripples", &croc->transform());
    foam.addComponent<ParticleSystem>();
    c.signs.plume = Ref<GameObject>(&foam);
    GameObject& splash = world.createObject("Splash", &croc->transform());
    splash.addComponent<ParticleSystem>().bursts = {{0, 10, 1, 0}};
    splash.setActive(false);
    c.signs.splash = Ref<GameObject>(&splash);
  });
  // A copy of an inactive template starts inactive too, so it is switched on in the same build.
  const auto copyAt = [&](float z) {
    GameObject* copy = nullptr;
    world.build([&] {
      copy = &world.instantiate(*croc, glm::vec3(0, 0, z), glm::quat(1, 0, 0, 0));
      copy->setActive(true);
    });
    return copy;
  };
  const auto foam = [](GameObject& o) {
    return o.transform().find("Ripples")->gameObject().getComponent<ParticleSystem>();
  };
  const auto splash = [](GameObject& o) -> GameObject& {
    return o.transform().find("Splash")->gameObject();
  };
  // Both start beyond the 70 at which an attack begins, so both must still be stirring the water.
  // Moving one to 60 then sets off that one alone.
  GameObject* waiting = copyAt(300);
  GameObject* attacking = copyAt(200);
  frames(2);
  EXPECT_TRUE(foam(*waiting)->isEmitting());
  EXPECT_FALSE(splash(*waiting).activeSelf());

  attacking->transform().setPosition({0, 0, 60});
  frames(2);
  EXPECT_FALSE(foam(*attacking)->isEmitting());
  EXPECT_GT(splash(*attacking).getComponent<ParticleSystem>()->particleCount(), 0u);
  EXPECT_TRUE(foam(*waiting)->isEmitting()) << "another copy is untouched";
  EXPECT_FALSE(splash(*croc).activeSelf()) << "the template is untouched";

  // This copy is still 300 ahead, so its splash can come from "Dead" and not from closeness.
  waiting->sendMessage("Dead");
  frames(1);
  EXPECT_FALSE(foam(*waiting)->isEmitting());
  EXPECT_TRUE(splash(*waiting).activeInHierarchy());
}

TEST_F(HazardWorld, TheRisingOctopusLungesOnlyInsideTwentyAheadAndRisesWithinOneTwenty) {
  struct Case {
    float ahead;
    bool lunges;
    bool rises;
  };
  // The four distances cover the bands: just behind, inside 20, between 20 and 120, and beyond
  // 120. Passing the boat ends the lunge but not the rise.
  for (const Case c : {Case{-5, false, true}, Case{10, true, false}, Case{60, false, true},
                       Case{130, false, false}}) {
    SCOPED_TRACE(c.ahead);
    auto& octo = place<octuController3>({3, 0, c.ahead});
    frames(1);
    // Read after one frame, so the first placement by the octopus itself does not count as
    // movement.
    const glm::vec3 start = octo.transform().position();
    frames(5);
    const glm::vec3 p = octo.transform().position();
    // The expected x is worked out from the world's clock alone, so the 3 it was placed at must
    // have no influence unless it lunges.
    const float sway = octuController::kSwayWidth *
                       std::sin(octuController::kSwayRate * static_cast<float>(world.time().time));
    if (c.lunges) {
      // The boat is at the origin, so the length of the position is the distance to it.
      EXPECT_LT(glm::length(p), glm::length(start)) << "it closes in on the boat";
      EXPECT_GT(std::abs(p.x - sway), 0.01f) << "a lunge does not sway";
    } else {
      EXPECT_NEAR(p.x, sway, 1e-4f);
    }
    // Height is compared for swaying octopuses alone, since a lunge moves toward the boat on its
    // own path.
    if (!c.lunges) {
      EXPECT_EQ(p.y > start.y + 0.1f, c.rises);
    }
    if (!c.rises && !c.lunges) {
      EXPECT_FLOAT_EQ(p.y, octuController3::kHiddenY);
    }
  }
}

TEST_F(HazardWorld, AnActiveCaveStretchSilencesTheThrowerWhileItsTimerRuns) {
  GameObject& ball = world.createObject("Ball");
  ball.addComponent<Rigidbody>().useGravity = false;
  ball.setActive(false);
  auto& thrower = place<FireballGenerator>({0, 0, 0});
  thrower._fireballObject = Ref<GameObject>(&ball);
  thrower._playerTransform = Ref<GameObject>(boat);
  // Stands for one active cave stretch. The thrower must hold back its balls but keep its
  // repeating call, or it could not resume when the count returns to 0.
  GameConstants::caveActiveCounter = 1;
  frames(600);  // 12 s: several calls fall due
  EXPECT_EQ(thrower.thrown, 0);
  EXPECT_TRUE(thrower.isInvoking("Throw_Fireball"));
  GameConstants::caveActiveCounter = 0;
  // Nine seconds, enough for at least one throw after the silence.
  frames(450);
  EXPECT_GE(thrower.thrown, 1);
  // Thrown from 50 ahead, 15 up, between the outer lanes, at the boat.
  for (const auto& o : world.objects()) {
    // Passes over the template and anything that is not an active copy, so just thrown balls are
    // measured.
    if (o.get() == &ball || o->name() != "Ball" || !o->activeSelf()) continue;
    EXPECT_LE(std::abs(o->transform().position().x), 6.0f);
    // Balls start ahead of a boat at the origin, so flying at it means a negative z speed.
    EXPECT_LT(o->getComponent<Rigidbody>()->velocity.z, 0.0f);
  }
}

TEST_F(HazardWorld, TheDropperSkipsADropWithNoPlaceAheadAndNeverDrawsTheLastPlace) {
  GameObject& ball = world.createObject("Ball");
  ball.setActive(false);
  auto& dropper = place<FireballDropper>({0, 0, 0});
  dropper._fireballObject = Ref<GameObject>(&ball);
  dropper._playerPosition = Ref<GameObject>(boat);
  GameObject& behind = world.createObject("Behind");
  behind.transform().setPosition({0, 20, -50});
  GameObject& last = world.createObject("Last");
  last.transform().setPosition({0, 20, 80});
  // One place is behind the boat and the other, though ahead, is last in the list and never drawn.
  // With neither usable, six seconds must pass without a drop.
  dropper.spawnPositions = {Ref<GameObject>(&behind), Ref<GameObject>(&last)};
  frames(300);
  EXPECT_EQ(dropper.dropped, 0);
  GameObject& ahead = world.createObject("Ahead");
  ahead.transform().setPosition({6, 20, 40});
  // The new place is ahead and not last, so it is the one that can be used. Its position in the
  // middle of the list matters.
  dropper.spawnPositions = {Ref<GameObject>(&behind), Ref<GameObject>(&ahead),
                            Ref<GameObject>(&last)};
  frames(300);
  EXPECT_GE(dropper.dropped, 1);
  // With no entries there is nothing to draw from; the frames simply have to run through.
  dropper.spawnPositions.clear();
  frames(300);  // an empty list places nothing
}

TEST_F(HazardWorld, SeaRowsSitAtTheirTagsHeightsThirtyBehindThePlacersFacing) {
  struct Case {
    const char* tag;
    float y;
  };
  for (const Case c : {Case{"LightTower", 0.518f}, Case{"bomb", 0.15f}, Case{"Shark", 0.1f},
                       Case{"Barrel", 0.15f}, Case{"SeaBomb", 0}}) {
    SCOPED_TRACE(c.tag);
    GameObject& copy = world.createObject("Copy");
    copy.setTag(c.tag);
    // Called directly with an x and a z, to check the height by tag. "SeaBomb" has no height of
    // its own and keeps x at 0 too, while the other tags take the given 1.5.
    GamePrefab::adjust(copy, 1.5f, 40);
    EXPECT_FLOAT_EQ(copy.transform().position().y, c.y);
    EXPECT_FLOAT_EQ(copy.transform().position().x, copy.transform().position().y == 0 ? 0 : 1.5f);
  }

  GameObject& mine = world.createObject("Mine");
  mine.setTag("bomb");
  mine.setActive(false);
  GamePrefab* placer = nullptr;
  world.build([&] {
    GameObject& rig = world.createObject("Placer");
    rig.transform().setPosition({0, 0, 100});
    // Rows go 30 behind the way the placer faces. Turned by 180 degrees at z = 100, behind is
    // toward larger z, giving 100 + 30 = 130.
    rig.transform().setEulerAngles({0, 180, 0});
    placer = &rig.addComponent<GamePrefab>();
    placer->myPrefabs = {Ref<GameObject>(&mine)};
  });
  frames(1);
  ASSERT_GE(placer->placed, 1);
  int rows = 0;
  for (const auto& o : world.objects()) {
    // Counts the placed copies and leaves out the template, which has the same name and tag.
    if (o.get() == &mine || o->name() != "Mine" || !o->compareTag("bomb")) continue;
    ++rows;
    EXPECT_NEAR(o->transform().position().z, 130, 1e-3f) << "turned round, it places ahead";
    EXPECT_FLOAT_EQ(o->transform().position().y, 0.15f);
    EXPECT_FLOAT_EQ(std::abs(o->transform().position().x), 1.5f);
  }
  // Ties the placer's own counter to the copies found in the world, so neither can drift from the
  // other.
  EXPECT_EQ(rows, placer->placed);
}

TEST_F(HazardWorld, AWhaleCopyShowsItsOwnFlukesAndSpoutUntilItBreachesThenSplashes) {
  GameObject* whale = nullptr;
  world.build([&] {
    // Held still: only its speed matters here.
    boat->addComponent<ShipMovement>().setEnabled(false);
    whale = &world.createObject("Whale");
    whale->setActive(false);
    auto& move = whale->addComponent<WhaleMovement>();
    // The mark, plume and splash are children of the template, so an instantiated whale brings its
    // own set.
    move.signs.mark = Ref<GameObject>(&world.createObject("Fin", &whale->transform()));
    GameObject& spout = world.createObject("Spout", &whale->transform());
    spout.addComponent<ParticleSystem>();
    move.signs.plume = Ref<GameObject>(&spout);
    GameObject& splash = world.createObject("Splash", &whale->transform());
    splash.addComponent<ParticleSystem>().bursts = {{0, 10, 1, 0}};
    splash.setActive(false);
    move.signs.splash = Ref<GameObject>(&splash);
  });
  GameObject* copy = nullptr;
  world.build([&] {
    // Far enough ahead that the whale cannot breach during the first frames.
    copy = &world.instantiate(*whale, glm::vec3(0, 0, 2000), glm::quat(1, 0, 0, 0));
    copy->setActive(true);
  });
  // Finds a part by name under the given object, so the same check can be made on the copy and on
  // the template.
  auto part = [](GameObject& o, const char* name) -> GameObject& {
    Transform* t = o.transform().find(name);
    EXPECT_NE(t, nullptr) << name;
    return t->gameObject();
  };
  frames(2);
  // Far ahead: the signs show, nothing splashes yet.
  EXPECT_TRUE(part(*copy, "Fin").activeInHierarchy());
  EXPECT_TRUE(part(*copy, "Spout").getComponent<ParticleSystem>()->isEmitting());
  EXPECT_FALSE(part(*copy, "Splash").activeSelf());

  // One unit behind the boat is enough to set off the breach. The mark and spout must then stop as
  // the splash begins.
  copy->transform().setPosition({0, 0, boat->transform().position().z - 1});
  frames(2);
  EXPECT_FALSE(part(*copy, "Fin").activeSelf());
  EXPECT_FALSE(part(*copy, "Spout").getComponent<ParticleSystem>()->isEmitting());
  EXPECT_TRUE(part(*copy, "Splash").activeInHierarchy());
  EXPECT_GT(part(*copy, "Splash").getComponent<ParticleSystem>()->particleCount(), 0u);
  // The template's own parts are untouched: the copy acted on its own.
  EXPECT_TRUE(part(*whale, "Fin").activeSelf());
  EXPECT_FALSE(part(*whale, "Splash").activeSelf());
}

}  // namespace
}  // namespace tw
