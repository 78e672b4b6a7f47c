#pragma once
// The level's title on a label of the run scene (the first text at or below this object), shown
// for the first seconds of the run. The endless run is no level and has a title of its own.
#include "engine/core/Component.h"

namespace tw {

class TrackTitle : public Behaviour<TrackTitle> {
 public:
  static constexpr float kShowSeconds = 4;

  void start() override;

 private:
  Task HideLater();
};

}  // namespace tw
