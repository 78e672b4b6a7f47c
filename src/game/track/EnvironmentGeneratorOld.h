#pragma once
// Chains river and sea on fixed timers from one ring of pieces: three minutes of river (rapids
// coming and going, and from the second river on mountains, whose caves open in alternate
// 20 s spells), then three minutes of open sea with its tornadoes, and round again. It lays the
// track only; the rows on it come from elsewhere.
#include "game/track/Environment.h"
#include "game/track/PatchChain.h"

namespace tw {

class EnvironmentGeneratorOld : public Behaviour<EnvironmentGeneratorOld, PatchChain> {
 public:
  static constexpr float kRiverSeconds = 180;
  static constexpr float kSeaSeconds = 180;
  static constexpr float kRapidOff = 60;
  static constexpr float kRapidOn = 20;
  static constexpr float kMountainsOff = 30;
  static constexpr float kMountainsOn = 120;
  static constexpr float kCavePeriod = 20;

  float riverCounter = 0;
  float rapidCounter = kRapidOff;
  float mountainCounter = 0;
  float seaCounter = 0;
  bool isRapid = false, isMountains = false, isSea = false, isRiver = false;
  bool isRapidCurrent = false, isMountainsCurrent = false, isSeaCurrent = false,
       isRiverCurrent = false;
  Environment currentEnvironment = Environment::Forest;
  int setCounter = 0;  // 0, 1, 2; 2: the mountain pieces show caves
  bool firstTime = true;

  void onEnable() override;
  void update() override;

  void PatchEnd();

 private:
  void placePiece();
  void placeRingPiece();
  void enterEnvironment();
  Task caveAlternation(float period);
};

}  // namespace tw
