// Designer's sheet: the levels. A level is the open run seen in its own light, on a track kept
// to the environments its name promises. Each scene also holds an empty "LevelHazards" object
// named after its theme: the place where that level's own creatures, weather and generators
// go when they come aboard.
#include "content/levels/LevelScenes.h"

#include <array>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "content/ambience/Ambience.h"
#include "content/levels/LevelHazards.h"
#include "content/levels/LevelTracks.h"
#include "content/run/RunScene.h"
#include "content/ui/UiTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/WaterSurface.h"
#include "game/track/Environment.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/SpawnController.h"

namespace tw::content {
namespace {

// Night levels open at night; the run's hours then turn on from there, and the day's own
// fog comes back with the day.
struct Palette {
  glm::vec4 fog;
  float fogDensity;
  glm::vec4 deepWater;
  glm::vec4 shallowWater;
};

// Day and night of each kind of place. Night fog is a deep blue mist, lighter than the dark
// water, so what stands on the track shows against it as a silhouette.
constexpr Palette kRiverDay{
    {0.70f, 0.82f, 0.78f, 1}, 0.0035f, {0.05f, 0.26f, 0.24f, 1}, {0.20f, 0.55f, 0.45f, 1}};
constexpr Palette kRiverNight{
    {0.22f, 0.30f, 0.44f, 1}, 0.0040f, {0.06f, 0.15f, 0.18f, 1}, {0.15f, 0.33f, 0.37f, 1}};
constexpr Palette kSeaDay{
    {0.68f, 0.80f, 0.90f, 1}, 0.0025f, {0.03f, 0.20f, 0.36f, 1}, {0.12f, 0.46f, 0.62f, 1}};
constexpr Palette kSeaNight{
    {0.21f, 0.28f, 0.48f, 1}, 0.0035f, {0.05f, 0.14f, 0.26f, 1}, {0.14f, 0.30f, 0.46f, 1}};
constexpr Palette kStormDay{
    {0.52f, 0.56f, 0.60f, 1}, 0.0055f, {0.06f, 0.15f, 0.22f, 1}, {0.20f, 0.32f, 0.38f, 1}};
constexpr Palette kCaveDay{
    {0.38f, 0.33f, 0.28f, 1}, 0.0070f, {0.06f, 0.14f, 0.16f, 1}, {0.16f, 0.30f, 0.30f, 1}};
constexpr Palette kCaveNight{
    {0.24f, 0.25f, 0.38f, 1}, 0.0055f, {0.05f, 0.12f, 0.14f, 1}, {0.15f, 0.27f, 0.29f, 1}};
constexpr Palette kMountainDay{
    {0.78f, 0.80f, 0.84f, 1}, 0.0030f, {0.08f, 0.24f, 0.32f, 1}, {0.30f, 0.56f, 0.64f, 1}};
constexpr Palette kMountainNight{
    {0.28f, 0.33f, 0.52f, 1}, 0.0040f, {0.06f, 0.14f, 0.21f, 1}, {0.16f, 0.31f, 0.41f, 1}};

constexpr Environment kRiver = Environment::Forest;
constexpr Environment kSea = Environment::Sea;
constexpr Environment kCave = Environment::Cave | Environment::Forest;
constexpr Environment kMountains = Environment::Mountains | Environment::Forest;

struct LevelSheet {
  std::string_view scene;
  Environment environments;
  bool night;  // opens at night
  const Palette* day;
  const Palette* nightPalette;
  std::string_view hazards;  // the theme the level's own hazards will carry
};

constexpr std::array<LevelSheet, 18> kLevels{{
    {"Main GamePlayCave", kCave, false, &kCaveDay, &kCaveNight, "Cave"},
    {"Main GamePlaySeaWhale - Copy", kSea, true, &kSeaDay, &kSeaNight, "Whales"},
    {"Main GamePlayRiverCrocodile", kRiver, false, &kRiverDay, &kRiverNight, "Crocodiles"},
    {"Main GamePlaySeaTornado", kSea, false, &kStormDay, &kSeaNight, "Tornados"},
    {"Main GamePlaySeaTornado - Copy", kSea, true, &kStormDay, &kSeaNight, "Tornados"},
    {"Main GamePlayRiverZigzag - Copy", kRiver, true, &kRiverDay, &kRiverNight, "Zigzag"},
    {"Main GamePlayRiverLightning", kRiver, false, &kStormDay, &kRiverNight, "Lightning"},
    {"Main GamePlayRiverCrocodile - Copy", kRiver, true, &kRiverDay, &kRiverNight, "Crocodiles"},
    {"Main GamePlayWhirlpool", kSea, false, &kSeaDay, &kSeaNight, "Whirlpools"},
    {"Main GamePlayCave - Copy", kCave, true, &kCaveDay, &kCaveNight, "Cave"},
    {"Main GamePlayMountains - Copy", kMountains, true, &kMountainDay, &kMountainNight,
     "Mountains"},
    {"Main GamePlaySeaWhale", kSea, false, &kSeaDay, &kSeaNight, "Whales"},
    {"Main GamePlayRiverLightning - Copy", kRiver, true, &kStormDay, &kRiverNight, "Lightning"},
    {"Main GamePlaySeaOctopus", kSea, false, &kSeaDay, &kSeaNight, "Octopuses"},
    {"Main GamePlaySeaOctopus - Copy", kSea, true, &kSeaDay, &kSeaNight, "Octopuses"},
    {"Main GamePlayRiverZigzag", kRiver, false, &kRiverDay, &kRiverNight, "Zigzag"},
    {"Main GamePlayMountains", kMountains, false, &kMountainDay, &kMountainNight, "Mountains"},
    // The bonus run: the dove's day over the sea of tornados.
    {"Main GamePlaySeaTornado BIRD", kSea, false, &kSeaDay, &kSeaNight, "Dove"},
}};

// Hands the spawners out over the level's environments in turn, so the generator's choice of
// spawner still varies the rows but never leaves the places the level is about.
void keepTrackTo(World& world, Environment allowed) {
  EnvironmentGenerator* gen = world.findObjectOfType<EnvironmentGenerator>(true);
  if (!gen) return;
  std::vector<Environment> places;
  for (Environment e :
       {Environment::Forest, Environment::Mountains, Environment::Cave, Environment::Sea})
    if (sharesFlag(e, allowed)) places.push_back(e);
  size_t next = 0;
  for (const Ref<SpawnController>& s : gen->spawners)
    if (SpawnController* sc = s.get()) sc->environment = places[next++ % places.size()];
}

// The run's last patch is where the open sea begins, and passing it brings the sea's sound.
// The boat's own river moves it to the river's end; a level whose track never reaches the sea
// has none, or its river would sound like the sea seconds into the run.
void closeTheSea(World& world, const LevelSheet& level) {
  if (sharesFlag(level.environments, Environment::Sea)) return;
  const LevelTrack* track = levelTrack(level.scene);
  if (track && track->riverSeconds > 0) return;
  if (GameObject* last = world.findWithTag("LastPatch")) last->setActive(false);
}

void light(World& world, const LevelSheet& level) {
  const Palette& day = *level.day;
  const Palette& night = *level.nightPalette;
  ambience::setLevelHours(world, {day.fog, day.fogDensity, night.fog, night.fogDensity},
                          level.night);
  const Palette& water = level.night ? night : day;
  for (WaterSurface* w : world.findObjectsOfType<WaterSurface>(true)) {
    w->deepColor = water.deepWater;
    w->shallowColor = water.shallowWater;
  }
}

Catalog::SceneBuilder withInterface(Catalog::SceneBuilder run) {
  return [run = std::move(run)](World& world) {
    run(world);
    addRunInterface(world);
    // Only the endless run itself; the levels place their own on top of the bare run.
    if (world.activeScene() == kRunScene) placeMixedHazards(world);
  };
}

Catalog::SceneBuilder levelScene(Catalog::SceneBuilder run, const LevelSheet& level) {
  return [run = std::move(run), &level](World& world) {
    run(world);
    keepTrackTo(world, level.environments);
    layLevelTrack(world, level.scene);
    closeTheSea(world, level);
    light(world, level);
    GameObject& slot = world.createObject("LevelHazards");
    placeLevelHazards(world, world.createObject(std::string(level.hazards), &slot.transform()),
                      level.hazards);
  };
}

}  // namespace

void registerLevelScenes(Catalog& catalog) {
  const Catalog::SceneBuilder* run = catalog.scene(kRunScene);
  if (!run) {
    log::error("the level scenes need '{}' registered first", kRunScene);
    return;
  }
  const Catalog::SceneBuilder openRun = withInterface(*run);
  catalog.addScene(kRunScene, openRun);
  for (const LevelSheet& level : kLevels)
    catalog.addScene(std::string(level.scene), levelScene(openRun, level));
}

}  // namespace tw::content
