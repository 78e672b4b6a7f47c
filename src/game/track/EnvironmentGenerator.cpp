/*
 * Lays reused track pieces end to end and matches the boat's surroundings to the track it has
 * reached. update() calls PatchEnd() when the boat passes currentPatchExit, and CreateNewPatch()
 * then hangs a piece on lastPatchExit, dresses it and has the current spawner fill it. Two
 * environments are kept apart: nextEnvironment is that of the track being laid, currentEnvironment
 * that of the boat. environmentExit marks the border between them, and enterNextEnvironment() runs
 * once when the boat crosses it.
 */
#include "game/track/EnvironmentGenerator.h"

#include "game/weather/RandomObs.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "game/combat/BirdTime.h"
#include "game/hud/HudUI.h"
#include "game/ship/RunSounds.h"
#include "game/track/EnvironmentPatch.h"
#include "game/track/SpawnController.h"

namespace tw {

Ref<EnvironmentGenerator> EnvironmentGenerator::instance;
bool EnvironmentGenerator::isSeaThenWawe = false;

namespace {

const bool registered = registerStaticReset([] {
  EnvironmentGenerator::instance.reset();
  EnvironmentGenerator::isSeaThenWawe = false;
});

struct Dressing {
  Environment environment;
  std::array<std::string_view, 2> shown;
};
// Sea shows none: the piece itself is hidden and the boat sails open water.
constexpr std::array<Dressing, 3> kDressings{{
    {Environment::Forest, {"base", "Alpha_tree"}},
    {Environment::Mountains, {"Rocks", "Lava"}},
    {Environment::Cave, {"Rocks", "Cave"}},
}};

float zOf(const Ref<GameObject>& o) {
  return o ? o->transform().position().z : 0.0f;
}

}  // namespace

void EnvironmentGenerator::awake() {
  (void)registered;
  instance = Ref<EnvironmentGenerator>(this);
}

void EnvironmentGenerator::onDestroy() {
  if (instance.get() == this) instance.reset();
}

// Draws the next spawner without repeats: spawnIndexes holds those still to come in this cycle and
// is refilled when empty. With 11 spawners the first draw is from 0 to 9, and 10 waits at the end
// of the list. If the drawn spawner is missing, nextEnvironment keeps its value.
void EnvironmentGenerator::chooseSpawner(bool afterDoveLeadIn) {
  const int n = static_cast<int>(spawners.size());
  if (n == 0) return;
  if (spawnIndexes.empty()) {
    spawnIndexes.resize(static_cast<size_t>(n));
    std::iota(spawnIndexes.begin(), spawnIndexes.end(), 0);
  }
  int next;
  if (afterDoveLeadIn && spawnerIndex == kDoveLeadIn && n > kDoveSpawner) {
    next = kDoveSpawner;
  } else {
    // The last entry is never drawn while the list holds more than one, so the dove stretch,
    // listed last, only comes after spawner 9 or as the close of a cycle.
    const int count = static_cast<int>(spawnIndexes.size());
    next = spawnIndexes[static_cast<size_t>(world().random().range(0, count - 1))];
  }
  // Dove time starts with the dove stretch and ends with it.
  if (BirdTime* dove = BirdTime::instance.get()) {
    if (next == kDoveSpawner)
      dove->DoveTimeStart();
    else
      dove->DoveTimeEnd();
  }
  std::erase(spawnIndexes, next);
  spawnerIndex = next;
  if (const SpawnController* s = spawners[static_cast<size_t>(next)].get())
    nextEnvironment = s->environment;
}

void EnvironmentGenerator::onEnable() {
  if (patches.empty()) {
    log::error("EnvironmentGenerator '{}' has no track pieces; nothing to lay",
               gameObject().name());
    return;
  }
  spawnIndexes.clear();
  // False, because spawnerIndex may still be 9 from an earlier enabling, and a fresh start must
  // not open with the dove stretch.
  chooseSpawner(false);
  spawnerCounter = 0;
  patchCounter = 0;
  exitPatches.clear();
  // The chain hangs on this object's own position, so it has to be moved to the target before it
  // becomes lastPatchExit.
  moveTo(targetZ());
  lastPatchExit = Ref<GameObject>(&gameObject());
  currentPatchExit.reset();
  // Both environments start equal, so the first crossing of environmentExit plays no sound; it
  // only sets the weapon background and the lightning for the first spawner.
  currentEnvironment = nextEnvironment;
  isEnvironmentPassed = false;
  const int count = std::clamp(visiblePatchCount, 1, static_cast<int>(patches.size()));
  for (int k = 0; k < count; ++k) CreateNewPatch(k > 0);
  CreateNewExit();
  environmentExit = currentPatchExit ? currentPatchExit->transform().position() : glm::vec3(0);
  log::info("{}", gameObject().name());
}

void EnvironmentGenerator::CreateNewPatch(bool spawnObjects) {
  // The timer is read only when a piece is laid, so a spawner keeps its turn past 30 s until the
  // boat next passes an exit.
  if (spawnerCounter >= kSpawnerSeconds) {
    chooseSpawner(true);
    spawnerCounter = 0;
    // All track up to here belongs to the old environment, so the boat changes over only when it
    // gets this far.
    environmentExit = lastPatchExit ? lastPatchExit->transform().position() : glm::vec3(0);
    isEnvironmentPassed = false;
    if (currentEnvironment == Environment::Sea && nextEnvironment == Environment::Forest &&
        riverStartPatch) {
      placeSpecial(*riverStartPatch);
      return;
    }
  }
  EnvironmentPatch* patch = patches[static_cast<size_t>(patchCounter)].get();
  patchCounter = (patchCounter + 1) % static_cast<int>(patches.size());
  if (!patch || !patch->exit) {
    log::error("track piece {} is missing or has no exit; skipped", patchCounter);
    return;
  }
  GameObject& piece = patch->gameObject();
  // At sea the piece is hidden but still placed: its exit carries the chain on, and units are
  // still spawned along its length.
  piece.setActive(nextEnvironment != Environment::Sea);
  piece.transform().setPosition(lastPatchExit->transform().position() + offset);
  // Must be read before lastPatchExit moves on: z0 is where this piece begins and z1 where it
  // ends, the stretch given to SpawnUnit().
  const float z0 = zOf(lastPatchExit);
  lastPatchExit = patch->exit;
  exitPatches.push_back(patch->exit);
  const float z1 = zOf(lastPatchExit);
  dress(piece, nextEnvironment);
  if (spawnObjects && spawnerIndex >= 0 && spawnerIndex < static_cast<int>(spawners.size()))
    if (SpawnController* s = spawners[static_cast<size_t>(spawnerIndex)].get())
      s->SpawnUnit(z0, z1);
  moveTo(z1);
}

void EnvironmentGenerator::PatchEnd() {
  CreateNewPatch(true);
  CreateNewExit();
}

void EnvironmentGenerator::dress(GameObject& patch, Environment environment) const {
  // Sea has no entry, so d stays null and every child but the exit is switched off.
  const Dressing* d = nullptr;
  for (const Dressing& entry : kDressings)
    if (entry.environment == environment) d = &entry;
  const EnvironmentPatch* self = patch.getComponent<EnvironmentPatch>();
  for (Transform* child : patch.transform().children()) {
    GameObject& c = child->gameObject();
    if (self && self->exit.get() == &c) continue;  // the exit is a position, not a dressing
    const bool shown = d && std::find(d->shown.begin(), d->shown.end(), c.name()) != d->shown.end();
    c.setActive(shown);
  }
}

void EnvironmentGenerator::update() {
  // Taken before the crossing is handled below, so the flag follows the boat's environment one
  // frame late.
  isSeaThenWawe = currentEnvironment == Environment::Sea;
  const float z = targetZ();
  // PatchEnd() comes before the border test because it may move environmentExit further ahead.
  if (currentPatchExit && z > zOf(currentPatchExit)) PatchEnd();
  if (environmentExit.z < z && !isEnvironmentPassed) enterNextEnvironment();
  spawnerCounter += world().time().deltaTime;
}

void EnvironmentGenerator::enterNextEnvironment() {
  isEnvironmentPassed = true;
  if (HudUI* hud = HudUI::instance.get())
    if (GameObject* bg = hud->weaponBg.get()) bg->setActive(spawnerIndex != specialButtonHideIndex);
  if (nextEnvironment == Environment::Sea && currentEnvironment != Environment::Sea) {
    currentEnvironment = Environment::Sea;
    RunSounds::PlaySound("Sea");
  } else if (currentEnvironment == Environment::Sea && nextEnvironment != Environment::Sea) {
    // Only leaving the sea brings the river back; sea after sea keeps its sound and islands.
    currentEnvironment = Environment::Forest;
    RunSounds::PlaySound("River");
    if (GameObject* i = islands.get()) i->setActive(false);
  }
  if (RandomObs* weather = RandomObs::instance.get()) {
    if (spawnerIndex == thunderIndex)
      weather->EnableLightning();
    else
      weather->DisableLightning();
  }
  // Overrides the Forest set above when the sea gives way to mountains or a cave, and covers
  // changes with no sound of their own, such as forest to cave.
  currentEnvironment = nextEnvironment;
}

}  // namespace tw
