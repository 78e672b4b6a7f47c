/*
 * Moves and ages the live particles each lateUpdate, then makes new ones, then checks whether the
 * effect has finished. Rate emission, bursts and outside calls all go through emit and spawn, so
 * one cap governs them. Because emission follows simulation, particles born of the rate or a burst
 * keep their birth position and age 0 until the next update. Two flags, playing_ and emitting_,
 * separate a running effect from a one-shot that is only waiting for its last particles to die.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace tw {

namespace {

constexpr float kGravity = 9.81f;
// A duration of 0 would make a cycle that never advances.
constexpr float kShortestCycle = 0.01f;
// Cycles simulated in one frame at most; a longer stretch is dropped, as the frame clock drops
// a long hitch.
constexpr int kMaxCyclesPerFrame = 100;

// Constants take no draw, so an effect with fixed values leaves the game's sequence alone.
float draw(Random& r, const FloatRange& f) {
  return f.min == f.max ? f.min : r.range(f.min, f.max);
}

glm::vec4 draw(Random& r, const ColorRange& c) {
  return c.min == c.max ? c.min : glm::mix(c.min, c.max, r.value());
}

// A vector too short to normalise takes the fallback, which avoids a division by zero when a
// random point lands on the centre.
glm::vec3 unitOr(const glm::vec3& v, const glm::vec3& fallback) {
  const float l = glm::length(v);
  return l > 1e-5f ? v / l : fallback;
}

struct Birth {
  glm::vec3 position{0};
  glm::vec3 direction{0, 1, 0};
};

Birth sampleShape(const ParticleSystem& ps, Random& r) {
  constexpr glm::vec3 kUp(0, 1, 0);
  switch (ps.shape) {
    case EmitterShape::Point:
      return {glm::vec3(0), unitOr(r.insideUnitSphere(), kUp)};
    case EmitterShape::Sphere: {
      const glm::vec3 p = r.insideUnitSphere();
      return {p * ps.radius, unitOr(p, kUp)};
    }
    case EmitterShape::Cone: {
      const float around = r.range(0.0f, 2 * std::numbers::pi_v<float>);
      // The square root spreads births evenly over the disc rather than bunching at its centre.
      const float out = std::sqrt(r.value());
      // Tilt grows with distance from the axis: with angle 25 and a draw of 0.25, out is 0.5, so
      // the particle starts at half the radius, tilted 12.5 degrees.
      const float tilt = glm::radians(std::clamp(ps.angle, 0.0f, 180.0f)) * out;
      const float c = std::cos(around), s = std::sin(around);
      return {glm::vec3(c, 0, s) * (out * ps.radius),
              glm::vec3(std::sin(tilt) * c, std::cos(tilt), std::sin(tilt) * s)};
    }
    case EmitterShape::Box: {
      const glm::vec3 u(r.range(-0.5f, 0.5f), r.range(-0.5f, 0.5f), r.range(-0.5f, 0.5f));
      return {u * ps.boxSize, kUp};
    }
  }
  return {};
}

}  // namespace

int ParticleSystem::capacity() const {
  return std::clamp(maxParticles, 0, kParticleLimit);
}

void ParticleSystem::awake() {
  // A copy of a playing effect starts empty; it plays on its own if it should.
  particles_.clear();
  playing_ = emitting_ = stopActionPending_ = false;
  time_ = rateCarry_ = 0;
}

void ParticleSystem::onEnable() {
  if (playOnAwake) restart();
}

void ParticleSystem::restart() {
  particles_.clear();
  // Without this, play would return early on an effect that is still emitting.
  playing_ = false;
  play();
}

void ParticleSystem::play() {
  // Does nothing while emitting, but a stopped or draining effect starts a new cycle and keeps its
  // live particles.
  if (playing_ && emitting_) return;
  time_ = rateCarry_ = 0;
  burstCycles_.assign(bursts.size(), 0);
  playing_ = emitting_ = stopActionPending_ = true;
}

void ParticleSystem::stop(StopBehavior behavior) {
  // The pending stop action is left set, so it runs here if nothing is alive, or in the lateUpdate
  // where the last particle dies.
  playing_ = emitting_ = false;
  if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
  finishIfDone();
}

void ParticleSystem::clear() {
  particles_.clear();
}

void ParticleSystem::emit(int count) {
  // Room is negative if maxParticles was lowered below the live count; the loop then makes
  // nothing.
  const int room = capacity() - static_cast<int>(particles_.size());
  for (int i = 0, n = std::min(count, room); i < n; ++i) spawn();
}

void ParticleSystem::spawn() {
  Random& r = world().effectsRandom();
  const float life = draw(r, startLifetime);
  // Also rejects NaN. simulate divides by lifetime, so it must be above zero.
  if (!(life > 0)) return;
  Birth b = sampleShape(*this, r);
  const float speed = draw(r, startSpeed);
  Particle p;
  p.startSize = draw(r, startSize);
  p.startColor = draw(r, startColor);
  // Converted once at birth, so world-space particles stay behind when the emitter later moves.
  if (worldSpace) {
    b.position = transform().transformPoint(b.position);
    b.direction = transform().transformDirection(b.direction);
  }
  p.position = b.position;
  p.velocity = b.direction * speed;
  p.lifetime = life;
  p.color = p.startColor * colorOverLifetime.evaluate(0);
  p.size = p.startSize * sizeOverLifetime(0);
  particles_.push_back(p);
}

void ParticleSystem::lateUpdate() {
  const float dt = world().time().deltaTime * std::max(simulationSpeed, 0.0f);
  simulate(dt);
  if (playing_ && emitting_) advanceEmission(dt);
  finishIfDone();
}

void ParticleSystem::simulate(float dt) {
  if (particles_.empty() || !(dt > 0)) return;
  glm::vec3 g(0, -kGravity * gravityModifier, 0);
  // Local particles need gravity in the emitter's axes, or a rotated emitter would make them fall
  // sideways.
  if (!worldSpace) g = transform().inverseTransformDirection(g);
  // Rational damping instead of exp(): the same on every platform, and never below 0.
  const float keep = drag > 0 ? 1 / (1 + drag * dt) : 1;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so the new speed already counts in this step. With drag 1
    // and dt 0.25, keep is 0.8.
    p.velocity = (p.velocity + g * dt) * keep;
    p.position += p.velocity * dt;
    const float lived = std::min(p.age / p.lifetime, 1.0f);
    p.color = p.startColor * colorOverLifetime.evaluate(lived);
    p.size = p.startSize * sizeOverLifetime(lived);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::advanceEmission(float dt) {
  const float cycle = std::max(duration, kShortestCycle);
  const float rate = rateOverTime > 0 ? rateOverTime : 0;
  float left = dt;
  for (int cycles = 0; left > 0 && emitting_ && cycles < kMaxCyclesPerFrame;) {
    // A step never crosses a cycle's end: with a cycle of 5, time_ at 4.5 and dt 1, the loop takes
    // 0.5 here and 0.5 in the next cycle.
    const bool reachesEnd = left >= cycle - time_;
    const float step = reachesEnd ? cycle - time_ : left;
    if (emissionEnabled) {
      // At rate 10 a step of 0.25 owes 2.5 particles: two are emitted and 0.5 carries over.
      rateCarry_ += rate * step;
      const int room = capacity() - static_cast<int>(particles_.size());
      const float due = std::floor(rateCarry_);
      rateCarry_ -= due;
      // What does not fit is dropped rather than owed, so a full system cannot build a debt.
      emit(static_cast<int>(std::min(due, static_cast<float>(std::max(room, 0)))));
    }
    time_ = reachesEnd ? cycle : time_ + step;
    left -= step;
    // Must run before the reset below, or bursts due late in the cycle would be lost.
    if (emissionEnabled) fireBursts();
    if (!reachesEnd) break;
    ++cycles;
    if (looping) {
      time_ = 0;
      burstCycles_.assign(bursts.size(), 0);
    } else {
      emitting_ = false;
    }
  }
}

void ParticleSystem::fireBursts() {
  // The list may have changed size during play; existing counts are kept and new bursts start at
  // 0.
  burstCycles_.resize(bursts.size(), 0);
  for (size_t i = 0; i < bursts.size(); ++i) {
    const ParticleBurst& b = bursts[i];
    if (time_ < b.time || b.cycles <= 0) continue;
    // Without a positive interval every repeat is due at once. With time 1, interval 0.5 and 4
    // cycles, time_ 1.75 gives 2 due.
    int due = b.cycles;
    if (b.interval > 0)
      due = static_cast<int>(std::min<float>(static_cast<float>(b.cycles),
                                             std::floor((time_ - b.time) / b.interval) + 1));
    for (int k = burstCycles_[i]; k < due && static_cast<int>(particles_.size()) < capacity(); ++k)
      emit(b.count);
    // Repeats skipped because the system was full count as fired, so they are not made up later.
    burstCycles_[i] = std::max(burstCycles_[i], due);
  }
}

void ParticleSystem::finishIfDone() {
  if ((playing_ && emitting_) || !particles_.empty()) return;
  playing_ = false;
  if (!stopActionPending_) return;
  // Cleared before acting, so a nested call cannot run the action twice; play arms it again.
  stopActionPending_ = false;
  switch (stopAction) {
    case StopAction::None:
      break;
    case StopAction::Disable:
      gameObject().setActive(false);
      break;
    case StopAction::Destroy:
      world().destroy(gameObject());
      break;
  }
}

}  // namespace tw
