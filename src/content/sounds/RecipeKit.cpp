/*
 * Finishes a recipe's signal in place, then converts it to PCM.
 */
#include "content/sounds/RecipeKit.h"

namespace tw::sounds {

PcmData finishEffect(Signal& s, float peak) {
  s.removeDc();
  s.fadeOut(0.015);
  s.normalize(peak);
  return s.toPcm();
}

PcmData finishImpact(Signal& s, float drive) {
  s.removeDc();
  s.saturate(drive);
  // Clipping an uneven wave can bring an offset back, so finishEffect removes it again.
  return finishEffect(s);
}

PcmData finishLoop(Signal& s, float peak) {
  s.removeMean();
  s.normalize(peak);
  return s.toPcm();
}

}  // namespace tw::sounds
