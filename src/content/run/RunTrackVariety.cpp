// Designer's sheet: bends. A bend comes every 1400 units (about 30 s at the start, 20 s once
// the ramp tops out) and is laid 700 units ahead, beyond the fog's thickest, so its headland
// rises out of the haze. The arrow shows 160 units before it: over 2 s of warning even at
// full speed, time for two lane changes.
#include "content/run/RunTrackVariety.h"

#include <array>
#include <string>

#include "content/fx/Effects.h"
#include "content/models/Models.h"
#include "content/run/RunParts.h"
#include "content/run/RunUnits.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "game/ship/ShipMovement.h"
#include "game/track/BendPlacer.h"
#include "game/track/BoundaryGenerate.h"
#include "game/track/CurvedShaderScript.h"
#include "game/track/Generator.h"
#include "game/track/IslandDetect.h"
#include "game/track/IslandPlacer.h"
#include "game/track/PatchesGenerate.h"
#include "game/track/Rapid.h"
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
namespace {
constexpr glm::vec3 kIslandFootprint{30, 10, 30};
}  // namespace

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
    // Two islands that land in one another: the detector sends the other across the track.
    addTriggerBox(island, kIslandFootprint);
    addKinematicBody(island);
    island.addComponent<IslandDetect>();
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

// Designer's sheet: the river the boat lays itself. Pieces are 240 long with their origin at
// the middle, 4 to the right of the centre line: the marker sits at the middle, so a piece
// is moved on only once the boat is 120 past its end, out of the camera's sight, and the
// exit at the far end puts the next piece's middle 120 on. Three pieces always lie ahead of
// the one the boat is on: 840 of river, into the fog. The open sea past the river's end comes
// in pieces of 468 with sea stacks far out; its boundaries, reefs at 14 each side of the
// centre line, in pieces of 140.
namespace tw::content {
namespace {

constexpr int kRiverPieces = 4;
constexpr float kRiverHalf = 120;
constexpr float kRiverStartZ = ShipMovement::kRunStart.z;
// A jump switches the boat's volume off for up to 0.4 s, over 60 units at the top speed with
// its boost: a marker is deeper than that, so no jump clears one.
constexpr glm::vec3 kMarkerSize{40, 20, 80};
constexpr std::array<const char*, 4> kRiverDressings{"base", "Alpha_tree", "Rocks", "Cave"};
constexpr float kDressing = models::kPatchLength;
// The pieces stand 4 to the right; their contents sit back on the centre line.
constexpr float kBackToCentre = -PatchesGenerate::kPieceX;

constexpr glm::vec3 kRapidWaveAt{0, -0.55f, -2.2f};
constexpr glm::vec3 kRapidWaveSize{0.8f, 0.25f, 0.5f};

constexpr int kSeaPieces = 3;
struct SeaStack {
  glm::vec3 at;
  float scale;
};
constexpr std::array<SeaStack, 5> kSeaStacks{{{{-48, 0, 60}, 4.5f},
                                              {{62, 0, 150}, 6},
                                              {{40, 0, 290}, 3.5f},
                                              {{-70, 0, 340}, 7},
                                              {{-36, 0, 430}, 3}}};

constexpr int kBoundaryPieces = 4;
constexpr float kBoundaryX = 14;
constexpr float kReefSpacing = 20;
// Laid from the river's end at its x, so the template stands this far left of the end.
constexpr float kBoundaryTemplateX = BoundaryGenerate::kPieceX - PatchesGenerate::kPieceX;
constexpr float kBoundaryExitZ = BoundaryGenerate::kSpacing - BoundaryGenerate::kStepOn;

GameObject& marker(World& world, GameObject& parent, const char* tag, glm::vec3 local) {
  GameObject& m = world.createObject(tag, &parent.transform());
  m.setTag(tag);
  m.transform().setLocalPosition(local);
  addTriggerBox(m, kMarkerSize);
  return m;
}

GameObject& exitAt(World& world, GameObject& parent, glm::vec3 local) {
  GameObject& e = world.createObject("Exit", &parent.transform());
  e.transform().setLocalPosition(local);
  return e;
}

void layModels(World& world, GameObject& dressing, const char* model, float from, float to) {
  for (float z = from; z < to; z += kDressing)
    addModelChild(world, dressing, model, {kBackToCentre, 0, z});
}

void buildRiver(World& world, GameObject& boat, PatchesGenerate& river, bool mountains) {
  GameObject& root = world.createObject("RiverPieces");
  for (int i = 0; i < kRiverPieces; ++i) {
    GameObject& piece =
        world.createObject(("River " + std::to_string(i)).c_str(), &root.transform());
    piece.transform().setPosition(
        {PatchesGenerate::kPieceX, 0, kRiverStartZ + 2 * kRiverHalf * static_cast<float>(i)});
    for (const char* d : kRiverDressings) {
      GameObject& dressing = world.createObject(d, &piece.transform());
      layModels(world, dressing, d, -kRiverHalf, kRiverHalf);
      const bool mountainDressing = std::string_view(d) == "Rocks";
      const bool forestDressing =
          std::string_view(d) == "base" || std::string_view(d) == "Alpha_tree";
      dressing.setActive(mountains ? mountainDressing : forestDressing);
    }
    marker(world, piece, "Generate", {kBackToCentre, 0, 0});
    river.water.emplace_back(&piece);
    river.exit.emplace_back(&exitAt(world, piece, {kBackToCentre, 0, kRiverHalf}));
  }

  // The river's end: its banks run out between two rocky spurs, and the open sea begins at
  // the trigger that was the run's last patch.
  GameObject& end = world.createObject("RiverEnd");
  for (const char* d : {"base", "Alpha_tree"})
    layModels(world, world.createObject(d, &end.transform()), d, -kRiverHalf, 0);
  for (const char* spur : {"BendHeadlandLeft", "BendHeadlandRight"})
    addModelChild(world, end, spur, {kBackToCentre, 0, -kDressing});
  if (GameObject* last = world.findWithTag("LastPatch")) {
    last->transform().setParent(&end.transform());
    last->transform().setLocalPosition({kBackToCentre, 0, 0});
    if (auto* box = last->getComponent<BoxCollider>()) box->size = kMarkerSize;
  }
  end.setActive(false);
  river.end = Ref<GameObject>(&end);

  // The rapid's rock: the run's own, waiting inactive like the lane units' templates.
  GameObject& holder = world.createObject("RapidRocks");
  holder.setActive(false);
  std::string rockPath(kUnitPrefix);
  rockPath += "Rock";
  if (GameObject* rock = world.instantiate(rockPath, &holder.transform())) {
    rock->setName("RapidRock");  // told apart from the rows' rocks it replaces
    // White water breaks over the rock and streams past it, so a rapid reads from afar.
    addModelChild(world, *rock, "Wave", kRapidWaveAt, kRapidWaveSize);
    fx::wake(world.createObject("Foam", &rock->transform()).addComponent<ParticleSystem>());
    boat.getComponent<Rapid>()->rocks = Ref<GameObject>(rock);
  }
}

void buildSea(World& world, GameObject& boat, Generator& sea) {
  GameObject& root = world.createObject("SeaPieces");
  for (int i = 0; i < kSeaPieces; ++i) {
    GameObject& piece = world.createObject(("Sea " + std::to_string(i)).c_str(), &root.transform());
    for (const SeaStack& st : kSeaStacks)
      addModelChild(world, piece, "Rock3", st.at, glm::vec3(st.scale));
    marker(world, piece, "Exit", {0, 0, Generator::kPieceLength});
    sea.water.emplace_back(&piece);
    sea.exit.emplace_back(&exitAt(world, piece, {0, 0, Generator::kPieceLength}));
    piece.setActive(false);
  }
  sea.Ship = Ref<GameObject>(&boat);
}

void buildBoundaries(World& world, BoundaryGenerate& bounds, GameObject& end) {
  GameObject& root = world.createObject("BoundaryPieces");
  // The pieces stand at x = -7: the reefs are laid either side of the centre line from there.
  const float centre = -BoundaryGenerate::kPieceX;
  for (int i = 0; i < kBoundaryPieces; ++i) {
    GameObject& piece =
        world.createObject(("Boundary " + std::to_string(i)).c_str(), &root.transform());
    piece.transform().setPosition({kBoundaryTemplateX, 0, 0});
    for (float z = kReefSpacing * 0.5f; z < BoundaryGenerate::kSpacing; z += kReefSpacing)
      for (float side : {-1.0f, 1.0f}) {
        const float wobble = side * (z < 70 ? 1.0f : -1.0f);
        addModelChild(world, piece, "Rock2", {centre + side * kBoundaryX + wobble, 0, z},
                      glm::vec3(1.4f));
      }
    marker(world, piece, "Boundary", {centre, 0, BoundaryGenerate::kSpacing * 0.5f});
    bounds.water.emplace_back(&piece);
    bounds.exit.emplace_back(&exitAt(world, piece, {centre, 0, kBoundaryExitZ}));
    piece.setActive(false);
  }
  bounds.end = Ref<GameObject>(&end);
}

}  // namespace

void addRiverGenerators(World& world, const RiverSheet& sheet) {
  GameObject* boat = world.findWithTag("Ship");
  if (!boat) return;
  // The run's chain keeps laying the rows, on pieces nobody sees: this river is the track.
  if (GameObject* chain = world.find("Track")) chain->setActive(false);

  boat->addComponent<Rapid>();
  auto& river = boat->addComponent<PatchesGenerate>();
  river.time = -sheet.riverSeconds;
  river.isMountains = sheet.startInMountains;
  river.shader = Ref<CurvedShaderScript>(world.findObjectOfType<CurvedShaderScript>(true));
  buildRiver(world, *boat, river, sheet.startInMountains);

  auto& sea = boat->addComponent<Generator>();
  sea.setEnabled(false);  // the river's end switches it on
  buildSea(world, *boat, sea);
  auto& bounds = boat->addComponent<BoundaryGenerate>();
  bounds.setEnabled(false);
  buildBoundaries(world, bounds, *river.end.get());
}

}  // namespace tw::content
