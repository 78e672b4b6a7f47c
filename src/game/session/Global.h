#pragma once
// The session object: lives for the whole launch, owns the coin balance, the mode, the volumes
// and the upgrade tables, and turns the back key into an action.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tw {

class HudUI;
class PrefStore;

class Global : public Behaviour<Global> {
 public:
  enum class GameModes { Novice = 0, Expert = 1 };

  // Static session state; one value for the whole launch.
  static Ref<Global> instance;
  static float soundValue;
  static float musicValue;
  static int coins;
  static GameModes gameMode;
  static std::array<std::array<int, 5>, 3> weapondamages;
  static std::array<float, 5> strengthLevels;
  static std::array<int, 5> healthPowers;
  static std::array<int, 5> magnetPowers;
  static std::array<int, 5> multiplierPowers;
  static std::array<int, 5> shieldPowers;
  static std::string leaderboardID;

  // Template fields.
  Ref<GameObject> pausePanel;
  std::vector<Ref<GameObject>> backObjects;

  // Writes the balance under "coins" and flushes the store: the only way coins reach it.
  static void Save();
  // The store of the live session, or null before Global exists.
  static PrefStore* store();
  // A stored integer, or the catalogue's default for it when there is no store (a scene built
  // on its own) or no value.
  static int storedInt(std::string_view key);

  // The games service (game/services/GlobalServices.cpp): sign-in at creation, the
  // leaderboard buttons and the score report at game over.
  void Init();
  static void ShowLeaderBoard();
  static void ReportScore();

  // Upgrade levels, read from the store on every use (0 while absent).
  static int magnetLevel();
  static int shieldLevel();
  static int medicalKitLevel();
  static int multiplierLevel();
  static int ammoLevel();
  static int boatLevel();
  static int currentWeapon();

  // A table entry for a stored level. Levels are kept within 0..4 by the store screen; a
  // hand-edited or damaged value is clamped to the nearest entry rather than read past the end.
  template <class Table>
  static auto entry(const Table& table, int level) {
    return table[static_cast<size_t>(clampLevel(level, static_cast<int>(table.size())))];
  }
  static int clampLevel(int level, int count);

  void RegisterForBack(GameObject& screen);
  void RemoveFromBack(GameObject& screen);

  void awake() override;
  void update() override;

 private:
  static float storedVolume(const PrefStore& store, std::string_view key);
  void onBackKey();
  void onFocusLost();
  void pauseRun(HudUI& hud);
};

}  // namespace tw
