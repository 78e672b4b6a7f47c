#include "game/pets/PetUnlockSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"

namespace tw {
namespace {

const bool registered = registerStaticReset([] { PetUnlockSystem::instance.reset(); });

size_t at(int pet) {
  return static_cast<size_t>(pet);
}

}  // namespace

int PetUnlockSystem::indexOf(std::string_view name) {
  for (int i = 0; i < kPets; ++i)
    if (kNames[at(i)] == name) return i;
  return -1;
}

bool PetUnlockSystem::owned(int pet) {
  if (pet < 0 || pet >= kPets) return false;
  const int status = Global::storedInt(keys::petStatus(kNames[at(pet)]));
  // A status that is neither 0 nor 1 was never written by a purchase; the pet is not sold
  // again over it, so it counts as the player's rather than being neither shown nor for sale.
  if (status != 0 && status != 1)
    log::warn("stored {} is {}; the pet counts as owned", keys::petStatus(kNames[at(pet)]), status);
  return status != 0;
}

void PetUnlockSystem::awake() {
  (void)registered;
  instance = Ref<PetUnlockSystem>(this);
}

void PetUnlockSystem::start() {
  setThingsAtStart();
  PriceSetup();
}

Button* PetUnlockSystem::unlockButton(int pet) const {
  const Text* t = unlockTexts[at(pet)].get();
  Transform* parent = t ? t->transform().parent() : nullptr;
  return parent ? parent->gameObject().getComponent<Button>() : nullptr;
}

void PetUnlockSystem::setThingsAtStart() {
  const bool firstVisit = Global::storedInt(keys::tutorial) == 1;
  for (int i = 0; i < kPets; ++i) {
    if (i != kChicken)
      if (Button* b = unlockButton(i)) b->interactable = !firstVisit;
    if (owned(i)) showOwned(i);
  }
}

void PetUnlockSystem::PriceSetup() {
  for (int i = 0; i < kPets; ++i) {
    GameObject* o = priceObjects[at(i)].get();
    Text* t = o ? o->getComponentInChildren<Text>(true) : nullptr;
    if (!t) continue;
    if (i == kChicken)
      t->setKey("pets.free");
    else
      t->setText(std::to_string(prices[at(i)]));
  }
}

void PetUnlockSystem::Unlock(int pet) {
  if (pet < 0 || pet >= kPets) return;
  PrefStore* s = Global::store();
  if (!s || owned(pet)) return;
  const int price = prices[at(pet)];
  if (Global::coins < price) return;
  // The pet and its price reach the file in one save: a kill between two saves could neither
  // take the coins without the pet nor give the pet unpaid.
  s->setInt(keys::petStatus(kNames[at(pet)]), 1);
  Global::coins -= price;
  Global::Save();
  showOwned(pet);
}

void PetUnlockSystem::showOwned(int pet) {
  if (Text* t = unlockTexts[at(pet)].get()) t->setKey("pets.purchased");
  if (GameObject* animal = pets[at(pet)].get()) animal->setActive(true);
  GameObject* price = priceObjects[at(pet)].get();
  if (!price) return;
  price->setActive(false);
  // The caption is the price's sibling after it; alone on the button now, it moves to its
  // middle.
  if (Transform* parent = price->transform().parent())
    if (Transform* caption = parent->child(1))
      if (RectTransform* r = caption->gameObject().getComponent<RectTransform>()) {
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->pivot = {0.5f, 0.5f};
        r->anchoredPosition = {0, 0};
        r->sizeDelta = {0, 0};
        if (Text* text = caption->gameObject().getComponent<Text>())
          text->alignment = TextAnchor::MiddleCenter;
      }
}

}  // namespace tw
