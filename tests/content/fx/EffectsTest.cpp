/*
 * Runs every particle preset in a small world of its own and checks that it shows particles, keeps
 * their values in range and then ends or runs on. A preset configures a ParticleSystem already
 * attached to an object, and stepping the world does the rest. One-shot effects may remove their
 * own object, so weak references decide whether a system can still be read.
 */
#include "content/fx/Effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/World.h"

namespace tw {
namespace {

constexpr float kDt = 0.02f;

struct Preset {
  const char* name;
  // The debris presets need a lambda because they take the kind of debris as a second argument.
  std::function<ParticleSystem&(ParticleSystem&)> setUp;
  bool oneShot;
};

TEST(Effects, EachPresetShowsSomethingAndEndsOrRunsOnAsItShould) {
  const Preset presets[] = {
      {"splash", fx::splash, true},
      {"wake", fx::wake, false},
      {"sparks", fx::sparks, true},
      {"smoke", fx::smoke, false},
      {"dust", fx::dust, true},
      {"explosion", fx::explosion, true},
      {"rain", fx::rain, false},
      {"coinSparkle", fx::coinSparkle, false},
      {"coinBurst", fx::coinBurst, true},
      {"lightningGlow", fx::lightningGlow, true},
      {"stars", fx::stars, false},
      {"rock", [](ParticleSystem& p) -> ParticleSystem& { return fx::debris(p, fx::Debris::Rock); },
       true},
      {"wood", [](ParticleSystem& p) -> ParticleSystem& { return fx::debris(p, fx::Debris::Wood); },
       true},
      {"ice", [](ParticleSystem& p) -> ParticleSystem& { return fx::debris(p, fx::Debris::Ice); },
       true},
      {"blood", fx::blood, true},
  };
  for (const Preset& preset : presets) {
    Catalog catalog;
    World world(catalog, 9);
    ParticleSystem* ps = nullptr;
    world.build([&] {
      ps = &preset.setUp(world.createObject(preset.name).addComponent<ParticleSystem>());
    });
    // The plain pointer would dangle once the effect removes its object, while this reference then
    // turns empty. It is tested before the pointer is used again.
    const Ref<ParticleSystem> alive(ps);
    size_t most = 0;
    for (int i = 0; i < 25; ++i) {
      world.frame(kDt, kDt);
      // The peak is kept, since a short burst may be over by the end of the half second.
      most = std::max(most, ps->particleCount());
      for (const Particle& p : ps->particles())
        ASSERT_TRUE(std::isfinite(p.position.x + p.position.y + p.position.z) && p.size >= 0 &&
                    p.color.w >= 0 && p.color.w <= 1)
            << preset.name;
    }
    EXPECT_GT(most, 0u) << preset.name << " showed nothing";
    EXPECT_LE(most, static_cast<size_t>(ps->maxParticles)) << preset.name;
    for (int i = 0; i < 250; ++i) world.frame(kDt, kDt);  // 5 s more
    if (!alive) {  // it removed its own object, which only a one-shot may do
      EXPECT_TRUE(preset.oneShot) << preset.name;
      continue;
    }
    EXPECT_EQ(ps->isPlaying(), !preset.oneShot) << preset.name;
  }
}

TEST(Effects, ACoinBurstCleansUpItsCopy) {
  Catalog catalog;
  World world(catalog);
  Ref<GameObject> burst;
  world.build([&] {
    GameObject& o = world.createObject("CoinBurst");
    fx::coinBurst(o.addComponent<ParticleSystem>());
    burst = o;
  });
  // The burst has 3 s to finish and take its object with it.
  for (int i = 0; i < 150; ++i) world.frame(kDt, kDt);
  EXPECT_FALSE(burst);
}

}  // namespace
}  // namespace tw
