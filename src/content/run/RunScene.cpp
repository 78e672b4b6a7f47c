// Designer's sheet: "Main GamePlay". The numbers are chosen for a phone held upright:
// - Novice speed 30 at a factor of 1.2 is 36 units/s; rows come every 60 units, so a row
//   every 1.7 s at the start and every 1.1 s once the ramp tops out at 1.75.
// - tiltSpeed 24 moves the boat sideways at 36 units/s: one 6-unit lane change in 1/6 s, in
//   steps that land exactly on the lane at 30 and at 60 frames a second (the boat stops
//   steering within half a unit of its lane, so any other step would leave it off-centre).
// - Four visible pieces of 240 units put the furthest placed row up to 960 units ahead:
//   the player sees an obstacle more than 15 s before it arrives.
#include "content/run/RunScene.h"

#include <array>
#include <string>

#include "content/ambience/Ambience.h"
#include "content/anim/Controllers.h"
#include "content/fx/Effects.h"
#include "content/models/Models.h"
#include "content/run/CombatRig.h"
#include "content/run/RunParts.h"
#include "content/run/RunUnits.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Buoyancy.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/WaterSurface.h"
#include "game/ambience/SunLight.h"
#include "game/camera/SmoothFollow.h"
#include "game/combat/Attack.h"
#include "game/damage/HealthBar.h"
#include "game/hazards/DestroyObs.h"
#include "game/hazards/DisplayTime.h"
#include "game/pickups/NoahAnimation.h"
#include "game/pickups/PowerupandCoins.h"
#include "game/session/SceneComponents.h"
#include "game/ship/AutoPlayer.h"
#include "game/ship/FollowTarget.h"
#include "game/ship/ShipMovement.h"
#include "game/track/CurvedShaderScript.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/EnvironmentPatch.h"
#include "game/track/SeaWaves.h"
#include "game/track/SpawnController.h"

namespace tw::content {
namespace {

// Boat.
constexpr float kNoviceSpeed = 30;
constexpr float kTiltSpeed = 24;
constexpr float kLaneLeft = -6;
constexpr float kLaneRight = 6;
constexpr glm::vec3 kHullSize{2.4f, 2, 4.5f};
constexpr float kTreePushSpeed = 30;
// A lit torch throws warm light well up the lanes ahead.
constexpr glm::vec3 kTorchColor{1.0f, 0.74f, 0.42f};
constexpr float kTorchIntensity = 1.6f;
constexpr float kTorchRange = 45;

// Camera: behind and above, following most of a lane change and looking down the track. The
// boat sits between a quarter and half of the way up the screen, inside the middle three
// fifths of its width even on a 20:9 phone held upright: clear of the thumb controls in the
// bottom corners in every lane, with the water ahead of it filling the rest of the view. The
// height stays under the roof of the cave's arch and its stalactites, and the gentle tilt
// keeps the horizon and the night's low moon below the HUD's top bar.
// The rig sits a little to the boat's side of the centre line and looks at the boat's lane,
// so the boat stays near the middle of the width in every lane.
constexpr float kCameraDistance = 20;
constexpr float kCameraHeight = 8.5f;
constexpr float kCameraLookAhead = 20;
constexpr float kCameraSide = 1.5f;
constexpr float kCameraDamping = 3;
constexpr float kFarClip = 1000;

// The chasing wave rides behind the boat and rises and falls on its own timer.
// It sits between the camera and the boat, right under the camera's feet: any of it above
// the water there fills the foot of the screen as a flat wall. So while the boat sails it
// waits under the surface, its spray clear of the open sea's deepest trough (the wave model
// stands about 6.8 high), sinks deeper on a "down" move, and only rises over the boat as it
// sinks, its crest held under the camera's eye line so the far sea stays in view above it.
constexpr float kWaveBehind = -14;
constexpr float kWaveNormalY = -8;
constexpr float kWaveDownY = -11;
constexpr float kWaveDeathY = -1;

// Markers and clean-up behind the boat.
constexpr float kBackMarkerBehind = -15;
constexpr float kCleanerBehind = -40;
constexpr glm::vec3 kCleanerSize{40, 40, 10};

// Track.
constexpr float kPatchLength = 240;
constexpr int kVisiblePatches = 4;
constexpr int kRingPatches = kVisiblePatches + 1;  // one spare so no piece moves under the boat
constexpr float kRiverStartLength = 120;
constexpr std::array<const char*, 5> kDressings{"base", "Alpha_tree", "Rocks", "Lava", "Cave"};
constexpr std::array<const char*, 2> kRiverMouth{"base", "Alpha_tree"};
constexpr float kDressingLength = models::kPatchLength;  // one model covers this much track

// Start: the water the boat is placed on, from behind the camera at the tutorial's start to
// the open start past it, and the trigger where the open track begins.
constexpr int kStartPieces = 40;
constexpr float kStartBanksFrom = 2170.7f - kStartPieces * kDressingLength;  // -229.3
constexpr float kLastPatchZ = 2170.7f + 240;
constexpr glm::vec3 kLastPatchSize{40, 20, 2};

// Spawners: one environment each, with the weights of placing 1, 2 or 3 units in a row.
// Index 9 always hands over to the dove stretch 10, which is mostly coins.
struct SpawnerSheet {
  Environment environment;
  std::array<float, 3> laneCounts;
  bool doveStretch;
};
constexpr std::array<SpawnerSheet, 11> kSpawners{{
    {Environment::Forest, {5, 4, 1}, false},
    {Environment::Forest, {3, 5, 2}, false},
    {Environment::Mountains, {4, 4, 2}, false},
    {Environment::Cave, {5, 4, 1}, false},
    {Environment::Sea, {4, 4, 2}, false},
    {Environment::Forest, {3, 4, 3}, false},
    {Environment::Mountains, {3, 5, 2}, false},
    {Environment::Sea, {3, 5, 2}, false},
    {Environment::Cave, {4, 5, 1}, false},
    {Environment::Forest, {4, 4, 2}, false},
    {Environment::Forest, {2, 5, 3}, true},
}};
constexpr int kThunderIndex = 7;             // the stormy sea stretch
constexpr int kSpecialButtonHideIndex = 10;  // the dove does the work on its stretch
constexpr std::array<std::string_view, 7> kDoveUnits{
    "CoinRow", "CoinSwitch", "SkyCoinRow", "Barrel", "Magnet", "Multiplier", "MedicalKit"};
// Only the dove's collector reaches these.
constexpr std::string_view kDoveOnly = "SkyCoinRow";

GameObject& child(World& world, GameObject& parent, const char* name, glm::vec3 local = {}) {
  GameObject& o = world.createObject(name, &parent.transform());
  o.transform().setLocalPosition(local);
  return o;
}

Animator& animated(GameObject& o, ControllerPtr controller) {
  auto& a = o.addComponent<Animator>();
  a.controller = std::move(controller);
  return a;
}

FollowTarget& follow(GameObject& o, GameObject& target, glm::vec3 offset, glm::vec3 axes) {
  auto& f = o.addComponent<FollowTarget>();
  f.target = Ref<GameObject>(&target);
  f.offset = offset;
  f.follow = axes;
  o.transform().setPosition(target.transform().position() * axes + offset);
  return f;
}

GameObject& buildBoat(World& world) {
  GameObject& boat = world.createObject("Boat");
  boat.setTag("Ship");
  const int boatModel = chosenBoat();
  addModel(boat, models::boatName(boatModel));
  addTriggerBox(boat, kHullSize, {0, kHullSize.y * 0.5f, 0});
  addKinematicBody(boat);

  boat.addComponent<AudioSource>();  // the boat's own: hits, the power meter, sinking
  auto& float_ = boat.addComponent<Buoyancy>();
  auto& ship = boat.addComponent<ShipMovement>();
  ship.buoyancy = Ref<Component>(&float_);
  ship.speed = kNoviceSpeed;
  ship.tiltSpeed = kTiltSpeed;
  ship.xMin = kLaneLeft;
  ship.xMax = kLaneRight;
  auto& health = boat.addComponent<HealthBar>();
  health.tiltspeed = kTreePushSpeed;
  health.normalY = kWaveNormalY;
  health.downY = kWaveDownY;
  health.deathY = kWaveDeathY;
  // Ahead of the pickups: both hear an ammunition box, and the pickups remove it at once.
  boat.addComponent<Attack>();
  auto& pickups = boat.addComponent<PowerupandCoins>();
  boat.addComponent<AutoPlayer>();
  ship.anim.animator = Ref<Animator>(&animated(boat, anim::boatController()));

  GameObject& shield = child(world, boat, "Shield", {0, 1, 0});
  addShieldBubble(shield);
  pickups.shieldAnim.animator = Ref<Animator>(&animated(shield, anim::shieldController()));
  shield.setActive(false);
  pickups.Shield = Ref<GameObject>(&shield);
  GameObject& noah = child(world, boat, "Noah", models::heroStand(boatModel));
  addModel(noah, "Noah");
  Animator& hero = animated(noah, anim::heroController());
  noah.addComponent<NoahAnimation>().anim.animator = Ref<Animator>(&hero);
  health.noahCharacterAnim.animator = Ref<Animator>(&hero);
  fx::wake(child(world, boat, "Wake", {0, 0, -2.5f}).addComponent<ParticleSystem>());
  // The night lights a torch switches on, one on each side of the bow, and the mine blast.
  for (const char* name : {"NightLightLeft", "NightLightRight"}) {
    GameObject& l = child(world, boat, name, {name[10] == 'L' ? -1.0f : 1.0f, 2, 2});
    auto& torch = l.addComponent<Light>();
    torch.type = LightType::Point;
    torch.color = kTorchColor;
    torch.intensity = kTorchIntensity;
    torch.range = kTorchRange;
    l.setActive(false);
    ship.nightlights.emplace_back(&l);
  }
  GameObject& blast = world.createObject("Explosion");
  blast.setTag("Explosion");
  fx::explosion(blast.addComponent<ParticleSystem>());
  blast.setActive(false);
  health.part = Ref<GameObject>(&blast);
  return boat;
}

void buildFollowers(World& world, GameObject& boat) {
  GameObject& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.addComponent<Camera>().farClipPlane = kFarClip;
  auto& rig = cam.addComponent<SmoothFollow>();
  rig.target = Ref<GameObject>(&boat);
  rig.ship = Ref<GameObject>(&boat);
  rig.hel = Ref<HealthBar>(boat.getComponent<HealthBar>());
  rig.distance = kCameraDistance;
  rig.height = kCameraHeight;
  rig.lookAhead = kCameraLookAhead;
  rig.fixedx = kCameraSide;
  rig.rotationDamping = kCameraDamping;
  const glm::vec3 bp = boat.transform().position();
  cam.transform().setPosition({kCameraSide, kCameraHeight, bp.z - kCameraDistance});
  cam.transform().lookAt(bp + glm::vec3(0, 0, kCameraLookAhead));

  GameObject& waveRig = world.createObject("ChasingWaveRig");
  follow(waveRig, boat, {0, 0, kWaveBehind}, {0, 0, 1});
  GameObject& wave = child(world, waveRig, "ChasingWave", {0, kWaveNormalY, 0});
  addModel(wave, "ChasingWave");
  boat.getComponent<HealthBar>()->chasingWave = Ref<GameObject>(&wave);

  GameObject& back = world.createObject("Back");
  back.setTag("Back");
  follow(back, boat, {0, 0, kBackMarkerBehind}, {0, 0, 1});

  GameObject& cleaner = world.createObject("ObstacleCleaner");
  follow(cleaner, boat, {0, 0, kCleanerBehind}, {0, 0, 1});
  addTriggerBox(cleaner, kCleanerSize);
  addKinematicBody(cleaner);
  cleaner.addComponent<DestroyObs>();
}

// A dressing is laid from model pieces end to end along the track piece.
void layDressing(World& world, GameObject& dressing, const char* model, float length) {
  for (float z = 0; z < length; z += kDressingLength)
    addModelChild(world, dressing, model, {0, 0, z});
}

template <size_t N>
EnvironmentPatch& buildPatch(World& world, GameObject& parent, const std::string& name,
                             float length, const std::array<const char*, N>& dressings) {
  GameObject& piece = child(world, parent, name.c_str());
  auto& patch = piece.addComponent<EnvironmentPatch>();
  for (const char* d : dressings) layDressing(world, child(world, piece, d), d, length);
  patch.exit = Ref<GameObject>(&child(world, piece, "Exit", {0, 0, length}));
  // Out of sight until the generator lays it: the tutorial sails where the pieces are built.
  piece.setActive(false);
  return patch;
}

std::vector<Ref<GameObject>> templatesFor(const std::vector<GameObject*>& all, bool dove) {
  std::vector<Ref<GameObject>> out;
  for (GameObject* t : all) {
    const bool doveUnit =
        std::find(kDoveUnits.begin(), kDoveUnits.end(), t->name()) != kDoveUnits.end();
    if (dove ? doveUnit : t->name() != kDoveOnly) out.emplace_back(t);
  }
  return out;
}

std::vector<GameObject*> buildTemplates(World& world) {
  // Inactive holder: the templates wait here, and copies of them come alive on the track.
  GameObject& holder = world.createObject("UnitTemplates");
  holder.setActive(false);
  std::vector<GameObject*> out;
  for (std::string_view name : runUnitNames())
    if (GameObject* t =
            world.instantiate(std::string(kUnitPrefix) + std::string(name), &holder.transform()))
      out.push_back(t);
  return out;
}

void buildTrack(World& world, GameObject& boat) {
  GameObject& root = world.createObject("EnvironmentGenerator");
  auto& gen = root.addComponent<EnvironmentGenerator>();
  gen.setEnabled(false);  // the run enables it, and the chain is laid from the boat
  gen.target = Ref<GameObject>(&boat);
  gen.visiblePatchCount = kVisiblePatches;
  gen.thunderIndex = kThunderIndex;
  gen.specialButtonHideIndex = kSpecialButtonHideIndex;

  GameObject& track = world.createObject("Track");
  for (int i = 0; i < kRingPatches; ++i)
    gen.patches.emplace_back(
        &buildPatch(world, track, "Patch " + std::to_string(i), kPatchLength, kDressings));
  gen.riverStartPatch = Ref<EnvironmentPatch>(
      &buildPatch(world, track, "RiverStart", kRiverStartLength, kRiverMouth));
  gen.riverEndPatch =
      Ref<EnvironmentPatch>(&buildPatch(world, track, "RiverEnd", kRiverStartLength, kRiverMouth));
  gen.riverEndPatch->gameObject().setActive(false);
  GameObject& islands = world.createObject("Islands");
  addModel(islands, "Island");
  islands.setActive(false);  // the islands group comes with its own stretch of sea
  gen.islands = Ref<GameObject>(&islands);

  const std::vector<GameObject*> templates = buildTemplates(world);
  for (size_t i = 0; i < kSpawners.size(); ++i) {
    const SpawnerSheet& s = kSpawners[i];
    auto& sc = child(world, root, ("Spawner " + std::to_string(i)).c_str())
                   .addComponent<SpawnController>();
    sc.environment = s.environment;
    sc.laneCountProbabilies.assign(s.laneCounts.begin(), s.laneCounts.end());
    sc.units = templatesFor(templates, s.doveStretch);
    gen.spawners.emplace_back(&sc);
  }
  boat.getComponent<ShipMovement>()->generator = Ref<EnvironmentGenerator>(&gen);
}

void buildStart(World& world, GameObject& boat) {
  auto& ship = *boat.getComponent<ShipMovement>();
  GameObject& plane = world.createObject("StartWater");
  plane.transform().setPosition({0, 0, kStartBanksFrom});
  for (const char* d : kRiverMouth) layDressing(world, plane, d, kStartPieces * kDressingLength);
  ship.plane = Ref<GameObject>(&plane);

  GameObject& last = world.createObject("LastPatch");
  last.setTag("LastPatch");
  last.transform().setPosition({0, 0, kLastPatchZ});
  addTriggerBox(last, kLastPatchSize);

  // Open water and the weather that arrives past the start; the weather holders stay empty
  // until the storm effects are in the game.
  GameObject& sea = world.createObject("OpenSea");
  follow(sea, boat, {}, {0, 0, 1});
  sea.setActive(false);
  ship.Sea = Ref<GameObject>(&sea);
  for (auto [name, slot] : {std::pair{"Rain", &ship.Rain}, std::pair{"Thunder", &ship.Thunder},
                            std::pair{"Cloud", &ship.Cloud}}) {
    GameObject& o = world.createObject(name);
    o.setActive(false);
    *slot = Ref<GameObject>(&o);
  }
}

// The run's sun, lit as a scene without one would be: a level's sky turns it to the hour, a
// night level makes it the moon, and the weather and the thunder power flash it through its
// SunLight.
void buildSun(World& world) {
  GameObject& sun = world.createObject("Sun");
  const glm::vec3 towards = glm::normalize(glm::vec3(0.35f, 0.8f, -0.45f));
  sun.transform().setRotation(glm::quatLookAtLH(-towards, {0, 1, 0}));
  Light& light = sun.addComponent<Light>();
  light.color = {1, 0.97f, 0.92f};
  light.intensity = 0.85f;
  sun.addComponent<SunLight>();
}

void buildRun(World& world) {
  buildSun(world);
  GameObject& water = world.createObject("Water");
  water.addComponent<WaterSurface>();
  water.addComponent<SeaWaves>();
  GameObject& constants = world.createObject("GameConstants");
  constants.addComponent<GameConstants>();
  constants.addComponent<DisplayTime>();
  world.createObject("CurvedWorld").addComponent<CurvedShaderScript>();
  GameObject& boat = buildBoat(world);
  addCombat(world, boat);
  buildFollowers(world, boat);
  buildTrack(world, boat);
  buildStart(world, boat);
  ambience::addRunAmbience(world, boat);
}

}  // namespace

void registerRunScene(Catalog& catalog) {
  registerRunUnits(catalog);
  catalog.addScene(kRunScene, buildRun);
}

}  // namespace tw::content
