/*
 * Looks up what touching an obstacle does to the boat: one table is for a bare boat, the other for
 * a shielded one. On a new contact HealthBar calls find() with the other object's tag and its
 * shield flag, then takes the cost and plays the row's effects. In the shielded table each cost is
 * 0, though the effects still run. The answers are pointers into constant tables, so callers
 * neither own nor free a row.
 */
#include "game/damage/DamageTable.h"

namespace tw {

namespace {

using E = DamageEffect;

// The mines of the timed sea ("bomb") go off like the floating ones, and a fireball bursts on
// the boat as hard as a lightning strike: both are hazards the player is warned of and
// expected to steer round, so touching one must cost something.

constexpr DamageRow row(std::string_view a, std::string_view b, int cost,
                        std::initializer_list<E> effects, bool setsHit = true) {
  // effectCount starts at 0 and doubles as the next free slot, so a row holds at most four
  // effects. "Rock" ends with a count of 3; its fourth slot keeps the zero value, which is
  // Gravity, so readers must stop at effectCount.
  DamageRow r{{a, b}, cost, {}, 0, setsHit};
  for (E e : effects) r.effects[static_cast<size_t>(r.effectCount++)] = e;
  return r;
}

// A whirlpool is free at contact: its Whirlpool effect takes the health later.
const std::array kUnshielded{
    row("Iceberg", "Branch", 5, {E::Gravity, E::Dead, E::Splash, E::HitReaction}),
    row("TreeBridge", "BrokenBridge", 10, {E::Dead, E::Splash, E::HitReaction}),
    row("Crocodile", "", 5, {E::Gravity, E::Dead, E::Splash, E::HitReaction}),
    row("WoodenLog", "", 5, {E::HitReaction, E::Dead, E::Splash}),
    row("WhirlPool", "WaveObstacle", 0, {E::HitReaction, E::Splash, E::Whirlpool}),
    row("LightningEffect", "", 10, {E::HitReaction}),
    row("Rock", "", 5, {E::Dead, E::HitReaction, E::RockFall}),
    row("Trees", "", 5, {E::Dead, E::TreePush, E::HitReaction, E::Splash}),
    row("SeaBomb", "bomb", 5, {E::BombBlast, E::HitReaction}),
    row("Barrel1", "", 5, {E::Dead, E::HitReaction, E::Splash}),
    row("LightTower", "", 5, {E::Gravity, E::Dead, E::Splash, E::HitReaction}),
    row("BlueWhale", "WhaleFin", 5, {E::Gravity, E::Dead, E::Splash, E::HitReaction}),
    row("Octopus", "", 5, {E::HitReaction}, false),
    row("Shark", "", 5, {E::SharkPush, E::HitReaction, E::Splash}),
    row("Mountain", "", 5, {E::HitReaction}),
    row("Bridge", "", 5, {E::Gravity, E::Dead, E::Splash, E::HitReaction}),
    row("Fireball", "", 10, {E::BombBlast, E::HitReaction}),
};

// "WhirlPool" and "TreeBridge" have no row here, so with the shield up find() returns null for
// them.
const std::array kShielded{
    row("Iceberg", "Crocodile", 0, {E::Gravity, E::Dead, E::Splash, E::HitReaction}),
    row("WoodenLog", "", 0, {E::HitReaction, E::Dead, E::Splash}),
    row("LightningEffect", "", 0, {E::HitReaction}),
    row("Rock", "Trees", 0, {E::Dead, E::HitReaction, E::Splash}),
    row("SeaBomb", "bomb", 0, {E::BombBlast, E::HitReaction}),
    row("Barrel", "Barrel1", 0, {E::Dead, E::HitReaction, E::Splash}),
    row("LightTower", "", 0, {E::Gravity, E::Dead, E::Splash, E::HitReaction}),
    row("BlueWhale", "WhaleFin", 0, {E::Gravity, E::Dead, E::Splash, E::HitReaction}),
    row("Octopus", "", 0, {E::HitReaction}, false),
    row("Shark", "", 0, {E::SharkPush, E::HitReaction, E::Splash}),
    row("Mountain", "Bridge", 0, {E::HitReaction}),
    row("Branch", "", 0, {E::Gravity, E::Dead, E::Splash, E::HitReaction}),
    row("Fireball", "", 0, {E::BombBlast, E::HitReaction}),
};

// A template because the two arrays differ in length and so in type.
template <class Table>
const DamageRow* lookup(const Table& table, std::string_view tag) {
  for (const DamageRow& r : table)
    if (r.matches(tag)) return &r;
  return nullptr;
}

}  // namespace

const DamageRow* DamageTable::find(std::string_view tag, bool shielded) {
  if (tag.empty()) return nullptr;
  return shielded ? lookup(kShielded, tag) : lookup(kUnshielded, tag);
}

}  // namespace tw
