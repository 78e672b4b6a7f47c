/*
 * Drives a ParticleSystem through world frames of 0.02 s and checks counts, ages, positions and
 * play state after a known time. The fixture hands each test a silent emitter; the test sets
 * fields, calls emit or play, runs frames and reads the particles back. Tests that need a chosen
 * seed or a new component build their own World or object, where the fixture's quiet settings do
 * not apply.
 */
#include "engine/fx/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/ComponentFixture.h"

namespace tw {
namespace {

// A quiet emitter: nothing happens until a test switches something on.
class ParticleSystemTest : public ComponentFixture<ParticleSystem> {
 protected:
  // Lifetime and duration outlast the frames run here, so no particle dies and no loop restarts
  // unless a test shortens them.
  void configure(ParticleSystem& p) override {
    p.rateOverTime = 0;
    p.startLifetime = 10;
    p.duration = 100;
    ps = &p;
  }
  ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRate) {
  ps->rateOverTime = 50;
  frames(50);
  // 50 frames make 1 s, so 50 births are due; the margin of 1 allows for a fraction lost in adding
  // up frame times.
  EXPECT_NEAR(static_cast<int>(ps->particleCount()), 50, 1);
  ps->emissionEnabled = false;
  frames(50);
  EXPECT_NEAR(static_cast<int>(ps->particleCount()), 50, 1);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, TimedBurstsFireOncePerCycleOfTheSystem) {
  ps->duration = 1;
  // Each burst is time, count, cycles and interval: 30 at 0 s once, then 10 at 0.5 s and 10 more
  // at 0.6 s. One loop of 1 s thus gives 50, and by 1.12 s the next loop has added 30, making 80.
  ps->bursts = {{0, 30, 1, 0}, {0.5f, 10, 2, 0.1f}};
  frames(1);
  EXPECT_EQ(ps->particleCount(), 30u);
  frames(25);  // 0.52 s
  EXPECT_EQ(ps->particleCount(), 40u);
  frames(5);  // 0.62 s: the second cycle of the later burst
  EXPECT_EQ(ps->particleCount(), 50u);
  frames(15);
  EXPECT_EQ(ps->particleCount(), 50u);
  frames(10);  // a new loop, a new set of bursts
  EXPECT_EQ(ps->particleCount(), 80u);
}

TEST_F(ParticleSystemTest, ParticlesAgeFallAndDie) {
  ps->startLifetime = 0.5f;
  ps->startSpeed = 0;
  ps->gravityModifier = 1;
  ps->emit(10);
  frames(20);
  ASSERT_EQ(ps->particleCount(), 10u);
  const Particle& p = ps->particles()[0];
  EXPECT_NEAR(p.age, 0.4f, 1e-4f);
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.4f, 1e-3f);
  EXPECT_LT(p.position.y, 0);
  frames(6);
  EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesTheEffect) {
  ps->rateOverTime = 50;
  ps->startSpeed = 3;
  frames(10);
  // `auto` takes a copy, so later frames cannot change what is compared.
  const auto before = ps->particles();
  world.time().timeScale = 0;
  frames(20);
  ASSERT_EQ(ps->particleCount(), before.size());
  EXPECT_EQ(ps->particles()[0].age, before[0].age);
  EXPECT_EQ(ps->particles()[0].position, before[0].position);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanMaxParticles) {
  ps->maxParticles = 20;
  ps->emit(100);
  EXPECT_EQ(ps->particleCount(), 20u);
  ps->rateOverTime = 5000;
  // A million cycles with no interval ask for 1000 particles each, all at time 0; the cap has to
  // hold however much is requested.
  ps->bursts = {{0, 1000, 1000000, 0}};
  frames(30);
  EXPECT_EQ(ps->particleCount(), 20u);
  ps->maxParticles = -5;  // a bad template value means none, not a crash
  ps->clear();
  frames(5);
  EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurvesOverLife) {
  ps->startLifetime = 1;
  ps->startSize = 2;
  ps->startColor = glm::vec4(1, 1, 1, 1);
  ps->colorOverLifetime = {{0, glm::vec4(1)}, {1, glm::vec4(1, 0, 0, 0)}};
  ps->sizeOverLifetime = Curve::keys({{0, 1}, {1, 0}}, Ease::Linear);
  ps->emit(1);
  // 25 frames are half of the 1 s life: green and alpha have gone halfway from 1 to 0, and the
  // start size 2 is multiplied by 0.5.
  frames(25);
  const Particle& p = ps->particles().at(0);
  EXPECT_NEAR(p.color.x, 1, 1e-4f);
  EXPECT_NEAR(p.color.y, 0.5f, 1e-4f);
  EXPECT_NEAR(p.color.w, 0.5f, 1e-4f);
  EXPECT_NEAR(p.size, 1, 1e-4f);
}

TEST_F(ParticleSystemTest, BirthsStayInsideTheirShape) {
  object->transform().setPosition({10, 0, 0});
  ps->radius = 2;
  ps->angle = 30;
  ps->boxSize = {4, 2, 6};
  ps->startSpeed = 1;
  for (EmitterShape shape :
       {EmitterShape::Point, EmitterShape::Sphere, EmitterShape::Cone, EmitterShape::Box}) {
    ps->shape = shape;
    ps->clear();
    ps->emit(200);
    // No frame runs after emit, so each position is still the birthplace. The start speed of 1
    // gives a velocity that can be normalised into a direction.
    for (const Particle& p : ps->particles()) {
      const glm::vec3 local = p.position - glm::vec3(10, 0, 0);
      const glm::vec3 dir = glm::normalize(p.velocity);
      switch (shape) {
        case EmitterShape::Point:
          ASSERT_LT(glm::length(local), 1e-5f);
          break;
        case EmitterShape::Sphere:
          ASSERT_LE(glm::length(local), 2 + 1e-4f);
          break;
        case EmitterShape::Cone:
          // Births lie on a flat disc at the emitter's height, and directions stay within 30
          // degrees of +y: dir.y is the cosine of that angle, so at least 0.866.
          ASSERT_NEAR(local.y, 0, 1e-5f);
          ASSERT_LE(glm::length(local), 2 + 1e-4f);
          ASSERT_GE(dir.y, std::cos(glm::radians(30.0f)) - 1e-4f);
          break;
        case EmitterShape::Box:
          ASSERT_LE(std::abs(local.x), 2 + 1e-4f);
          ASSERT_LE(std::abs(local.z), 3 + 1e-4f);
          ASSERT_EQ(dir, glm::vec3(0, 1, 0));
          break;
      }
    }
  }
}

TEST_F(ParticleSystemTest, SameSeedSameEffect) {
  auto run = [](uint64_t seed) {
    Catalog catalog;
    World w(catalog, seed);
    ParticleSystem* p = nullptr;
    w.build([&] {
      p = &w.createObject().addComponent<ParticleSystem>();
      p->startSpeed = {1, 6};
      p->startLifetime = {1, 2};
      p->startColor = {glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1)};
      p->shape = EmitterShape::Sphere;
    });
    for (int i = 0; i < 60; ++i) w.frame(kDt, kDt);
    // The lambda returns the list by value, so it outlives its World.
    return p->particles();
  };
  const auto a = run(42), b = run(42), c = run(43);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].color, b[i].color);
  }
  EXPECT_NE(a.front().position, c.front().position);
}

// Spouts and splashes come and go with what is on screen; play's draws must not notice.
TEST_F(ParticleSystemTest, EffectsNeverMovePlaysGenerator) {
  auto nextPlayDraw = [](bool withEffect) {
    Catalog catalog;
    World w(catalog, 7);
    w.build([&] {
      if (!withEffect) return;
      auto& p = w.createObject().addComponent<ParticleSystem>();
      p.startSpeed = {1, 6};
      p.shape = EmitterShape::Cone;
      p.bursts.push_back({0, 30, 3, 0.2f});
      p.emit(50);
    });
    for (int i = 0; i < 60; ++i) w.frame(kDt, kDt);
    return w.random().nextU32();
  };
  // Both worlds have seed 7, so a single number drawn from w.random() by the effect would shift
  // the next value and break the equality.
  EXPECT_EQ(nextPlayDraw(true), nextPlayDraw(false));
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndOptionallyClears) {
  struct Case {
    StopBehavior behavior;
    bool leftAlive;
  };
  for (const Case c :
       {Case{StopBehavior::StopEmitting, true}, Case{StopBehavior::StopEmittingAndClear, false}}) {
    ps->clear();
    ps->rateOverTime = 50;
    ps->play();
    frames(10);
    ps->stop(c.behavior);
    // An explicit stop ends playing at once, even with particles left, unlike running past the
    // duration, which keeps isPlaying true while particles live.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount() > 0, c.leftAlive);
    const size_t left = ps->particleCount();
    frames(10);
    EXPECT_EQ(ps->particleCount(), left);  // nothing new
  }
}

TEST_F(ParticleSystemTest, AOneShotEndsAndRunsItsStopAction) {
  struct Case {
    StopAction action;
    bool active;
    bool destroying;
  };
  for (const Case c : {Case{StopAction::None, true, false}, Case{StopAction::Disable, false, false},
                       Case{StopAction::Destroy, true, true}}) {
    ParticleSystem* shot = nullptr;
    world.build([&] {
      shot = &world.createObject("Shot").addComponent<ParticleSystem>();
      shot->looping = false;
      shot->duration = 0.2f;
      shot->rateOverTime = 0;
      shot->bursts = {{0, 5, 1, 0}};
      shot->startLifetime = 0.3f;
      shot->stopAction = c.action;
    });
    GameObject& o = shot->gameObject();
    const Ref<GameObject> ref(o);
    // The clock reaches 0.02, 0.27 and 0.37 s: emission ends at 0.2 s, and the burst dies at 0.3
    // s, so the stop action has run by the third frame.
    world.frame(kDt, kDt);
    EXPECT_TRUE(shot->isPlaying());
    EXPECT_EQ(shot->particleCount(), 5u);
    world.frame(0.25f, 0.25f);  // past the duration, particles still alive
    EXPECT_TRUE(shot->isPlaying());
    EXPECT_FALSE(shot->isEmitting());
    world.frame(0.1f, 0.1f);
    if (c.destroying) {
      EXPECT_FALSE(ref);
      // The object is gone, so `shot` and `o` must not be touched from here.
      continue;
    }
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_EQ(o.activeSelf(), c.active);
  }
}

TEST_F(ParticleSystemTest, ShowingAgainReplaysFromTheStart) {
  ps->looping = false;
  ps->duration = 0.5f;
  ps->bursts = {{0, 8, 1, 0}};
  ps->play();
  frames(5);
  ASSERT_EQ(ps->particleCount(), 8u);
  object->setActive(false);
  object->setActive(true);
  EXPECT_EQ(ps->particleCount(), 0u);
  frames(1);
  EXPECT_EQ(ps->particleCount(), 8u);
}

TEST_F(ParticleSystemTest, LocalSpaceParticlesRideWithTheEmitter) {
  // With worldSpace off, positions are relative to the emitter, so the particle still reads 0 with
  // the object at z = 50.
  ps->worldSpace = false;
  ps->shape = EmitterShape::Point;
  ps->startSpeed = 0;
  object->transform().setPosition({0, 0, 50});
  ps->emit(1);
  frames(1);
  EXPECT_EQ(ps->particles()[0].position, glm::vec3(0));  // at the emitter, wherever it is
}

TEST_F(ParticleSystemTest, BadSettingsDoNotBreakTheFrame) {
  // The frame has to finish with all of these at once: a zero duration, a negative lifetime and
  // speed, and a NaN rate, which fails every ordered comparison.
  ps->duration = 0;
  ps->startLifetime = -1;
  ps->rateOverTime = std::nanf("");
  ps->simulationSpeed = -3;
  ps->emit(10);
  frames(10);
  EXPECT_EQ(ps->particleCount(), 0u);
}

}  // namespace
}  // namespace tw
