#pragma once
// Scatters rock rows over a stretch of rapid: one or two rocks a row, each in a lane of its own.
#include <array>

#include "engine/core/Component.h"

namespace tw {

class Rapid : public Behaviour<Rapid> {
 public:
  static constexpr float kRowSpacing = 60;
  // The rows run on past the given end by this much: the reach of the piece after it.
  static constexpr float kReachPast = 120;
  static constexpr float kRockHeight = 0.7f;
  static constexpr float kTwoRocks = 0.3f;  // chance that a row holds two
  // A bend takes a lane of its own: the rapid leaves the water clear from this far before it
  // to this far past it.
  static constexpr float kClearBeforeBend = 120;
  static constexpr float kClearPastBend = 60;

  Ref<GameObject> rocks;  // template: the rock copied into each row
  std::array<float, 3> chooseX{-6, 0, 6};

  // Places rows from `stPos` on, one every kRowSpacing; returns how many rocks it placed.
  // The rapid's rocks take the place of the obstacles already laid over its rows, so every
  // row leaves a lane open.
  int CreatePrefab(float stPos, float endPos);

 private:
  void clearObstacles(float from, float to);
  bool nearBend(float z) const;
};

}  // namespace tw
