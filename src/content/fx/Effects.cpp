/*
 * Writes a complete particle setup into a system the caller owns and hands the same system back,
 * so that calls can be chained. Each preset works in the same order: a timing helper, an emitter
 * shape, a sheet of start values, then any changes over a particle's life. A sheet overwrites
 * every field it covers, while whatever neither helper nor preset touches keeps the value the
 * system came with. Timing comes first because both timing helpers rewrite the burst list, which a
 * preset may then replace with its own.
 */
#include "content/fx/Effects.h"

namespace tw::fx {

namespace {

// How a preset's particles are born and move; one sheet per effect.
struct Look {
  FloatRange lifetime{};
  FloatRange speed{};
  FloatRange size{};
  ColorRange color{};
  float gravity = 0;
  float drag = 0;
  int most = 100;  // maxParticles
};

// Copies every entry, named or not: rain gives no gravity or drag, so both are written as 0, and a
// sheet without a cap would get 100.
void apply(ParticleSystem& ps, const Look& l) {
  ps.startLifetime = l.lifetime;
  ps.startSpeed = l.speed;
  ps.startSize = l.size;
  ps.startColor = l.color;
  ps.gravityModifier = l.gravity;
  ps.drag = l.drag;
  ps.maxParticles = l.most;
}

// A single burst at the start of a short, non-looping run.
void oneShot(ParticleSystem& ps, float duration, int count) {
  ps.looping = false;
  ps.playOnAwake = true;
  ps.duration = duration;
  // With no steady rate the burst is the only source of particles: splash gets its 40 at time 0
  // and nothing after.
  ps.rateOverTime = 0;
  ps.bursts = {{0, count, 1, 0}};
}

// The number alive settles near rate times lifetime, which the cap has to exceed: wake makes 45 a
// second living up to 0.9 s, about 41 against a cap of 120.
void continuous(ParticleSystem& ps, float rate) {
  ps.looping = true;
  ps.playOnAwake = true;
  ps.duration = 1;
  ps.rateOverTime = rate;
  // A burst left from an earlier setup would otherwise go off again on each loop.
  ps.bursts.clear();
}

void cone(ParticleSystem& ps, float radius, float angle) {
  ps.shape = EmitterShape::Cone;
  ps.radius = radius;
  ps.angle = angle;
}

void sphere(ParticleSystem& ps, float radius) {
  ps.shape = EmitterShape::Sphere;
  ps.radius = radius;
}

// Keeps the start colour and fades it out over the particle's life.
Gradient fadeOut() {
  return {{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
}

// Fades in quickly, then out: a glint rather than a puff.
Gradient twinkle() {
  return {{0, glm::vec4(1, 1, 1, 0)}, {0.25f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
}

}  // namespace

ParticleSystem& splash(ParticleSystem& ps) {
  oneShot(ps, 0.6f, 40);
  cone(ps, 0.8f, 30);
  apply(ps, {.lifetime = {0.6f, 1.0f},
             .speed = {5, 9},
             .size = {0.25f, 0.55f},
             .color = {{0.8f, 0.9f, 1, 0.9f}, {1, 1, 1, 1}},
             .gravity = 1.6f,
             .most = 80});
  ps.colorOverLifetime = fadeOut();
  ps.sizeOverLifetime = Curve::ease(1, 1.6f, 1);
  return ps;
}

ParticleSystem& wake(ParticleSystem& ps) {
  continuous(ps, 45);
  cone(ps, 0.6f, 35);
  apply(ps, {.lifetime = {0.5f, 0.9f},
             .speed = {1.5f, 3.5f},
             .size = {0.3f, 0.6f},
             .color = glm::vec4(1, 1, 1, 0.75f),
             .gravity = 0.8f,
             .most = 120});
  ps.colorOverLifetime = fadeOut();
  ps.sizeOverLifetime = Curve::ease(0.6f, 2, 1, Ease::Out);
  return ps;
}

ParticleSystem& sparks(ParticleSystem& ps) {
  oneShot(ps, 0.5f, 30);
  ps.shape = EmitterShape::Point;
  apply(ps, {.lifetime = {0.3f, 0.6f},
             .speed = {6, 12},
             .size = {0.06f, 0.14f},
             .color = glm::vec4(1),
             .gravity = 1,
             .drag = 1.5f,
             .most = 60});
  // The start colour is plain white, so the hues come from this gradient alone: pale yellow,
  // orange at half life, then a dark red that fades away.
  ps.colorOverLifetime = {
      {0, {1, 0.95f, 0.6f, 1}}, {0.5f, {1, 0.55f, 0.15f, 1}}, {1, {0.8f, 0.2f, 0.05f, 0}}};
  ps.sizeOverLifetime = Curve::ease(1, 0.3f, 1);
  return ps;
}

ParticleSystem& smoke(ParticleSystem& ps) {
  continuous(ps, 12);
  cone(ps, 0.4f, 15);
  // The slightly negative gravity lifts the smoke, while the drag slows the push it starts with.
  apply(ps, {.lifetime = {2, 3},
             .speed = {0.8f, 1.6f},
             .size = {0.8f, 1.4f},
             .color = {{0.45f, 0.45f, 0.45f, 0.6f}, {0.6f, 0.6f, 0.6f, 0.5f}},
             .gravity = -0.05f,
             .drag = 0.4f,
             .most = 60});
  ps.colorOverLifetime = fadeOut();
  ps.sizeOverLifetime = Curve::ease(1, 2.5f, 1, Ease::Out);
  return ps;
}

ParticleSystem& dust(ParticleSystem& ps) {
  oneShot(ps, 1, 25);
  sphere(ps, 0.6f);
  apply(ps, {.lifetime = {1, 1.6f},
             .speed = {1, 2.5f},
             .size = {0.5f, 0.9f},
             .color = glm::vec4(0.72f, 0.62f, 0.45f, 0.7f),
             .gravity = 0.1f,
             .drag = 1.2f,
             .most = 40});
  ps.colorOverLifetime = fadeOut();
  ps.sizeOverLifetime = Curve::ease(1, 2, 1, Ease::Out);
  return ps;
}

ParticleSystem& explosion(ParticleSystem& ps) {
  oneShot(ps, 1.2f, 60);
  sphere(ps, 0.5f);
  apply(ps, {.lifetime = {0.6f, 1.1f},
             .speed = {7, 14},
             .size = {0.6f, 1.2f},
             .color = glm::vec4(1),
             .gravity = 0.3f,
             .drag = 2.5f,
             .most = 100});
  // Fire and smoke are the same particles at different ages. One that lives 1 s is orange at 0.2
  // s, grey and thinner by 0.55 s, and gone at the end.
  ps.colorOverLifetime = {{0, {1, 0.95f, 0.6f, 1}},
                          {0.2f, {1, 0.5f, 0.1f, 1}},
                          {0.55f, {0.3f, 0.28f, 0.26f, 0.7f}},
                          {1, {0.2f, 0.2f, 0.2f, 0}}};
  ps.sizeOverLifetime = Curve::ease(0.6f, 2.2f, 1, Ease::Out);
  return ps;
}

ParticleSystem& rain(ParticleSystem& ps) {
  continuous(ps, 400);
  ps.shape = EmitterShape::Box;
  ps.boxSize = {40, 1, 80};
  // Negative speeds send the drops against the emitter's own direction. With no gravity or drag
  // they keep their pace, covering 25.2 to 30.6 units in 0.9 s. About 360 are alive at once (400 ×
  // 0.9), under the cap of 500.
  apply(ps, {.lifetime = 0.9f,
             .speed = {-34, -28},
             .size = {0.05f, 0.08f},
             .color = glm::vec4(0.75f, 0.85f, 1, 0.55f),
             .most = 500});
  // In world space, drops already in the air would be left behind as the object moves.
  ps.worldSpace = false;
  return ps;
}

ParticleSystem& coinSparkle(ParticleSystem& ps) {
  continuous(ps, 6);
  sphere(ps, 0.7f);
  apply(ps, {.lifetime = {0.4f, 0.8f},
             .speed = {0.1f, 0.4f},
             .size = {0.1f, 0.25f},
             .color = {{1, 0.84f, 0.2f, 1}, {1, 1, 0.8f, 1}},
             .most = 20});
  ps.colorOverLifetime = twinkle();
  // The size peaks at 0.3 of the life, close to the brightest moment of the twinkle at 0.25, so a
  // glint swells and flares together.
  ps.sizeOverLifetime = Curve::keys({{0, 0.2f}, {0.3f, 1}, {1, 0}});
  return ps;
}

ParticleSystem& coinBurst(ParticleSystem& ps) {
  oneShot(ps, 0.8f, 24);
  cone(ps, 0.3f, 40);
  apply(ps, {.lifetime = {0.6f, 1},
             .speed = {3, 6},
             .size = {0.15f, 0.3f},
             .color = {{1, 0.8f, 0.15f, 1}, {1, 0.95f, 0.5f, 1}},
             .gravity = 1,
             .most = 40});
  ps.colorOverLifetime = fadeOut();
  // Use this preset only on an object that can be thrown away. No other preset resets the stop
  // action, so a system set up here and then reused for another effect would still remove its
  // object.
  ps.stopAction = StopAction::Destroy;
  return ps;
}

ParticleSystem& lightningGlow(ParticleSystem& ps) {
  // Called for the timing fields; its single burst is replaced just below. The run of 0.6 s has to
  // outlast the last flash at 0.3 s.
  oneShot(ps, 0.6f, 3);
  // Three flashes in quick succession read as a flicker rather than a single pop.
  ps.bursts = {{0, 3, 1, 0}, {0.12f, 2, 1, 0}, {0.3f, 2, 1, 0}};
  sphere(ps, 0.5f);
  // The glows do not move, and each lasts 0.12 to 0.3 s, so neighbouring flashes can overlap. All
  // seven particles (3 + 2 + 2) fit under the cap.
  apply(ps, {.lifetime = {0.12f, 0.3f},
             .speed = 0,
             .size = {3, 6},
             .color = glm::vec4(0.85f, 0.9f, 1, 1),
             .most = 12});
  ps.colorOverLifetime = {{0, glm::vec4(1)}, {1, {0.7f, 0.8f, 1, 0}}};
  ps.sizeOverLifetime = Curve::ease(1, 0.6f, 1);
  return ps;
}

ParticleSystem& stars(ParticleSystem& ps) {
  continuous(ps, 15);
  sphere(ps, 1.5f);
  apply(ps, {.lifetime = {0.8f, 1.4f},
             .speed = {0.3f, 0.8f},
             .size = {0.15f, 0.35f},
             .color = {{1, 0.9f, 0.4f, 1}, {1, 1, 1, 1}},
             .gravity = -0.1f,
             .most = 40});
  ps.colorOverLifetime = twinkle();
  return ps;
}

ParticleSystem& debris(ParticleSystem& ps, Debris kind) {
  oneShot(ps, 0.5f, 25);
  sphere(ps, 0.6f);
  // Holds what the kinds share. Size and colour are left to the cases, so a new kind needs a case
  // of its own or it goes out with the default ranges.
  Look look{.lifetime = {0.7f, 1.2f}, .speed = {4, 9}, .gravity = 2, .most = 40};
  switch (kind) {
    case Debris::Rock:
      look.size = {0.2f, 0.5f};
      look.color = {{0.4f, 0.38f, 0.35f, 1}, {0.6f, 0.58f, 0.55f, 1}};
      break;
    case Debris::Wood:
      // Splinters are thin and light: smaller, and they carry further.
      look.size = {0.1f, 0.3f};
      look.speed = {5, 10};
      look.color = {{0.45f, 0.28f, 0.12f, 1}, {0.7f, 0.5f, 0.28f, 1}};
      break;
    case Debris::Ice:
      look.size = {0.15f, 0.4f};
      look.color = {{0.7f, 0.9f, 1, 0.9f}, {0.95f, 1, 1, 0.9f}};
      break;
  }
  apply(ps, look);
  // Pieces stay solid for most of their flight: one that lives 1 s starts to fade at 0.7 s.
  ps.colorOverLifetime = {{0, glm::vec4(1)}, {0.7f, glm::vec4(1)}, {1, {1, 1, 1, 0}}};
  return ps;
}

ParticleSystem& blood(ParticleSystem& ps) {
  oneShot(ps, 1.5f, 30);
  sphere(ps, 0.8f);
  // No gravity is given, so the cloud hangs where it is, and drag slows its spread.
  apply(ps, {.lifetime = {1.2f, 2},
             .speed = {0.5f, 1.5f},
             .size = {0.6f, 1.2f},
             .color = {{0.45f, 0.02f, 0.02f, 0.85f}, {0.65f, 0.06f, 0.05f, 0.85f}},
             .drag = 1.5f,
             .most = 40});
  ps.colorOverLifetime = fadeOut();
  ps.sizeOverLifetime = Curve::ease(1, 2.5f, 1, Ease::Out);
  return ps;
}

}  // namespace tw::fx
