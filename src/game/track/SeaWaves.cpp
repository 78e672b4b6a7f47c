#include "game/track/SeaWaves.h"

#include "engine/render/WaterSurface.h"
#include "game/track/EnvironmentGenerator.h"

namespace tw {

void SeaWaves::update() {
  // The surface eases into a new amplitude itself, so setting it every frame costs nothing.
  if (auto* water = getComponent<WaterSurface>())
    water->waveAmplitude = EnvironmentGenerator::isSeaThenWawe ? kSeaAmplitude : kRiverAmplitude;
}

}  // namespace tw
