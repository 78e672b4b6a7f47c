// Designer's sheet: the lane units. Lanes are 6 apart and the boat's hull is 2.4 wide, so an
// obstacle up to 6 wide stays inside its own lane with room to pass beside it. Weights are
// relative within a spawner's list; `repeatGap` keeps the same unit from crowding a stretch.
#include "content/run/RunUnits.h"

#include "content/run/RunParts.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/CombatLayers.h"
#include "game/damage/ObstacleDamageReceiver.h"
#include "game/hazards/Destroy.h"
#include "game/hazards/DestroyFalse.h"
#include "game/hazards/DestroyOtherObs.h"
#include "game/pickups/CoinMovement.h"
#include "game/pickups/CollectableItem.h"
#include "game/pickups/Magnet.h"
#include "game/track/DestroyExtraUnit.h"
#include "game/track/Unit.h"

namespace tw::content {
namespace {

using Env = Environment;
constexpr Env kRiver = Env::Forest | Env::Mountains;
constexpr Env kEverywhere = Env::Forest | Env::Mountains | Env::Cave | Env::Sea;

enum class Kind { Obstacle, Wall, CoinRow, CoinSwitch, SkyCoinRow, PowerUp };

struct UnitSheet {
  std::string_view name;  // template name, and the Unit's name
  std::string_view tag;   // tag of the collider the boat meets
  Kind kind;
  float weight;
  std::array<bool, 3> lanes;  // lanes it may start in
  int laneSize;
  Env environments;
  float repeatGap;  // least distance between two of the same
  glm::vec3 size;   // collider box (obstacles) or pickup diameter in x
  std::string_view model;
  float hitPoints = 0;  // destructible when above 0
};

constexpr std::array<bool, 3> kAll{true, true, true};

// Hit points: arrows (10-50 a hit) tickle wood, two ballista bolts at its first level break it,
// and stone waits for the cannon (100-500), which cracks a rock in one to three balls.
constexpr float kWood = 100;
constexpr float kStone = 300;
constexpr std::array<bool, 3> kBanks{true, false, true};
constexpr std::array<bool, 3> kLeftPair{true, true, false};

// Obstacles sit low on the water so a jump (to 12 units) clears them; walls are long and
// high and must be steered round.
// clang-format off
constexpr std::array kUnits{
    //        name          tag           kind              weight lanes   span environments              repeatGap  box  model
    UnitSheet{"Rock",       "Rock",       Kind::Obstacle,   3,     kAll,      1, kRiver | Env::Sea,          60,  {3.5f, 3, 3.5f}, "Rock", kStone},
    UnitSheet{"CaveRock",   "Rock",       Kind::Obstacle,   4,     kAll,      1, Env::Cave,                  60,  {4, 4, 4}, "Rock3", kStone},
    UnitSheet{"WoodenLog",  "WoodenLog",  Kind::Obstacle,   2,     kLeftPair, 2, kRiver,                     120, {10, 1.5f, 1.5f}, "WoodenLog", kWood},
    UnitSheet{"Barrel1",    "Barrel1",    Kind::Obstacle,   2,     kAll,      1, kRiver | Env::Sea,          60,  {2, 2.4f, 2}, "Barrel1", kWood},
    UnitSheet{"Barrel",     "Barrel",     Kind::Obstacle,   1.5f,  kAll,      1, Env::Forest | Env::Sea,     60,  {2, 2.4f, 2}, "Barrel", kWood},
    UnitSheet{"Trees",      "Trees",      Kind::Obstacle,   2,     kBanks,    1, Env::Forest,                120, {3, 6, 3}, "Tree", kWood},
    UnitSheet{"MountainWall", "Mountain", Kind::Wall,       2.5f,  kBanks,    1, Env::Mountains | Env::Cave, 120, {5, 9, 24}, "MountainWall"},
    UnitSheet{"CoinRow",    "Coin",       Kind::CoinRow,    5,     kAll,      1, kEverywhere,                0,   {2, 2, 2}, "Coin"},
    UnitSheet{"CoinSwitch", "Coin",       Kind::CoinSwitch, 2,     kLeftPair, 2, kEverywhere,                60,  {2, 2, 2}, "Coin"},
    // The dove stretch's coins hang in the air, where only the dove's collector reaches.
    UnitSheet{"SkyCoinRow", "Coin",       Kind::SkyCoinRow, 6,     kAll,      1, kEverywhere,                0,   {2, 2, 2}, "Coin"},
    UnitSheet{"Magnet",     "Magnet",     Kind::PowerUp,    0.4f,  kAll,      1, kEverywhere,                900, {2.5f, 2.5f, 2.5f}, "Magnet"},
    UnitSheet{"Shield",     "Shield",     Kind::PowerUp,    0.4f,  kAll,      1, kEverywhere,                900, {2.5f, 2.5f, 2.5f}, "Shield"},
    UnitSheet{"Multiplier", "Multiplier", Kind::PowerUp,    0.4f,  kAll,      1, kEverywhere,                900, {2.5f, 2.5f, 2.5f}, "Multiplier"},
    UnitSheet{"MedicalKit", "Health",     Kind::PowerUp,    0.6f,  kAll,      1, kEverywhere,                480, {2.5f, 2.5f, 2.5f}, "MedicalKit"},
    UnitSheet{"Ammo",       "Ammo",       Kind::PowerUp,    0.4f,  kAll,      1, kEverywhere,                600, {2.5f, 2.5f, 2.5f}, "Ammo"},
    // Creatures (sharks, crocodiles, whales, octopuses) and bridges join this list with the
    // components that make them act.
};
// clang-format on

constexpr std::array<std::string_view, kUnits.size()> kNames = [] {
  std::array<std::string_view, kUnits.size()> out{};
  for (size_t i = 0; i < kUnits.size(); ++i) out[i] = kUnits[i].name;
  return out;
}();

// Coins: five a row, 8 apart, floating at the boat's deck so they are met, not jumped.
constexpr int kCoinsPerRow = 5;
constexpr float kCoinSpacing = 8;
constexpr float kCoinHeight = 1.5f;
constexpr float kSkyCoinHeight = 9.8f;  // at the top of the dove collector's climb
constexpr float kCoinRadius = 1;
constexpr float kCoinSpinSpeed = 180;
constexpr float kPickupScale = 1.5f;  // power-ups stand out from the coins around them
constexpr float kLaneX[3] = {-6, 0, 6};
// The log model is 4.2 wide; stretched it lies across two lanes. Walls are laid from 4-unit
// blocks.
constexpr float kLogStretch = 2.4f;
constexpr float kWallBlock = 4;

// Obstacles stand on the water: the box rises from the unit's position.
void addBox(GameObject& o, glm::vec3 size) {
  addTriggerBox(o, size, {0, size.y * 0.5f, 0});
}

}  // namespace

void addCoin(World& world, GameObject& parent, glm::vec3 local) {
  GameObject& coin = world.createObject("Coin", &parent.transform());
  coin.setTag("Coin");
  coin.transform().setLocalPosition(local);
  auto& s = coin.addComponent<SphereCollider>();
  s.radius = kCoinRadius;
  s.isTrigger = true;
  coin.addComponent<CoinMovement>().myRotationSpeed = kCoinSpinSpeed;
  addModel(coin, "Coin");
  coin.addComponent<Magnet>();
  coin.addComponent<CollectableItem>();
}

namespace {

void showObstacle(World& world, GameObject& root, const UnitSheet& u) {
  if (u.laneSize == 2)
    addModelChild(world, root, u.model, {}, {kLogStretch, 1, 1});
  else
    addModel(root, u.model);
}

void showWall(World& world, GameObject& root, const UnitSheet& u) {
  const int blocks = static_cast<int>(u.size.z / kWallBlock);
  for (int b = 0; b < blocks; ++b) {
    const float z = (static_cast<float>(b) + 0.5f) * kWallBlock - u.size.z * 0.5f;
    addModelChild(world, root, u.model, {0, 0, z});
  }
}

// On the weapons' layer, and held by a body that "Dead" lets go, so the obstacle sinks.
void makeTarget(GameObject& root, const UnitSheet& u) {
  root.setLayer(combat::kTargetLayer);
  addKinematicBody(root);
  root.getComponent<Rigidbody>()->useGravity = true;
  if (u.hitPoints > 0) root.addComponent<ObstacleDamageReceiver>().health = u.hitPoints;
}

void fillUnit(World& world, GameObject& root, const UnitSheet& u) {
  switch (u.kind) {
    case Kind::Obstacle:
      addBox(root, u.size);
      showObstacle(world, root, u);
      makeTarget(root, u);
      break;
    case Kind::Wall:
      // A wall that lands on coins or rocks clears them in its first moments; a body of its
      // own lets it see units placed over it.
      addBox(root, u.size);
      showWall(world, root, u);
      addKinematicBody(root);
      root.setLayer(combat::kTargetLayer);
      root.addComponent<DestroyOtherObs>();
      root.addComponent<DestroyFalse>();
      break;
    case Kind::CoinRow:
      for (int c = 0; c < kCoinsPerRow; ++c)
        addCoin(world, root, {0, kCoinHeight, kCoinSpacing * static_cast<float>(c)});
      break;
    case Kind::SkyCoinRow:
      for (int c = 0; c < kCoinsPerRow; ++c)
        addCoin(world, root, {0, kSkyCoinHeight, kCoinSpacing * static_cast<float>(c)});
      break;
    case Kind::CoinSwitch:
      // Leads the eye from one lane to the next one.
      for (int c = 0; c < kCoinsPerRow; ++c) {
        const float t = static_cast<float>(c) / (kCoinsPerRow - 1);
        addCoin(world, root, {-3 + 6 * t, kCoinHeight, kCoinSpacing * static_cast<float>(c)});
      }
      break;
    case Kind::PowerUp: {
      auto& s = root.addComponent<SphereCollider>();
      s.radius = u.size.x * 0.5f;
      s.center = {0, kCoinHeight, 0};
      s.isTrigger = true;
      addKinematicBody(root);
      root.addComponent<DestroyExtraUnit>();
      addModelChild(world, root, u.model, {0, kCoinHeight, 0}, glm::vec3(kPickupScale));
      root.addComponent<CoinMovement>().myRotationSpeed = kCoinSpinSpeed * 0.5f;
      break;
    }
  }
}

GameObject& buildUnit(World& world, const UnitSheet& u) {
  GameObject& root = world.createObject(std::string(u.name));
  if (u.kind != Kind::CoinRow && u.kind != Kind::CoinSwitch && u.kind != Kind::SkyCoinRow)
    root.setTag(std::string(u.tag));
  auto& unit = root.addComponent<Unit>();
  unit.name = u.name;
  unit.probability = u.weight;
  unit.laneSize = u.laneSize;
  unit.environments = u.environments;
  unit.sameUnitDifference = u.repeatGap;
  for (int l = 0; l < 3; ++l) {
    if (u.lanes[static_cast<size_t>(l)]) unit.lanes.push_back(l);
    // A unit over two lanes stands between them.
    const float x = u.laneSize == 2 && l < 2 ? (kLaneX[l] + kLaneX[l + 1]) * 0.5f : kLaneX[l];
    unit.positions.push_back({x, 0, 0});
  }
  fillUnit(world, root, u);
  root.addComponent<Destroy>();
  return root;
}

}  // namespace

std::span<const std::string_view> runUnitNames() {
  return kNames;
}

void registerRunUnits(Catalog& catalog) {
  for (const UnitSheet& u : kUnits)
    catalog.addTemplate(std::string(kUnitPrefix) + std::string(u.name),
                        [&u](World& world) -> GameObject& { return buildUnit(world, u); });
}

}  // namespace tw::content
