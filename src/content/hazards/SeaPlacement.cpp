// Designer's sheet: the timed two-lane sea. The placer rides 40 units ahead of the boat facing
// back down the track, so its rows (30 units behind it) come up 70 units ahead: two seconds at
// the start speed. Its lanes at -1.5 and +1.5 both reach into the middle lane: the side lanes
// stay open water, the middle one is the gauntlet. The shown creature rises 90 units ahead.
#include "content/hazards/HazardRigs.h"

#include <string>

#include "content/run/RunParts.h"
#include "engine/core/World.h"
#include "game/hazards/Destroy.h"
#include "game/hazards/SeaPlacement.h"
#include "game/ship/FollowTarget.h"

namespace tw::content::hazards {

namespace {

constexpr float kPlacerAhead = 40;

struct SeaPiece {
  const char* name;
  const char* tag;
  const char* model;
  glm::vec3 box;
  glm::vec3 scale;
};
// clang-format off
constexpr std::array<SeaPiece, 5> kPieces{{
    {"SeaShark",      "Shark",      "Shark",      {2, 2, 4},   {1.2f, 1.2f, 1.2f}},
    {"SeaMine",       "bomb",       "SeaMine",    {2, 2, 2},   {1, 1, 1}},
    {"SeaLighthouse", "LightTower", "Lighthouse", {3, 12, 3},  {1, 1, 1}},
    {"SeaBarrel",     "Barrel",     "Barrel",     {2, 2.4f, 2}, {1, 1, 1}},
    {"SeaIceFloe",    "Iceberg",    "IceFloe",    {3, 1.5f, 3}, {1, 1, 1}},
}};
// clang-format on

GameObject& piece(World& world, GameObject& holder, const char* name, const char* tag,
                  const char* model, glm::vec3 box, glm::vec3 scale) {
  GameObject& o = world.createObject(name, &holder.transform());
  o.setTag(tag);
  addTriggerBox(o, box, {0, box.y * 0.5f, 0});
  addKinematicBody(o);
  addModelChild(world, o, model, {}, scale);
  // Nothing placed lives for ever: three seconds behind the boat it goes.
  o.addComponent<Destroy>();
  return o;
}

}  // namespace

void addSeaPlacement(World& world, GameObject& holder) {
  GameObject* boat = world.findWithTag("Ship");
  if (!boat) return;
  GameObject& rig = world.createObject("SeaPlacer");
  auto& f = rig.addComponent<FollowTarget>();
  f.target = Ref<GameObject>(boat);
  f.offset = {0, 0, kPlacerAhead};
  f.follow = {0, 0, 1};
  rig.transform().setEulerAngles({0, 180, 0});
  auto& placer = rig.addComponent<GamePrefab>();
  for (const SeaPiece& p : kPieces)
    placer.myPrefabs.emplace_back(&piece(world, holder, p.name, p.tag, p.model, p.box, p.scale));

  // The three creatures shown in turn are scene objects of their own, hidden between showings.
  auto& dump = rig.addComponent<Dump>();
  dump.Ship = Ref<GameObject>(boat);
  const auto shown = [&](const char* name, const char* tag, const char* model, glm::vec3 box) {
    GameObject& o = world.createObject(name);
    o.setTag(tag);
    addTriggerBox(o, box, {0, box.y * 0.5f, 0});
    addKinematicBody(o);
    addModelChild(world, o, model, {}, {1.5f, 1.5f, 1.5f});
    o.setActive(false);
    return Ref<GameObject>(&o);
  };
  dump.Whale = shown("ShownWhale", "BlueWhale", "Whale", {4, 4, 10});
  dump.Octopus = shown("ShownOctopus", "Octopus", "Octopus", {4, 5, 4});
  dump.IceBerg = shown("ShownIceberg", "Iceberg", "Iceberg", {5, 6, 5});
}

}  // namespace tw::content::hazards
