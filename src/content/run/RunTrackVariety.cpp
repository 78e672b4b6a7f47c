// Designer's sheet: bends. A bend comes every 1400 units (about 30 s at the start, 20 s once
// the ramp tops out) and is laid 700 units ahead, beyond the fog's thickest, so its headland
// rises out of the haze. The arrow shows 160 units before it: over 2 s of warning even at
// full speed, time for two lane changes.
#include "content/run/RunTrackVariety.h"

#include <array>
#include <string>

#include "content/run/RunParts.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/track/BendPlacer.h"
#include "game/track/CurvedShaderScript.h"
#include "game/track/IslandPlacer.h"
#include "game/track/turnHandler.h"

namespace tw::content {
namespace {

constexpr int kBendPieces = 2;
constexpr float kBendAhead = 700;
constexpr float kBendSpacing = 1400;
constexpr float kArrowLead = 160;
constexpr float kStepAside = 40;  // off the track, so the boat cannot meet it twice
constexpr glm::vec3 kTriggerSize{40, 20, 2};
constexpr glm::vec3 kRockAt{6, 0, 6};
// The bend grows with the square of the depth: at this depth the world has slid by the
// whole offset, so at the full 40 the river ahead leaves the view a few hundred units out.
constexpr float kBendDistance = 320;

}  // namespace

void addBends(World& world) {
  GameObject* boat = world.findWithTag("Ship");
  if (!boat) return;
  GameObject& root = world.createObject("Bends");
  auto& placer = root.addComponent<BendPlacer>();
  placer.target = Ref<GameObject>(boat);
  placer.ahead = kBendAhead;
  placer.spacing = kBendSpacing;
  placer.rockLateral = kRockAt.x;
  for (int i = 0; i < kBendPieces; ++i) {
    const std::string n = std::to_string(i);
    GameObject& turnObject = world.createObject(("Bend " + n).c_str(), &root.transform());
    turnObject.addComponent<Turns>();
    auto& turn = turnObject.addComponent<turnHandler>();
    turn.changeInX = kStepAside;
    turn.player = Ref<GameObject>(boat);
    GameObject& at = world.createObject("BendTrigger", &turnObject.transform());
    addTriggerBox(at, kTriggerSize);
    auto& trigger = at.addComponent<TurnTrigger>();
    trigger.handler = Ref<turnHandler>(&turn);
    GameObject& warn = world.createObject("BendArrow", &turnObject.transform());
    warn.transform().setLocalPosition({0, 0, -kArrowLead});
    addTriggerBox(warn, kTriggerSize);
    auto& arrow = warn.addComponent<TurnTrigger>();
    arrow.arrowOnly = true;
    GameObject& rock = addModelChild(world, turnObject, "BendRock", kRockAt);
    turn.rock = Ref<GameObject>(&rock);
    BendPlacer::Bend bend{Ref<turnHandler>(&turn),
                          Ref<TurnTrigger>(&trigger),
                          Ref<TurnTrigger>(&arrow),
                          Ref<GameObject>(&rock),
                          {},
                          {}};
    for (auto [model, slot] : {std::pair{"BendHeadlandLeft", &bend.headlandLeft},
                               std::pair{"BendHeadlandRight", &bend.headlandRight}}) {
      GameObject& h = world.createObject(model, &root.transform());
      addModel(h, model);
      h.setActive(false);
      *slot = Ref<GameObject>(&h);
    }
    turnObject.setActive(false);
    placer.bends.push_back(bend);
  }
}

void addWanderingBend(World& world) {
  RenderSettings::ensure(world).bendDistance = kBendDistance;
  if (CurvedShaderScript* c = world.findObjectOfType<CurvedShaderScript>(true)) c->StartOffset();
}

}  // namespace tw::content

namespace tw::content {

void addIslands(World& world) {
  GameObject* boat = world.findWithTag("Ship");
  if (!boat) return;
  GameObject& root = world.createObject("IslandPlacers");
  std::array<Ref<GameObject>, 4> set;
  for (size_t i = 0; i < set.size(); ++i) {
    const std::string name = "Island" + std::to_string(i);
    GameObject& island = world.createObject(name.c_str());
    island.setTag("Islands");
    addModel(island, name);
    island.addComponent<CameraRender>();
    island.setActive(false);
    set[i] = Ref<GameObject>(&island);
  }
  // One placer on each side, sharing the set: the first free island goes to whichever places
  // next, so the horizon fills on both hands.
  for (IslandPlacer::Kind kind :
       {IslandPlacer::Kind::IslandNew, IslandPlacer::Kind::IslandGenerateRight}) {
    auto& placer = root.addComponent<IslandPlacer>();
    placer.kind = kind;
    placer.islands = set;
    placer.Ship = Ref<GameObject>(boat);
  }
}

}  // namespace tw::content
