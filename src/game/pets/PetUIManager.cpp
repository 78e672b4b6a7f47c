#include "game/pets/PetUIManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/pets/PetCoinPopup.h"
#include "game/pets/PetUnlockSystem.h"
#include "game/session/Global.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/StoredKeys.h"

namespace tw {
namespace {

void setActive(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->setActive(on);
}

bool shown(const Ref<GameObject>& o) {
  const GameObject* g = o.get();
  return g && g->activeInHierarchy();
}

void storeTutorialDone() {
  if (PrefStore* s = Global::store()) {
    s->setInt(keys::tutorial, 0);
    s->save();
  }
}

}  // namespace

const HandlerTable* PetUIManager::handlers() const {
  static const HandlerTable table = HandlerTable::of<PetUIManager>({
      {"OnBackPressed", &PetUIManager::OnBackPressed},
  });
  return &table;
}

void PetUIManager::awake() {
  // Placed with its scene rather than shown over one, so it records itself.
  instance = Ref<PetUIManager>(this);
}

void PetUIManager::start() {
  tutorial = Global::storedInt(keys::tutorial) == 1;
  setActive(backBtn, !tutorial);
  if (tutorial) hint_ = startCoroutine(ShowLater(kFirstHintDelay, firstArrow, firstDialogue));
  screens::registerForBack(*this);
  SetCoinsText();
}

void PetUIManager::onDestroy() {
  screens::removeFromBack(*this);
}

void PetUIManager::update() {
  SetCoinsText();
}

void PetUIManager::SetCoinsText() {
  if (Text* t = coinsText.get()) t->setText(std::to_string(Global::storedInt(keys::coins)));
}

Task PetUIManager::ShowLater(float delay, Ref<GameObject> arrow, Ref<GameObject> dialogue) {
  co_await wait(delay);
  setActive(arrow, true);
  setActive(dialogue, true);
}

void PetUIManager::OnClick_PetShopBtn() {
  setActive(firstArrow, false);
  setActive(firstDialogue, false);
  // The hint may still be on its way: it must not turn up over the open shop.
  stopCoroutine(hint_);
  // Only while the chicken is still to be taken: once it is, the arrow would point at nothing.
  if (tutorial && chickenToTake())
    hint_ = startCoroutine(ShowLater(kSecondHintDelay, secondArrow, secondDialogue));
}

void PetUIManager::OnClick_BuyChickenBtn() {
  if (!chickenToTake()) return;
  storeTutorialDone();
  // The tap the next hint asks for is on the meadow, which the shop covers; closing it puts
  // that hint up.
  CloseShop();
}

void PetUIManager::OnClick_Chicken() {
  if (Global::storedInt(keys::petStatus("chicken")) != 1 || !tutorial) return;
  setActive(tapOnPetPanel, false);
  // The congratulations wait for the chicken's jump: shown at once, they would come up under
  // the very finger that tapped, and its release would press whatever button lay there.
  startCoroutine(ShowLater(kCongratulationsDelay, congratulationsPanel, {}));
  setActive(backBtn, true);
  storeTutorialDone();
  tutorial = false;
  if (PetUnlockSystem* pets = PetUnlockSystem::instance.get()) pets->setThingsAtStart();
}

void PetUIManager::ShowCoins(const glm::vec3& from, int amount) {
  const GameObject* shape = coinPopup.get();
  if (!shape) return;
  GameObject& copy = world().instantiate(*shape, shape->transform().parent());
  if (Text* t = copy.getComponentInChildren<Text>(true)) t->setText("+" + std::to_string(amount));
  copy.getComponent<PetCoinPopup>()->from = from;
  copy.setActive(true);
}

void PetUIManager::OnCongratulationsClosed() {
  SoundController::ButtonClick();
  setActive(congratulationsPanel, false);
}

void PetUIManager::OpenShop() {
  SoundController::ButtonClick();
  setActive(petPanel, true);
  setActive(tapOnPetPanel, false);  // it comes back with the meadow
  OnClick_PetShopBtn();
}

void PetUIManager::CloseShop() {
  setActive(petPanel, false);
  if (!tutorial) return;
  // The hints pick up where the player is: the chicken still to take, or to tap.
  stopCoroutine(hint_);
  setActive(secondArrow, false);
  setActive(secondDialogue, false);
  const bool take = chickenToTake();
  setActive(firstArrow, take);
  setActive(firstDialogue, take);
  setActive(tapOnPetPanel, !take);
}

bool PetUIManager::chickenToTake() {
  return Global::storedInt(keys::tutorial) == 1;
}

bool PetUIManager::shopOpen() const {
  return shown(petPanel);
}

bool PetUIManager::coversMeadow() const {
  return shown(petPanel) || shown(congratulationsPanel);
}

void PetUIManager::OnBackPressed() {
  if (shopOpen()) {
    SoundController::ButtonClick();
    CloseShop();
    return;
  }
  onExitButtonPress();
}

void PetUIManager::onExitButtonPress() {
  SoundController::PlayGameMusic();
  world().loadScene(std::string(scenes::menu));
}

std::string_view PetUIManager::hint() const {
  if (shown(congratulationsPanel)) return "done";
  if (shown(tapOnPetPanel)) return "tap";
  if (shown(secondArrow)) return "buy";
  if (shown(firstArrow)) return "shop";
  return "";
}

}  // namespace tw
