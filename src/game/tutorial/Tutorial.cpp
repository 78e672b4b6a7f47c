#include "game/tutorial/Tutorial.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/HudUI.h"
#include "game/ship/ShipMovement.h"
#include "game/track/EnvironmentGenerator.h"

namespace tw {

int Tutorial::tutValues = 0;

namespace {

const bool registered = registerStaticReset([] { Tutorial::tutValues = 0; });

void show(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}

}  // namespace

bool Tutorial::guiding() {
  const Tutorial* t = live();
  return t && t->tut;
}

const HandlerTable* Tutorial::handlers() const {
  static const HandlerTable table = HandlerTable::of<Tutorial>({{"RunStep", &Tutorial::runStep}});
  return &table;
}

void Tutorial::awake() {
  (void)registered;
  instance = Ref<Tutorial>(this);
  // A tutorial always starts from its first step: a Retry after a finished one would otherwise
  // find the last step and never start the track.
  tutValues = 0;
  counter = 2;
  time = 2;
  tut = true;
  up = false;
  if (const ShipMovement* ship = ShipMovement::instance.get()) currentScene = ship->currentLevel;
  sceneName_ = world().activeScene();
  boat = Ref<GameObject>(world().findWithTag("Ship"));
  if (GameObject* u = UpArrow.get())
    if (auto* rt = u->getComponent<RectTransform>()) upStart_ = rt->anchoredPosition.y;
}

void Tutorial::update() {
  if (world().activeScene() != sceneName_) {
    world().destroy(gameObject());
    return;
  }
  const float dt = world().time().deltaTime;
  if (up)
    if (GameObject* u = UpArrow.get())
      if (auto* rt = u->getComponent<RectTransform>()) {
        rt->anchoredPosition.y += kUpSpeed * dt;
        // The pointer repeats its swipe instead of climbing into the HUD.
        if (rt->anchoredPosition.y > upStart_ + upTravel) rt->anchoredPosition.y = upStart_;
      }
  counter -= dt;
  if (counter < 0) {
    counter = static_cast<float>(time);
    runStep();
  }
  if (!tut) startTrack();
}

void Tutorial::lateUpdate() {
  // The hints wait behind a pause, the store and the start panel's crawl, which have the
  // screen to themselves; the steps wait with them, since they count game time.
  if (GameObject* h = hints.get())
    if (auto* g = h->getComponent<CanvasGroup>()) g->alpha = world().time().timeScale >= 1 ? 1 : 0;
}

void Tutorial::runStep() {
  if (const GameObject* b = boat.get())
    z = (b->transform().localToWorld() * glm::vec4(0, 0, kAhead, 1)).z;
  switch (tutValues) {
    case 0:
      show(LeftArrow, true);
      show(leftText, true);
      placeRandom(0, z - 40);
      placeRandom(6, z - 40);
      tutValues = 1;
      time = 5;
      break;
    case 1:
      show(LeftArrow, false);
      show(leftText, false);
      show(RightArrow, true);
      show(rightText, true);
      placeRandom(-6, z);
      tutValues = 2;
      time = 5;
      break;
    case 2:
      show(RightArrow, false);
      show(rightText, false);
      show(UpArrow, true);
      show(upText, true);
      up = true;
      place(coins, 6, z);
      place(coins, 0, z);
      tutValues = 4;
      time = 5;
      break;
    case 4:
      for (const Ref<GameObject>* o :
           {&UpArrow, &upText, &RightArrow, &rightText, &DownArrow, &downText})
        show(*o, false);
      up = false;
      show(attackArrow, true);
      show(arrowText, true);
      placeRandom(-6, z);
      placeRandom(0, z);
      placeRandom(6, z);
      tutValues = 5;
      time = 5;
      break;
    case 5:
      show(attackArrow, false);
      show(arrowText, false);
      {
        // The pointer shows the dolphin's button, which is only there while a dolphin is left.
        const bool dolphins = HudUI::spPowerCount > 0;
        show(dolphArrow, dolphins);
        show(dolphText, dolphins);
        show(dolphStoreText, !dolphins);
      }
      tutValues = 6;
      time = 5;
      break;
    case 6:
      show(dolphArrow, false);
      show(dolphText, false);
      show(dolphStoreText, false);
      show(tapCollect, true);
      show(tapText, true);
      place(coins, 6, z - 70);
      tutValues = 7;
      time = 4;
      break;
    case 7:
      show(tapCollect, false);
      show(tapText, false);
      tut = false;
      tutValues = 8;
      time = 2;
      break;
    case 8:
      show(welcomeText, true);
      tutValues = 9;
      time = 4;
      break;
    default:
      // Step 9 and anything past it: the welcome goes, and nothing else changes.
      show(welcomeText, false);
      tutValues = kLastStep;
      break;
  }
}

void Tutorial::place(const std::string& templatePath, float x, float atZ) {
  if (templatePath.empty()) {
    log::warn("the tutorial has nothing to place at ({}, {})", x, atZ);
    return;
  }
  GameObject* copy = world().instantiate(templatePath);
  if (!copy) return;  // an unknown template is logged by the catalogue
  copy->transform().setPosition({x, height, atZ});
  copy->transform().setRotation(glm::quat(1, 0, 0, 0));
}

void Tutorial::placeRandom(float x, float atZ) {
  if (tutGame.empty()) {
    log::warn("the tutorial has no obstacles to place at ({}, {})", x, atZ);
    return;
  }
  const int i = world().random().range(0, static_cast<int>(tutGame.size()));
  place(tutGame[static_cast<size_t>(i)], x, atZ);
}

void Tutorial::startTrack() {
  ShipMovement* ship = ShipMovement::instance.get();
  if (!ship) return;
  if (!handedOver_) {
    handedOver_ = true;
    handOverWater(ship->transform().position().z);
  }
  if (EnvironmentGenerator* g = ship->generator.get()) g->setEnabled(true);
  if (Component* h = ship->randomHazards.get()) h->setEnabled(true);
}

void Tutorial::handOverWater(float boatZ) {
  // The track is laid from the boat on; the start water must end there, or both would show
  // their banks over the same stretch. The piece under the boat is drawn in to end at the
  // boat, which the camera barely sees behind it.
  ShipMovement* ship = ShipMovement::instance.get();
  GameObject* water = ship ? ship->plane.get() : nullptr;
  if (!water || !(waterPiece > 0)) return;
  for (Transform* piece : water->transform().children()) {
    const float from = piece->position().z;
    if (from >= boatZ) {
      piece->gameObject().setActive(false);
    } else if (from + waterPiece > boatZ) {
      glm::vec3 s = piece->localScale();
      s.z *= (boatZ - from) / waterPiece;
      piece->setLocalScale(s);
    }
  }
}

}  // namespace tw
