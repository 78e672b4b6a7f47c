// The physics step on a run's worth of track: 1,000 colliders along 3,000 units (coins,
// rocks, logs and the wide patch markers), first on its own, then with the boat (a kinematic
// body with a box trigger) crossing all of it at top speed, which is where the trigger
// bookkeeping costs. Run with --benchmark_min_time=0.05 for a quick look.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace tw {
namespace {

constexpr int kColliders = 1000;
constexpr float kTrackLength = 3000;
constexpr float kStep = 0.02f;
constexpr float kTopSpeed = 60 * 1.75f * 1.5f;  // the fastest Expert run, boosted
constexpr float kLanes[3] = {-6, 0, 6};

class Counter : public Behaviour<Counter> {
 public:
  int64_t* events = nullptr;
  void onTriggerEnter(Collider&) override { ++*events; }
  void onTriggerExit(Collider&) override { ++*events; }
};

struct Track {
  Catalog catalog;
  World world{catalog};
  PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>());
  std::vector<GameObject*> coins;

  Track() {
    for (int i = 0; i < kColliders; ++i) {
      const float z = kTrackLength * static_cast<float>(i) / kColliders;
      GameObject& o = world.createObject("Piece");
      o.transform().setPosition({kLanes[i % 3], 0, z});
      switch (i % 4) {
        case 0: {  // a coin
          auto& s = o.addComponent<SphereCollider>();
          s.isTrigger = true;
          coins.push_back(&o);
          break;
        }
        case 1:
          o.addComponent<BoxCollider>().size = {2, 2, 2};
          break;  // a rock
        case 2:
          o.addComponent<BoxCollider>().size = {1, 1, 5};  // a log
          o.transform().setEulerAngles({0, 30, 0});
          break;
        default: {  // a marker across all lanes
          auto& b = o.addComponent<BoxCollider>();
          b.size = {20, 10, 0.2f};
          b.isTrigger = true;
          o.transform().setPosition({0, 0, z});
        }
      }
    }
  }
};

void BM_StepStillTrack(benchmark::State& state) {
  Track t;
  for (auto _ : state) t.physics.afterFixedStep(t.world, kStep);
  state.counters["colliders"] = static_cast<double>(t.physics.colliderCount());
}
BENCHMARK(BM_StepStillTrack)->Unit(benchmark::kMicrosecond);

// state.range(0): 1 when every coin spins as it does in the game, so its shape is rebuilt
// at every step.
void BM_BoatCrossingTrack(benchmark::State& state) {
  Track t;
  int64_t events = 0;
  GameObject& boat = t.world.createObject("Boat");
  auto& hull = boat.addComponent<BoxCollider>();
  hull.size = {2, 2, 5};
  hull.isTrigger = true;
  boat.addComponent<Rigidbody>().isKinematic = true;
  boat.addComponent<Counter>().events = &events;
  const bool spin = state.range(0) != 0;
  float z = 0, angle = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    z += kTopSpeed * kStep;
    if (z > kTrackLength) z = 0;  // back to the start: a teleport, never swept
    boat.transform().setPosition({kLanes[(steps / 200) % 3], 0, z});
    if (spin) {
      angle += 3;
      for (GameObject* c : t.coins) c->transform().setEulerAngles({0, angle, 0});
    }
    t.physics.afterFixedStep(t.world, kStep);
    ++steps;
  }
  state.counters["events/step"] = benchmark::Counter(
      static_cast<double>(events) / static_cast<double>(std::max<int64_t>(steps, 1)));
}
BENCHMARK(BM_BoatCrossingTrack)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Sunk obstacles resting on the water beside the track while the boat runs past.
void BM_DebrisAtRest(benchmark::State& state) {
  Track t;
  GameObject& water = t.world.createObject("Water");
  water.transform().setPosition({0, -1.5f, kTrackLength / 2});
  water.addComponent<BoxCollider>().size = {40, 1, kTrackLength};
  for (int i = 0; i < 32; ++i) {
    GameObject& d = t.world.createObject("Debris");
    d.transform().setPosition({-12 + static_cast<float>(i % 8) * 3, 2, static_cast<float>(i) * 90});
    d.addComponent<BoxCollider>();
    d.addComponent<Rigidbody>();
  }
  for (int i = 0; i < 200; ++i) t.physics.afterFixedStep(t.world, kStep);  // let them land
  for (auto _ : state) t.physics.afterFixedStep(t.world, kStep);
  state.counters["touching"] = static_cast<double>(t.physics.touchingCount());
}
BENCHMARK(BM_DebrisAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
