// Designer's sheet: which level carries what. Creatures and structures join the run's lane
// units for the environments they suit; the weather rides on the boat in every run, its
// lightning on for one stretch of each cycle, and throughout in the lightning rivers.
//
// | Theme       | Levels                                   | Hazards |
// |-------------|------------------------------------------|---------------------------------------|
// | Cave        | Cave, Cave - Copy                        | fireball thrower (silent in caves), |
// |             |                                          | dropper, bridges | | Whales      |
// SeaWhale, SeaWhale - Copy                | whales, timed two-lane sea placement  | | Crocodiles
// | RiverCrocodile, RiverCrocodile - Copy    | crocodiles, bridges                   | | Tornados
// | SeaTornado, SeaTornado - Copy            | tornados, whirlpools                  | | Zigzag |
// RiverZigzag, RiverZigzag - Copy          | bridges                               | | Lightning |
// RiverLightning, RiverLightning - Copy    | lightning throughout, rain, branches  | | Whirlpools
// | Whirlpool                                | whirlpools                            | | Mountains
// | Mountains, Mountains - Copy              | fireball thrower and dropper, bridges | | Octopuses
// | SeaOctopus, SeaOctopus - Copy            | octopuses, timed two-lane sea         | | Dove |
// SeaTornado BIRD (bonus)                  | tornados                              | | (endless) |
// Main GamePlay                            | every family, by environment          |
#include "content/levels/LevelHazards.h"

#include <array>

#include "content/hazards/HazardRigs.h"
#include "engine/core/World.h"

namespace tw::content {

namespace {

enum Family : unsigned {
  kCrocodiles = 1 << 0,
  kWhales = 1 << 1,
  kOctopuses = 1 << 2,
  kBridges = 1 << 3,
  kWhirlpools = 1 << 4,
  kTornados = 1 << 5,
  kThrower = 1 << 6,
  kDropper = 1 << 7,
  kSeaPlacement = 1 << 8,
  kStorm = 1 << 9,
};

struct ThemeHazards {
  std::string_view theme;
  unsigned families;
};

constexpr std::array<ThemeHazards, 10> kThemes{{
    {"Cave", kThrower | kDropper},
    {"Whales", kWhales | kSeaPlacement},
    {"Crocodiles", kCrocodiles | kBridges},
    {"Tornados", kTornados | kWhirlpools},
    {"Zigzag", kBridges},
    {"Lightning", kStorm},
    {"Whirlpools", kWhirlpools},
    {"Mountains", kThrower | kDropper | kBridges},
    {"Octopuses", kOctopuses | kSeaPlacement},
    {"Dove", kTornados},
}};

constexpr unsigned kEverything =
    kCrocodiles | kWhales | kOctopuses | kBridges | kWhirlpools | kTornados | kThrower;

void place(World& world, GameObject& slot, unsigned families) {
  // The templates wait, inactive, under the slot; copies come alive on the track.
  GameObject& holder = world.createObject("HazardTemplates", &slot.transform());
  holder.setActive(false);
  namespace h = hazards;
  h::addWeather(world, (families & kStorm) != 0);
  if (families & kCrocodiles) h::addCrocodiles(world, holder);
  if (families & kWhales) h::addWhales(world, holder);
  if (families & kOctopuses) h::addOctopuses(world, holder);
  if (families & kBridges) h::addBridges(world, holder);
  if (families & kWhirlpools) h::addWhirlpools(world, holder);
  if (families & kTornados) h::addTornados(world, holder);
  if (families & kThrower) h::addFireballs(world, holder, false);
  if (families & kDropper) h::addFireballs(world, holder, true);
  if (families & kSeaPlacement) h::addSeaPlacement(world, holder);
}

}  // namespace

void placeLevelHazards(World& world, GameObject& slot, std::string_view theme) {
  for (const ThemeHazards& t : kThemes)
    if (t.theme == theme) place(world, slot, t.families);
}

void placeMixedHazards(World& world) {
  place(world, world.createObject("LevelHazards"), kEverything);
}

}  // namespace tw::content
