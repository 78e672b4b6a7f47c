#pragma once
// The model families: each file builds the models of one kind of thing and lists them here,
// so the catalogue is one table and each builder stays a small function.
#include <string_view>
#include <vector>

namespace tw {
class MeshBuilder;
}

namespace tw::models {

using BuildFn = void (*)(MeshBuilder&);

struct ModelEntry {
  std::string_view name;
  BuildFn build;
};

std::vector<ModelEntry> boatModels();
std::vector<ModelEntry> characterModels();
std::vector<ModelEntry> dressingModels();
std::vector<ModelEntry> obstacleModels();
std::vector<ModelEntry> creatureModels();
std::vector<ModelEntry> weatherModels();
std::vector<ModelEntry> pickupModels();
std::vector<ModelEntry> weaponModels();
std::vector<ModelEntry> petModels();
std::vector<ModelEntry> trackPieceModels();

// Parts that several families share.
void addNoah(MeshBuilder& b);

}  // namespace tw::models
