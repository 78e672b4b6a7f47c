#pragma once
// CPU particle effects: emission over time and in bursts, lifetime, velocity, colour over
// life and size. Simulation only; the renderer reads particles() and draws billboards.
//
// The system runs in lateUpdate, after the objects it may ride on have moved, in game time
// scaled by simulationSpeed (a time scale of 0 freezes it). Every random draw comes from the
// world's effects generator: an effect plays the same for the same seed, and since particles
// never touch play's generator, an effect on or off screen never changes what happens next.
//
// Lifecycle: play() runs the system for `duration` seconds, then again if `looping`; stop()
// ends emission, and the live particles either finish their lives or are cleared. A system
// that has finished (a one-shot past its duration, or a stopped one) with no live particles
// left runs its stopAction once. Showing the object again with playOnAwake replays it from the
// start, so an effect that is hidden and shown plays afresh each time.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/fx/Gradient.h"

namespace tw {

struct Particle {
  glm::vec3 position{0};  // world space (or local to the emitter when !worldSpace)
  glm::vec3 velocity{0};
  glm::vec4 color{1};  // current colour, after colour over life
  float size = 1;      // current size in world units
  float age = 0;
  float lifetime = 1;
  // As drawn at birth, before the over-life changes.
  glm::vec4 startColor{1};
  float startSize = 1;
};

// A constant (min == max) or a value drawn uniformly from [min, max] for each particle.
struct FloatRange {
  float min = 0;
  float max = 0;
  constexpr FloatRange(float value = 0) : min(value), max(value) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// A constant colour or one drawn between two for each particle.
struct ColorRange {
  glm::vec4 min{1};
  glm::vec4 max{1};
  ColorRange(const glm::vec4& color = glm::vec4(1)) : min(color), max(color) {}
  ColorRange(const glm::vec4& a, const glm::vec4& b) : min(a), max(b) {}
};

// `count` particles at `time` seconds into each cycle of the system, repeated `cycles` times
// `interval` seconds apart.
struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.1f;
};

// Where particles are born and which way they go (local axes of the emitter):
//   Point   at the origin, in every direction;
//   Sphere  inside `radius`, outwards from the centre;
//   Cone    on a disc of `radius` across +y, up along +y spread to `angle` degrees at the rim;
//   Box     inside `boxSize` around the origin, up along +y.
// A negative start speed sends them the other way (rain falls from a box).
enum class EmitterShape { Point, Sphere, Cone, Box };

enum class StopAction { None, Disable, Destroy };
enum class StopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  // Hard ceiling on maxParticles, so a bad template value cannot take all memory.
  static constexpr int kParticleLimit = 100000;

  // Main
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  ColorRange startColor;
  float gravityModifier = 0;  // times 9.81 downwards
  float drag = 0;             // loss of speed per second, as a fraction
  float simulationSpeed = 1;
  int maxParticles = 1000;
  bool worldSpace = true;
  StopAction stopAction = StopAction::None;

  // Emission
  bool emissionEnabled = true;
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;

  // Shape
  EmitterShape shape = EmitterShape::Cone;
  float radius = 1;
  float angle = 25;
  glm::vec3 boxSize{1};

  // Over lifetime, by the share of life lived (0 at birth, 1 at death)
  Gradient colorOverLifetime;                   // multiplies the start colour
  Curve sizeOverLifetime = Curve::constant(1);  // multiplies the start size

  void play();
  void stop(StopBehavior behavior = StopBehavior::StopEmitting);
  void clear();
  // Emits `count` particles now, whether or not the system is playing.
  void emit(int count);

  // Running: from play() until stop(), or until a one-shot's last particle dies.
  bool isPlaying() const { return playing_; }
  // Making particles on its own (rate and bursts).
  bool isEmitting() const { return playing_ && emitting_ && emissionEnabled; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  size_t particleCount() const { return particles_.size(); }

  const std::vector<Particle>& particles() const { return particles_; }

  void awake() override;
  void onEnable() override;
  void lateUpdate() override;

 private:
  void restart();
  void advanceEmission(float dt);
  void fireBursts();
  void simulate(float dt);
  void spawn();
  void finishIfDone();
  int capacity() const;

  std::vector<Particle> particles_;
  std::vector<int> burstCycles_;  // cycles of each burst fired in the current cycle
  float time_ = 0;
  float rateCarry_ = 0;  // fraction of a particle owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
  bool stopActionPending_ = false;
};

}  // namespace tw
