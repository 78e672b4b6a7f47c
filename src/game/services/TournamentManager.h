#pragma once
// Invites the player back: before its first frame it names the month's tournament and schedules
// a reminder a minute later on the channel "not1".
#include <cstdint>

#include "engine/core/Component.h"

namespace tw {

class Text;

class TournamentManager : public Behaviour<TournamentManager> {
 public:
  static constexpr int64_t kDelaySeconds = 60;

  Ref<Text> DateTimeTxt;     // template
  uint32_t c = 0x2e9fd0ffu;  // template: the accent colour, RGBA

  void start() override;
};

}  // namespace tw
