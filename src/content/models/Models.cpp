#include "content/models/Models.h"

#include <string>

#include "content/models/ModelFamilies.h"
#include "content/models/NamedCache.h"
#include "content/models/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace tw::models {

namespace {

const std::vector<ModelEntry>& catalogue() {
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

}  // namespace

MeshPtr build(std::string_view name) {
  const ModelEntry* entry = find(name);
  if (!entry) return nullptr;
  MeshBuilder b;
  entry->build(b);
  return b.buildShared(std::string(name));
}

MeshPtr get(std::string_view name) {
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
