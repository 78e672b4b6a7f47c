#pragma once
// Lays the track ahead of the boat as an endless chain of reused pieces and decides which
// environment it runs through: every 30 s of game time it moves on to another lane-unit
// spawner, each of which belongs to one environment. The boat's own environment changes only
// when it reaches the end of the track that was laid before the change.
#include <vector>

#include "game/track/Environment.h"
#include "game/track/PatchChain.h"

namespace tw {

class SpawnController;

class EnvironmentGenerator : public Behaviour<EnvironmentGenerator, PatchChain> {
 public:
  static constexpr float kSpawnerSeconds = 30;
  // Fixed roles: the dove stretch always follows spawner 9.
  static constexpr int kDoveLeadIn = 9;
  static constexpr int kDoveSpawner = 10;

  static Ref<EnvironmentGenerator> instance;
  static bool isSeaThenWawe;  // the boat is at sea: the water runs high waves

  std::vector<Ref<SpawnController>> spawners;
  int spawnerIndex = 0;
  float spawnerCounter = 0;
  Environment currentEnvironment = Environment::Forest;
  Environment nextEnvironment = Environment::Forest;
  int specialButtonHideIndex = -1;
  int thunderIndex = -1;
  std::vector<int> spawnIndexes;
  bool isEnvironmentPassed = false;

  void PatchEnd();

  void awake() override;
  void onEnable() override;
  void update() override;
  void onDestroy() override;

 private:
  void chooseSpawner(bool afterDoveLeadIn);
  void CreateNewPatch(bool spawnObjects);
  void dress(GameObject& patch, Environment environment) const;
  void enterNextEnvironment();
};

}  // namespace tw
