/*
 * Turns a model name into a mesh: the name is looked up in one table joined from the family lists,
 * and the builder found there runs on a fresh MeshBuilder. Requests through get go to one of two
 * caches, chosen on each call by the colour setting, so changing the setting needs no clearing. An
 * unknown name makes the build function return null, and that null is what makes the cache hand
 * out the fallback.
 */
#include "content/models/Models.h"

#include <string>

#include "content/access/ColourBlindPalette.h"
#include "content/models/ModelFamilies.h"
#include "content/models/NamedCache.h"
#include "content/models/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "game/access/AccessSettings.h"

namespace tw::models {

namespace {

const std::vector<ModelEntry>& catalogue() {
  // Filled once, on the first call, and not changed afterwards. find returns pointers into this
  // vector, so adding entries later could leave them dangling. The family order here is the order
  // names() reports.
  static const std::vector<ModelEntry> all = [] {
    std::vector<ModelEntry> list;
    for (auto family : {boatModels, characterModels, dressingModels, obstacleModels, creatureModels,
                        weatherModels, pickupModels, weaponModels, petModels, trackPieceModels}) {
      const std::vector<ModelEntry> part = family();
      list.insert(list.end(), part.begin(), part.end());
    }
    return list;
  }();
  return all;
}

const ModelEntry* find(std::string_view name) {
  return findByName(catalogue(), name);
}

// A magenta block with a question-mark notch: impossible to mistake for real art.
MeshPtr makeFallback() {
  MeshBuilder b;
  b.box(place({0, 0.5f, 0}, {1, 1, 1}), palette::fallback);
  b.box(place({0, 1.15f, 0}, {0.3f, 0.3f, 0.3f}, {45, 0, 45}), palette::paintBlack);
  return b.buildShared("Fallback");
}

NamedCache<MeshPtr>& cache() {
  static NamedCache<MeshPtr> instance;
  return instance;
}

// What a run asks the player to tell apart: its obstacles, creatures, weather and pickups.
bool inPlay(std::string_view name) {
  static const std::vector<ModelEntry> play = [] {
    std::vector<ModelEntry> list;
    for (auto family : {obstacleModels, creatureModels, weatherModels, pickupModels}) {
      const std::vector<ModelEntry> part = family();
      list.insert(list.end(), part.begin(), part.end());
    }
    return list;
  }();
  return findByName(play, name) != nullptr;
}

// The colour-blind-safe copies, made on first request like the rest.
NamedCache<MeshPtr>& safeCache() {
  // Kept apart from cache() because both use the same names as keys; in one shared cache the first
  // colours built would stick.
  static NamedCache<MeshPtr> instance;
  return instance;
}

MeshPtr buildSafe(std::string_view name) {
  const ModelEntry* entry = find(name);
  if (!entry) return nullptr;
  MeshBuilder b;
  entry->build(b);
  // Built as a plain Mesh, not with buildShared, because the colours must change before the mesh
  // is shared as const.
  Mesh mesh = b.build(std::string(name));
  content::access::recolourSafe(mesh.vertices);
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace

MeshPtr build(std::string_view name) {
  const ModelEntry* entry = find(name);
  if (!entry) return nullptr;
  MeshBuilder b;
  entry->build(b);
  return b.buildShared(std::string(name));
}

MeshPtr get(std::string_view name) {
  if (AccessSettings::colorBlindPalette() && inPlay(name))
    return safeCache().get(name, buildSafe, makeFallback, "model");
  return cache().get(name, build, makeFallback, "model");
}

std::vector<std::string> names() {
  return namesOf(catalogue());
}

bool exists(std::string_view name) {
  return find(name) != nullptr;
}

std::string boatName(int index) {
  return "Boat" + std::to_string(index >= 0 && index < kBoatCount ? index : 0);
}

}  // namespace tw::models
