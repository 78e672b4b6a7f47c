#pragma once
// Designer's sheet for the pet arena: what each pet costs, what a tap on it pays and how long
// its bar takes to refill, with its size and pace on the meadow.
//
// Money: a new player has 2500 coins and a run brings in a few hundred. The chicken is free so
// every player has a pet from the first visit. The bigger the animal, the dearer it is and the
// more a tap pays, over a longer wait, so every pet pays for itself within a day or two of
// visits: a small income beside the runs, never a replacement for them.
//
// | pet     | price | coins a tap | refill | pays back after |
// |---------|-------|-------------|--------|-----------------|
// | cat     |   600 |          12 |  3 min |  50 taps        |
// | chicken |  FREE |          10 |  2 min |  -              |
// | dog     |  1000 |          20 |  4 min |  50 taps        |
// | cow     |  3000 |          60 | 10 min |  50 taps        |
// | duck    |   500 |          10 |  2 min |  50 taps        |
// | goat    |  1500 |          30 |  6 min |  50 taps        |
// | pig     |  1200 |          25 |  5 min |  48 taps        |
// | pony    |  2500 |          50 |  8 min |  50 taps        |
// | puppy   |   800 |          16 |  3 min |  50 taps        |
// | sheep   |  2000 |          40 |  7 min |  50 taps        |
#include <array>
#include <string_view>

namespace tw::content::pets {

struct PetSheet {
  std::string_view status;  // the name in "<status>_status" and in the texts
  std::string_view object;  // the animal's object name, which also keys its "_lastClicked"
  std::string_view model;
  int price;
  int coinsToGive;
  float fillTime;   // seconds
  float scale;      // of the model, so small animals still read from the arena's camera
  float walkSpeed;  // units a second; runs go twice as fast
};

inline constexpr int kPetCount = 10;

// In the order of the stored keys and the shop's cards.
inline constexpr std::array<PetSheet, kPetCount> kPets = {{
    {"cat", "cat", "Pet_cat", 600, 12, 180, 4.0f, 1.3f},
    {"chicken", "chiken", "Pet_chicken", 0, 10, 120, 5.0f, 1.1f},
    {"dog", "dog", "Pet_dog", 1000, 20, 240, 2.8f, 1.5f},
    {"cow", "cow", "Pet_cow", 3000, 60, 600, 2.0f, 1.0f},
    {"duck", "duck", "Pet_duck", 500, 10, 120, 5.0f, 1.0f},
    {"goat", "goat", "Pet_goat", 1500, 30, 360, 2.6f, 1.3f},
    {"pig", "pig", "Pet_pig", 1200, 25, 300, 2.6f, 1.1f},
    {"pony", "pony", "Pet_pony", 2500, 50, 480, 2.0f, 1.6f},
    {"puppy", "puppy", "Pet_puppy", 800, 16, 180, 4.0f, 1.4f},
    {"sheep", "sheep", "Pet_sheep", 2000, 40, 420, 2.6f, 1.1f},
}};

// The largest single payment of a tap: what the robustness checks allow the arena to credit.
constexpr int maxCoinsToGive() {
  int most = 0;
  for (const PetSheet& p : kPets) most = p.coinsToGive > most ? p.coinsToGive : most;
  return most;
}

}  // namespace tw::content::pets
