#pragma once
// What every contact with the boat costs, by the other object's tag, with and without the
// shield. Rows are tested in order; the effects of a row run in the order listed.
#include <array>
#include <string_view>

namespace tw {

enum class DamageEffect {
  Gravity,      // the other object's body starts to fall (skipped without a body)
  Dead,         // "Dead" is called on the other object
  Splash,       // sound "Splash" from the other object
  RockFall,     // sound "RockFall" from the other object
  HitReaction,  // the boat's hit reaction
  SharkPush,    // the shark rolls over, sinks and is removed
  TreePush,     // a struck tree is pushed down
  BombBlast,    // the mine goes off
  Whirlpool,    // the boat is stuck: health drains shortly after
};

struct DamageRow {
  std::array<std::string_view, 2> tags;  // empty entries unused
  int cost;                              // health points lost at contact
  std::array<DamageEffect, 4> effects;
  int effectCount;
  bool setsHit;  // the camera shakes while the boat is being hit

  bool matches(std::string_view tag) const {
    return tags[0] == tag || (!tags[1].empty() && tags[1] == tag);
  }
};

class DamageTable {
 public:
  // The row for a tag, or null when the contact costs nothing and does nothing.
  static const DamageRow* find(std::string_view tag, bool shielded);
  // Health lost some time after a whirlpool or wave contact, and that delay.
  static constexpr int kWhirlpoolCost = 10;
  static constexpr float kWhirlpoolDelay = 0.25f;
};

}  // namespace tw
