// Designer's sheet: the run's hours and its living scenery.
// - A phase lasts 30 s, so a run of two minutes has seen day, twilight, night and moonlight.
// - Night is a deep blue mist, never black: the shadows keep a blue light and the moon falls
//   from behind the boat onto the faces the player sees. The night fog is the thickest; the
//   torch's night lights hold the day's thinner fog, so lighting one shows the track further.
// - In a cave the camera stands 6 further back under the vault, and the rock of the track wears
//   snow; out of caves the rock is lava-seamed basalt beside flowing lava.
#include <array>
#include <map>
#include <string>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "content/ambience/Ambience.h"
#include "content/ambience/Pictures.h"
#include "content/fx/Effects.h"
#include "content/models/Models.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "game/ambience/CaveTextureManager.h"
#include "game/ambience/ChangeMaterial.h"
#include "game/ambience/ChangeTexture.h"
#include "game/ambience/DayNightChange.h"
#include "game/ambience/Decor.h"
#include "game/ambience/Floating.h"
#include "game/ambience/OffsetAnimation.h"
#include "game/ambience/SceneFog.h"
#include "game/ambience/WaterSplashManager.h"
#include "game/ambience/WaterWave.h"
#include "game/camera/SmoothFollow.h"
#include "game/ship/ShipMovement.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/EnvironmentPatch.h"

namespace tw::content::ambience {
namespace {

// Hours.
constexpr float kPhaseSeconds = 30;
constexpr float kOpeningHour = 12;
constexpr float kNightOpeningHour = 22.5f;
// The open run's places: river light by day, a deep blue night.
constexpr PlaceFog kOpenRun{{0.70f, 0.82f, 0.84f, 1}, 0.0030f, {0.16f, 0.22f, 0.40f, 1}, 0.0045f};
// Twilight leans to the sunset, moonlight to a pale blue mist.
constexpr glm::vec4 kDusk{0.92f, 0.58f, 0.46f, 1};
constexpr float kDuskShare = 0.5f;
constexpr glm::vec4 kMoonMist{0.50f, 0.60f, 0.80f, 1};
constexpr float kMoonMistShare = 0.35f;
// By phase (day, twilight, night, moonlight): the least light in the shadows and from the sun
// or the moon.
constexpr std::array<glm::vec3, 4> kAmbientFloor{
    {{0, 0, 0}, {0.30f, 0.27f, 0.32f}, {0.36f, 0.41f, 0.60f}, {0.38f, 0.43f, 0.62f}}};
constexpr std::array<float, 4> kLightFloor{0.6f, 0.5f, 1.05f, 1.05f};
// The fog bank: low layers of mist across the whole river.
constexpr glm::vec4 kMist{0.86f, 0.90f, 0.94f, 0.09f};
constexpr std::array<float, 3> kMistHeights{0.3f, 1.1f, 1.9f};
constexpr glm::vec3 kMistLayer{70, 0.1f, 36};

// Caves.
constexpr float kCaveCameraBack = 6;
constexpr float kCaveNearClip = 3;
constexpr float kRockTile = 1.0f / 6;     // the rock's pictures repeat every 6 units
constexpr glm::vec2 kLavaFlow{0, 0.12f};  // texture units a second, down the channels
constexpr float kRockLighten = 0.55f;     // the coats give the rock its colour

// Scenery, placed on the splash rig: it moves on 1000 once the boat passes it, so each piece
// stands at a fixed distance behind the rig and comes round again ahead.
constexpr float kSplashesFrom = 2170.7f + 300;
constexpr float kSplashX = models::kRiverHalfWidth - 0.5f;
constexpr glm::vec3 kBankRock{2.6f, 1.6f, 3.2f};
struct Piece {
  glm::vec3 at;
  int model;  // 0 plank, 1 barrel stave, 2 log
};
constexpr std::array<Piece, 5> kDebris{{{{-8.2f, 0.15f, -150}, 0},
                                        {{8.4f, 0.15f, -330}, 2},
                                        {{-8.6f, 0.15f, -520}, 1},
                                        {{8.0f, 0.15f, -700}, 0},
                                        {{-8.0f, 0.15f, -880}, 2}}};
constexpr std::array<glm::vec3, 2> kBeacons{{{-9.2f, 0, -260}, {9.2f, 0, -760}}};
// A swell of open water beside the rig's splashes, heaved by noise.
constexpr int kSwellCells = 8;
constexpr float kSwellSize = 8;
constexpr float kSwellScale = 0.25f;  // noise per unit: a few crests across the sheet
constexpr float kSwellHeight = 0.35f;
constexpr float kSwellSeenWithin = 150;  // further off, a heave this small is under a pixel

// The torch's flare at the bow, over in under a second.
constexpr glm::vec3 kFlareAt{0, 2.6f, 3.2f};
constexpr glm::vec2 kFlareSize{1.6f, 2.4f};
constexpr float kFlareSeconds = 0.8f;

const MaterialPtr& material(const char* name, bool transparent = false, float emission = 0) {
  static std::map<std::string, MaterialPtr> made;
  MaterialPtr& m = made[name];
  if (!m) {
    m = std::make_shared<Material>(glm::vec4(1), name);
    m->transparent = transparent;
    m->emission = emission;
  }
  return m;
}

MeshRenderer& draw(GameObject& o, MeshPtr mesh, const MaterialPtr& m) {
  return o.addComponent<MeshRenderer>(std::move(mesh), m);
}

GameObject& child(World& world, GameObject& parent, const char* name, glm::vec3 local) {
  GameObject& o = world.createObject(name, &parent.transform());
  o.transform().setLocalPosition(local);
  return o;
}

// A copy of a model whose faces carry picture coordinates from their place, each face mapped
// along the two axes it spreads over, and whose colours are lightened so the picture shows.
MeshPtr textured(const MeshPtr& source) {
  // Each entry holds its source too, so a source's address can never be freed and reused by
  // another mesh that would then be handed this copy.
  static std::map<const Mesh*, std::pair<MeshPtr, MeshPtr>> made;
  auto& [kept, out] = made[source.get()];
  if (out) return out;
  kept = source;
  auto m = std::make_shared<Mesh>(*source);
  m->name += "Textured";
  for (Vertex& v : m->vertices) {
    const glm::vec3 n = glm::abs(v.normal), p = v.position * kRockTile;
    v.uv = n.x >= n.y && n.x >= n.z ? glm::vec2(p.z, p.y)
           : n.y >= n.z             ? glm::vec2(p.x, p.z)
                                    : glm::vec2(p.x, p.y);
    v.color = glm::vec4(glm::mix(glm::vec3(v.color), glm::vec3(1), kRockLighten), v.color.w);
  }
  out = m;
  return out;
}

// A flat picture frame facing the camera (towards -z), corners at +-size/2.
MeshPtr card(glm::vec2 size) {
  auto m = std::make_shared<Mesh>();
  m->name = "Card";
  const float x = size.x / 2, y = size.y / 2;
  const glm::vec3 n{0, 0, -1};
  m->vertices = {{{-x, -y, 0}, n, glm::vec4(1), {0, 1}},
                 {{-x, y, 0}, n, glm::vec4(1), {0, 0}},
                 {{x, y, 0}, n, glm::vec4(1), {1, 0}},
                 {{x, -y, 0}, n, glm::vec4(1), {1, 1}}};
  m->indices = {0, 1, 2, 0, 2, 3};
  m->computeBounds();
  return m;
}

// A square grid of corners shared by their faces, so the wave moves every facet together.
MeshPtr swellGrid() {
  auto m = std::make_shared<Mesh>();
  m->name = "Swell";
  const glm::vec4 water{0.55f, 0.80f, 0.90f, 0.55f};
  for (int i = 0; i < kSwellCells; ++i)
    for (int j = 0; j < kSwellCells; ++j) {
      const float x0 = kSwellSize * (static_cast<float>(i) / kSwellCells - 0.5f);
      const float z0 = kSwellSize * (static_cast<float>(j) / kSwellCells - 0.5f);
      const float c = kSwellSize / kSwellCells;
      const auto base = static_cast<uint32_t>(m->vertices.size());
      for (glm::vec3 p : {glm::vec3(x0, 0, z0), glm::vec3(x0, 0, z0 + c),
                          glm::vec3(x0 + c, 0, z0 + c), glm::vec3(x0 + c, 0, z0)})
        m->vertices.push_back({p, {0, 1, 0}, water, {0, 0}});
      for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + k);
    }
  m->computeBounds();
  return m;
}

MeshPtr fogBankMesh() {
  MeshBuilder b;
  for (float y : kMistHeights) b.box(place({0, y, 0}, kMistLayer), kMist);
  return b.buildShared("FogBank");
}

MeshPtr debrisMesh(int model) {
  static std::array<MeshPtr, 3> made;
  MeshPtr& m = made[static_cast<size_t>(model)];
  if (m) return m;
  MeshBuilder b;
  const glm::vec4 wood{0.48f, 0.33f, 0.20f, 1}, dark{0.34f, 0.23f, 0.14f, 1};
  switch (model) {
    case 0:
      b.box(place({0, 0, 0}, {0.5f, 0.14f, 2.4f}), wood);
      b.box(place({0.55f, 0, 0.2f}, {0.45f, 0.14f, 1.9f}, {0, 6, 0}), dark);
      break;
    case 1:
      b.box(place({0, 0, 0}, {0.7f, 0.12f, 1.3f}, {0, 0, 8}), wood);
      break;
    default:
      b.cylinder(place({0, 0, 0}, {0.55f, 3.0f, 0.55f}, {90, 0, 0}), 7, dark);
      break;
  }
  m = b.buildShared("Debris" + std::to_string(model));
  return m;
}

MeshPtr beaconMesh() {
  MeshBuilder b;
  const glm::vec4 red{0.85f, 0.18f, 0.15f, 1}, white{0.95f, 0.95f, 0.92f, 1};
  b.cylinder(place({0, 0.4f, 0}, {1.6f, 0.8f, 1.6f}), 10, red);
  b.cylinder(place({0, 1.3f, 0}, {0.9f, 1.0f, 0.9f}), 8, white);
  b.cylinder(place({0, 2.1f, 0}, {0.9f, 0.6f, 0.9f}), 8, red);
  return b.buildShared("Beacon");
}

MeshPtr beamMesh() {
  MeshBuilder b;
  b.setGlow(1);
  const glm::vec4 lamp{1.0f, 0.92f, 0.6f, 0.35f};
  b.icoSphere(place({0, 0, 0}, glm::vec3(0.7f)), 1, {1.0f, 0.95f, 0.7f, 0.9f});
  for (float side : {-1.0f, 1.0f})
    b.cone(place({side * 3.2f, 0, 0}, {1.2f, 6.0f, 1.2f}, {0, 0, side * 90}), 8, lamp);
  return b.buildShared("BeaconBeam");
}

MeshPtr bankRockMesh() {
  MeshBuilder b;
  b.icoSphere(place({0, 0.3f, 0}, kBankRock), 1, {0.42f, 0.40f, 0.38f, 1});
  return b.buildShared("SplashRock");
}

MeshPtr foamRingMesh() {
  MeshBuilder b;
  b.torus(place({0, 0.05f, 0}, {1, 0.1f, 1}), 2.2f, 0.4f, 12, 4, glm::vec4(1));
  return b.buildShared("FoamRing");
}

// The rock of the track pieces wears the cave coats; the lava channels flow.
void dressCaves(World& world, SmoothFollow* rig) {
  EnvironmentGenerator* gen = world.findObjectOfType<EnvironmentGenerator>(true);
  if (!gen) return;
  const MaterialPtr& rock = material("CaveRock");
  rock->setMainTexture(lavaRock());
  const MaterialPtr& flow = material("LavaFlow", false, 0.6f);
  flow->setMainTexture(lavaFlow());
  GameObject& flowing = world.createObject("LavaFlow");
  auto& scroll = flowing.addComponent<OffsetAnimation>();
  scroll.offset = kLavaFlow;
  scroll.sharedMat = flow;
  Camera* cam = rig ? rig->gameObject().getComponent<Camera>() : nullptr;
  for (const Ref<EnvironmentPatch>& p : gen->patches) {
    EnvironmentPatch* patch = p.get();
    if (!patch) continue;
    for (Transform* dressing : patch->transform().children()) {
      const std::string& name = dressing->gameObject().name();
      const bool stone = name == "Rocks" || name == "Cave";
      if (!stone && name != "Lava") continue;
      for (MeshRenderer* r : dressing->gameObject().getComponentsInChildren<MeshRenderer>(true)) {
        if (!r->mesh) continue;
        r->mesh = textured(r->mesh);
        r->setSharedMaterial(stone ? rock : flow);
      }
      if (name != "Cave") continue;
      auto& cave = dressing->gameObject().addComponent<CaveTextureManager>();
      cave.lavaTexture = lavaRock();
      cave.snowTexture = snowRock();
      cave.sharedMaterial = rock;
      cave.followCamera = Ref<SmoothFollow>(rig);
      if (rig) {
        cave.openDistance = rig->distance;
        cave.openHeight = rig->height;
        cave.caveDistance = rig->distance + kCaveCameraBack;
        cave.caveHeight = rig->height;
      }
      if (cam) cave.openNear = cam->nearClipPlane;
      cave.caveNear = kCaveNearClip;
      // Counted only once the generator dresses a piece as a cave: a piece waiting to be laid
      // is no cave the boat is under.
      dressing->gameObject().setActive(false);
    }
  }
}

void addDebris(World& world, GameObject& rig, WaterSplashManager& splashes) {
  for (size_t i = 0; i < kDebris.size(); ++i) {
    GameObject& piece = child(world, rig, "Debris", kDebris[i].at);
    draw(piece, debrisMesh(kDebris[i].model), material("Decor"));
    auto& body = piece.addComponent<Rigidbody>();
    body.useGravity = false;
    auto& f = piece.addComponent<Floating>();
    f.seed = static_cast<uint32_t>(i);
    f.verticalDistance = 0.25f;
    f.horizontalSpeed = 0.6f;
    f.spinSpeed = 0.5f;
    splashes.debris.emplace_back(&piece);
  }
}

void addBeacons(World& world, GameObject& rig) {
  for (const glm::vec3& at : kBeacons) {
    GameObject& buoy = child(world, rig, "Beacon", at);
    draw(buoy, beaconMesh(), material("Decor"));
    GameObject& lamp = child(world, buoy, "BeaconLamp", {0, 2.9f, 0});
    draw(lamp, beamMesh(), material("BeaconLamp", true, 1.2f));
    lamp.addComponent<RotateLight>();
  }
}

GameObject& splashSide(World& world, GameObject& rig, const char* name, float x) {
  GameObject& side = child(world, rig, name, {x, 0, 0});
  draw(child(world, side, "SplashRock", {x > 0 ? 1.2f : -1.2f, 0, 0}), bankRockMesh(),
       material("Decor"));
  ParticleSystem& spray =
      fx::splash(child(world, side, "Spray", {0, 0.2f, 0}).addComponent<ParticleSystem>());
  spray.looping = true;
  // The foam flickers white and blue the first time the splash breaks.
  GameObject& foam = child(world, side, "Foam", {0, 0, 0});
  draw(foam, foamRingMesh(), material("Foam", true));
  auto& flicker = foam.addComponent<ChangeMaterial>();
  for (const glm::vec4& c : {glm::vec4(1, 1, 1, 0.8f), glm::vec4(0.7f, 0.88f, 1, 0.7f),
                             glm::vec4(0.9f, 0.97f, 1, 0.6f)}) {
    auto m = std::make_shared<Material>(c, "FoamFlicker");
    m->transparent = true;
    flicker.materials.push_back(m);
  }
  GameObject& swell = child(world, side, "Swell", {x > 0 ? -4.5f : 4.5f, 0.1f, 0});
  draw(swell, swellGrid(), material("Swell", true));
  auto& wave = swell.addComponent<WaterWave>();
  wave.scale = kSwellScale;
  wave.heightScale = kSwellHeight;
  wave.restBeyond = kSwellSeenWithin;
  side.setActive(false);
  return side;
}

void addScenery(World& world, GameObject& boat) {
  GameObject& rig = world.createObject("WaterSplashManager");
  rig.transform().setPosition({0, 0, kSplashesFrom});
  auto& splashes = rig.addComponent<WaterSplashManager>();
  splashes.boat = Ref<GameObject>(&boat);
  splashes.rightObj = Ref<GameObject>(&splashSide(world, rig, "SplashRight", kSplashX));
  splashes.leftObj = Ref<GameObject>(&splashSide(world, rig, "SplashLeft", -kSplashX));
  addDebris(world, rig, splashes);
  addBeacons(world, rig);
}

void addTorchFlare(World& world, GameObject& boat) {
  ShipMovement* ship = boat.getComponent<ShipMovement>();
  if (!ship) return;
  GameObject& flare = child(world, boat, "TorchFlare", kFlareAt);
  draw(flare, card(kFlareSize), material("TorchFlare", true, 1.5f));
  auto& seq = flare.addComponent<ChangeTexture>();
  seq.tex = flareFrames();
  seq.speed = kFlareSeconds;
  flare.setActive(false);
  // Lit with the night lights, gone by itself once it has burst.
  ship->nightlights.emplace_back(&flare);
}

void addDayNight(World& world, GameObject& boat) {
  Sky* sky = world.findObjectOfType<Sky>(true);
  if (!sky) sky = &world.createObject("Sky").addComponent<Sky>();
  sky->timeOfDay = kOpeningHour;
  GameObject* sun = world.find("Sun");
  if (!sun) return;
  sun->addComponent<SceneFog>();
  GameObject& bank = world.createObject("FogBank");
  draw(bank, fogBankMesh(), material("FogBank", true));
  bank.setActive(false);

  auto& d = world.createObject("DayNightChange").addComponent<DayNightChange>();
  d.time = kPhaseSeconds;
  d.t = 1;  // the run opens fully in its hour
  d.sky = Ref<Sky>(sky);
  d.sun = Ref<Light>(sun->getComponent<Light>());
  d.boat = Ref<GameObject>(&boat);
  d.fogObj = Ref<GameObject>(&bank);
  d.ambientFloor = kAmbientFloor;
  d.lightFloor = kLightFloor;
  setLevelHours(world, kOpenRun, false);
}

}  // namespace

void setLevelHours(World& world, const PlaceFog& fog, bool startAtNight) {
  DayNightChange* d = world.findObjectOfType<DayNightChange>(true);
  if (!d) return;
  d->DayFogColor = fog.day;
  d->dayFogDensity = fog.dayDensity;
  d->nightFogColor = fog.night;
  d->nightFogDensity = fog.nightDensity;
  d->twilightFogColor = glm::mix(fog.day, kDusk, kDuskShare);
  d->twilightFogDensity = glm::mix(fog.dayDensity, fog.nightDensity, 0.5f);
  d->moonlightFogColor = glm::mix(fog.night, kMoonMist, kMoonMistShare);
  d->moonlightFogDensity = glm::mix(fog.dayDensity, fog.nightDensity, 0.75f);
  d->index = startAtNight ? 3 : 1;
  d->day = !startAtNight;
  d->night = startAtNight;
  if (Sky* sky = d->sky.get()) sky->timeOfDay = startAtNight ? kNightOpeningHour : kOpeningHour;
}

void addRunAmbience(World& world, GameObject& boat) {
  addDayNight(world, boat);
  GameObject* cam = world.findWithTag("MainCamera");
  if (cam) addHighDetail(*cam);
  dressCaves(world, cam ? cam->getComponent<SmoothFollow>() : nullptr);
  addScenery(world, boat);
  addTorchFlare(world, boat);
}

}  // namespace tw::content::ambience
