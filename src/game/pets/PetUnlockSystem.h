#pragma once
// The ten pets of the arena, their prices and who owns which. A pet is owned when its stored
// "<pet>_status" is not 0 (a purchase writes 1); an owned pet is shown on the meadow and its card
// reads "PURCHASED". The chicken is free, and on a first visit the only one that can be taken, so
// the hints that hide the way out always have a way forward.
#include <array>
#include <string_view>

#include "engine/core/Component.h"

namespace tw {

class Button;
class Text;

class PetUnlockSystem : public Behaviour<PetUnlockSystem> {
 public:
  static constexpr int kPets = 10;
  static constexpr int kChicken = 1;
  // In the order of every table here: the names of the status keys.
  static constexpr std::array<std::string_view, kPets> kNames = {
      "cat", "chicken", "dog", "cow", "duck", "goat", "pig", "pony", "puppy", "sheep"};

  static inline Ref<PetUnlockSystem> instance;

  std::array<Ref<GameObject>, kPets> pets;          // the animals on the meadow
  std::array<int, kPets> prices{};                  // template
  std::array<Ref<Text>, kPets> unlockTexts;         // the caption of each pet's buy button
  std::array<Ref<GameObject>, kPets> priceObjects;  // each price label, beside the caption

  // The index of a pet by its status name, or -1.
  static int indexOf(std::string_view name);
  static bool owned(int pet);

  void setThingsAtStart();
  void PriceSetup();
  // Buys the pet when it is not owned yet and the balance covers its price: the status and
  // the balance reach the file in one save.
  void Unlock(int pet);
  void Onclick_UNLOCK_CAT() { Unlock(0); }
  void Onclick_UNLOCK_CHICKEN() { Unlock(1); }
  void Onclick_UNLOCK_DOG() { Unlock(2); }
  void Onclick_UNLOCK_COW() { Unlock(3); }
  void Onclick_UNLOCK_DUCK() { Unlock(4); }
  void Onclick_UNLOCK_GOAT() { Unlock(5); }
  void Onclick_UNLOCK_PIG() { Unlock(6); }
  void Onclick_UNLOCK_PONY() { Unlock(7); }
  void Onclick_UNLOCK_PUPPY() { Unlock(8); }
  void Onclick_UNLOCK_SHEEP() { Unlock(9); }
  // The pet's buy button: the parent of its caption.
  Button* unlockButton(int pet) const;

  void awake() override;
  void start() override;

 private:
  void showOwned(int pet);
};

}  // namespace tw
