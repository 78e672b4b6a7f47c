/*
 * Stocks the sea on timers and keeps camera and boat in line. GamePrefab copies random templates
 * every second, Dump shows one of three ready creatures every seven and hides it again, and
 * BackGround copies ice every three. These timed methods are called by name through their handler
 * tables and do nothing while the tutorial is guiding. GameController eases the camera in update()
 * and pins the boat in fixedUpdate().
 */
#include "game/hazards/SeaPlacement.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/tutorial/Tutorial.h"

namespace tw {

namespace {

constexpr glm::quat kIdentity{1, 0, 0, 0};
constexpr glm::vec3 kSharkTurn{-2.6414f, -180, 0};

// Copies are made at y 0; a tag listed here gets its own height instead.
struct Lift {
  std::string_view tag;
  float y;
};
constexpr std::array<Lift, 4> kLifts{
    {{"LightTower", 0.518f}, {"bomb", 0.15f}, {"Shark", 0.1f}, {"Barrel", 0.15f}}};

}  // namespace

void GamePrefab::start() {
  // Filled before the timer starts, since CreatePrefab() indexes both columns.
  chooseX = {-1.5f, 1.5f};
  invokeRepeating("CreatePrefab", 0, 1);
}

int GamePrefab::RandomNumber() {
  return world().random().range(0, static_cast<int>(myPrefabs.size()));
}

void GamePrefab::adjust(GameObject& copy, float x, float z) {
  for (const Lift& l : kLifts) {
    if (!copy.compareTag(l.tag)) continue;
    copy.transform().setPosition({x, l.y, z});
    if (l.tag == "Shark") copy.transform().setEulerAngles(kSharkTurn);
    return;
  }
}

GameObject* GamePrefab::place(float x, float z) {
  // Tested before the draw, since an empty list has no index to give.
  if (myPrefabs.empty()) return nullptr;
  GameObject* original = myPrefabs[static_cast<size_t>(RandomNumber())].get();
  if (!original) return nullptr;
  GameObject& copy = world().instantiate(*original, {x, 0, z}, kIdentity);
  copy.setActive(true);
  ++placed;
  return &copy;
}

void GamePrefab::CreatePrefab() {
  // The tutorial's stretch is for learning: the timed sea waits until the track takes over.
  if (Tutorial::guiding()) return;
  // A draw of 1 fills both columns, each with its own random template; 0 fills just one.
  const int a = world().random().range(0, 2);
  // Taken through the transform, so the placer's rotation and scale count as well as its position.
  const float z = transform().transformPoint({0, 0, -kBehind}).z;
  if (a == 1) {
    GameObject* left = place(-1.5f, z);
    GameObject* right = place(1.5f, z);
    // Each copy has one tag, so the order of the tests only decides which is lifted first.
    if (left) adjust(*left, -1.5f, z);
    if (right) adjust(*right, 1.5f, z);
    return;
  }
  j = chooseX[static_cast<size_t>(world().random().range(0, 2))];
  if (GameObject* one = place(j, z)) adjust(*one, j, z);
}

const HandlerTable* GamePrefab::handlers() const {
  static const HandlerTable t =
      HandlerTable::of<GamePrefab>({{"CreatePrefab", &GamePrefab::CreatePrefab}});
  return &t;
}

void Dump::start() {
  chooseX = {-1.5f, 1.5f};
  invokeRepeating("ShowObs", 3, 7);
}

void Dump::ShowObs() {
  if (Tutorial::guiding()) return;
  const int n = world().random().range(0, 3);
  log::info("{}", n);
  // 0 picks the whale, 1 the octopus and 2 the iceberg; the linked object itself is moved, not a
  // copy.
  GameObject* creature = (n == 0 ? Whale : n == 1 ? Octopus : IceBerg).get();
  const GameObject* boat = Ship.get();
  if (!creature || !boat) return;
  creature->setActive(true);
  const float x = chooseX[static_cast<size_t>(world().random().range(0, 2))];
  creature->transform().setPosition({x, 0, boat->transform().position().z + ahead});
  startCoroutine(DisplayTime());
}

Task Dump::DisplayTime() {
  co_await wait(kShownFor);
  // Hides whichever of the three is active, not just the one shown by this call, so kShownFor has
  // to stay under the seven seconds between shows.
  for (const Ref<GameObject>* o : {&Whale, &Octopus, &IceBerg})
    if (GameObject* g = o->get(); g && g->activeSelf()) g->setActive(false);
}

const HandlerTable* Dump::handlers() const {
  static const HandlerTable t = HandlerTable::of<Dump>({{"ShowObs", &Dump::ShowObs}});
  return &t;
}

void BackGround::start() {
  invokeRepeating("Create", 2, 3);
}

void BackGround::Create() {
  if (Tutorial::guiding()) return;
  GameObject* ice = Ice.get();
  if (!ice) return;
  // The floe's depth along the track is the placer's height, as the layout was drawn.
  z = transform().transformPoint({0, 0, -3}).y;
  world().instantiate(*ice, {-1.5f, -1, z}, kIdentity).setActive(true);
}

const HandlerTable* BackGround::handlers() const {
  static const HandlerTable t = HandlerTable::of<BackGround>({{"Create", &BackGround::Create}});
  return &t;
}

void GameController::awake() {
  world().time().targetFrameRate = 30;
}

void GameController::update() {
  GameObject* cam = Cam.get();
  if (!cam) return;
  const glm::vec3 c = cam->transform().position();
  const glm::vec3 p = transform().position();
  // At 30 frames a second t is about 0.067, a fifteenth of the remaining gap; the clamp prevents
  // an overshoot on frames longer than half a second.
  const float t = std::clamp(2 * world().time().deltaTime, 0.0f, 1.0f);
  cam->transform().setPosition({c.x + (p.x - c.x) * t, c.y, c.z});
}

void GameController::fixedUpdate() {
  GameObject* boat = ship.get();
  if (!boat) return;
  glm::vec3 p = boat->transform().position();
  // x and z are kept; the height is forced back at each physics step.
  p.y = kBoatY;
  boat->transform().setPosition(p);
  const float w0 = boat->transform().rotation().w;
  boat->transform().setRotation(glm::normalize(glm::quat(w0, 0, 180, 0)));
}

}  // namespace tw
