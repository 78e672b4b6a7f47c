// Designer's sheet for the pet arena, "PetShop": a fenced meadow with a barn at the back and
// trees round it, seen from above the gate. The animals wander inside walls just within the
// fence; the camera keeps the whole fence in view whatever the window's shape.
#include <string>

#include "content/anim/Controllers.h"
#include "content/fx/Effects.h"
#include "content/models/Models.h"
#include "content/pets/ArenaModels.h"
#include "content/pets/PetRigs.h"
#include "content/pets/PetScenes.h"
#include "content/pets/PetSheet.h"
#include "content/run/RunParts.h"
#include "content/ui/UiTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "game/pets/BonusAnimals.h"
#include "game/pets/LookAtCameraPetBar.h"
#include "game/pets/PetBar.h"
#include "game/pets/PetUIManager.h"
#include "game/pets/PetUnlockSystem.h"
#include "game/session/LevelCatalogue.h"

namespace tw::content {
namespace {

using pets::kFenceHalf;
using pets::kPets;

constexpr float kMorning = 10.5f;
constexpr glm::vec3 kSunAngles{50, 150, 0};  // from behind the camera's left
// The camera looks down over the gate at this angle; its distance follows the window.
constexpr glm::vec3 kCameraFrom{0, 30, -26};
constexpr glm::vec3 kArenaCentre{0, 0, 1.5f};
constexpr float kFieldOfView = 50;
// What must stay in view: the fence all round, clear of the interface's top band and of the
// shop button (reference units, PetTemplates.cpp), with a little air at the sides.
constexpr float kFrameTop = 240;
constexpr float kFrameBottom = 235;
constexpr float kFrameSide = 10;
constexpr float kWallInset = 0.8f;  // walls stand just inside the fence
constexpr float kWallHeight = 4;
constexpr float kWallThickness = 1;
constexpr glm::vec3 kBarnAt{0, 0, kFenceHalf + 6.5f};
constexpr float kBarnRidge = 7.8f;      // the top of its roof (ArenaModels.cpp)
constexpr float kBarnHalfDepth = 3.8f;  // to the back end of the ridge
constexpr float kRotationSpeed = 3.5f;  // radians a second
constexpr float kBarWidth = 2.2f;
constexpr float kBarClearance = 0.8f;  // world units over the head
constexpr float kBurstSize = 0.9f;
constexpr float kBurstSpeed = 9;
constexpr int kBurstCoins = 30;
// Where the owned animals stand when the arena opens: spread out, none on the path's gate.
constexpr glm::vec3 kStarts[] = {{-6, 0, -4}, {2, 0, -7}, {7, 0, 2},   {-3, 0, 7}, {-9, 0, 3},
                                 {9, 0, -7},  {4, 0, 8},  {-7, 0, -9}, {0, 0, 1},  {10, 0, 9}};

const MaterialPtr& sceneryMaterial() {
  static const MaterialPtr m = std::make_shared<Material>(glm::vec4(1), "Arena");
  return m;
}

void scenery(World& world, const char* name, MeshPtr mesh, glm::vec3 at = {0, 0, 0}) {
  GameObject& o = world.createObject(name);
  o.transform().setPosition(at);
  o.addComponent<MeshRenderer>(std::move(mesh), sceneryMaterial());
}

void buildWalls(World& world) {
  const float at = kFenceHalf - kWallInset;
  const float len = 2 * kFenceHalf + 2;
  const struct {
    glm::vec3 centre, size;
  } walls[] = {{{0, 0, -at - kWallThickness / 2}, {len, kWallHeight, kWallThickness}},
               {{0, 0, at + kWallThickness / 2}, {len, kWallHeight, kWallThickness}},
               {{-at - kWallThickness / 2, 0, 0}, {kWallThickness, kWallHeight, len}},
               {{at + kWallThickness / 2, 0, 0}, {kWallThickness, kWallHeight, len}}};
  int n = 0;
  for (const auto& w : walls) {
    GameObject& o = world.createObject("InvisibleWall" + std::to_string(n++));
    o.setTag("InvisibleWall");
    // Taps pass through the walls to the animals behind them.
    o.setLayer(Input::kIgnoreRaycastLayer);
    o.transform().setPosition(w.centre + glm::vec3(0, kWallHeight / 2, 0));
    o.addComponent<BoxCollider>().size = w.size;
  }
}

GameObject& buildCoinBurst(World& world) {
  GameObject& o = world.createObject("CoinBurst");
  ParticleSystem& ps = fx::coinBurst(o.addComponent<ParticleSystem>());
  // The river's burst, grown for a camera that looks from forty units away.
  ps.startSize = {kBurstSize * 0.6f, kBurstSize};
  ps.startSpeed = {kBurstSpeed * 0.6f, kBurstSpeed};
  ps.gravityModifier = 1.4f;
  ps.bursts = {{0, kBurstCoins, 1, 0}};
  o.setActive(false);  // a template: each paying tap shows a copy
  return o;
}

GameObject& buildBar(World& world, GameObject& animal, const pets::PetSheet& p) {
  GameObject& bar = world.createObject("BonusBar", &animal.transform());
  // Just over the animal's head, clear of the jump's top; the animal's scale is undone so
  // every bar is the same size on screen.
  const float top = models::get(p.model)->boundsMax.y;
  bar.transform().setLocalPosition({0, top + kBarClearance / p.scale, 0});
  bar.transform().setLocalScale(glm::vec3(1 / p.scale));
  bar.addComponent<LookAtCameraPetBar>();
  GameObject& track = world.createObject("Track", &bar.transform());
  track.transform().setLocalScale({kBarWidth, 1, 1});
  track.addComponent<MeshRenderer>(pets::barTrackModel(), sceneryMaterial());
  GameObject& fill = world.createObject("Fill", &bar.transform());
  fill.addComponent<MeshRenderer>(pets::barFillModel(), sceneryMaterial());
  auto& b = bar.addComponent<PetBar>();
  b.width = kBarWidth;
  b.fill = &fill;
  return bar;
}

GameObject& buildAnimal(World& world, const pets::PetSheet& p, glm::vec3 at,
                        const Ref<GameObject>& burst) {
  GameObject& o = world.createObject(std::string(p.object));
  o.transform().setPosition(at);
  // Facing the camera at first, as if to greet the player.
  o.transform().setEulerAngles({0, 180, 0});
  o.transform().setLocalScale(glm::vec3(p.scale));
  if (!pets::addRiggedModel(world, o, p.model)) addModel(o, p.model);
  o.addComponent<Animator>().controller = anim::petController();
  const MeshPtr mesh = models::get(p.model);
  const glm::vec3 lo = mesh->boundsMin, hi = mesh->boundsMax;
  // The tap target is a little larger than the animal: a small pet is easy to hit.
  BoxCollider& box = addTriggerBox(o, (hi - lo) * 1.25f, (hi + lo) * 0.5f);
  (void)box;
  addKinematicBody(o);
  auto& a = o.addComponent<BonusAnimals>();
  a.moveSpeed = p.walkSpeed;
  a.rotationSpeed = kRotationSpeed;
  a.fillTime = p.fillTime;
  a.coinsToGive = p.coinsToGive;
  a.coinParticleSystem = burst;
  a.fillImage = buildBar(world, o, p).getComponent<PetBar>();
  // Shown once owned (the pet controller decides at its start).
  o.setActive(false);
  return o;
}

void buildCamera(World& world, GameObject& centre) {
  GameObject& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition(kCameraFrom);
  cam.transform().lookAt(kArenaCentre);
  auto& c = cam.addComponent<Camera>();
  c.fieldOfView = kFieldOfView;
  cam.addComponent<AudioListener>();
  auto& frame = cam.addComponent<petCameraShake>();
  frame.lookAtObj = &centre;
  frame.cameraTransform = &cam;
  const float h = kFenceHalf + 0.4f;
  for (float x : {-h, h})
    for (float z : {-h, h})
      for (float y : {0.0f, 1.4f}) frame.framePoints.emplace_back(x, y, z);
  // And the barn's roof, so a wide window does not hide it under the band.
  frame.framePoints.emplace_back(0, kBarnRidge, kBarnAt.z + kBarnHalfDepth);
  frame.marginTop = kFrameTop;
  frame.marginBottom = kFrameBottom;
  frame.marginSide = kFrameSide;
  frame.minDistance = 20;
  frame.maxDistance = 200;
}

void buildArena(World& world) {
  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles(kSunAngles);
  sun.addComponent<Light>();
  world.createObject("Sky").addComponent<Sky>().timeOfDay = kMorning;
  GameObject& centre = world.createObject("ArenaCentre");
  centre.transform().setPosition(kArenaCentre);
  buildCamera(world, centre);

  scenery(world, "Meadow", pets::meadowModel());
  scenery(world, "Fence", pets::fenceModel());
  scenery(world, "Barn", pets::barnModel(), kBarnAt);
  scenery(world, "Grove", pets::groveModel());
  buildWalls(world);

  const Ref<GameObject> burst(&buildCoinBurst(world));
  std::array<GameObject*, kPets.size()> animals{};
  for (size_t i = 0; i < kPets.size(); ++i)
    animals[i] = &buildAnimal(world, kPets[i], kStarts[i], burst);

  GameObject* ui = world.instantiate(PetUIManager::kTemplate, &addSceneCanvas(world));
  PetUnlockSystem* shop = ui ? ui->getComponentInChildren<PetUnlockSystem>(true) : nullptr;
  if (!shop) return;
  for (size_t i = 0; i < kPets.size(); ++i) shop->pets[i] = animals[i];
}

}  // namespace

void registerPetScenes(Catalog& catalog) {
  catalog.addScene(std::string(scenes::petShop), buildArena);
  registerPetTemplates(catalog);
}

}  // namespace tw::content
