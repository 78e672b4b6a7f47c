#pragma once
// The cycle of seventeen levels (number, scene, title), the stepping rule shared by the main
// menu and the game-over screen, and the other scene names the game loads.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tw {

class PrefStore;

struct Level {
  int number;
  std::string_view scene;
  std::string_view title;
};

namespace scenes {
inline constexpr std::string_view menu = "Menu";
inline constexpr std::string_view mainGamePlay = "Main GamePlay";
inline constexpr std::string_view bonus = "Main GamePlaySeaTornado BIRD";
inline constexpr std::string_view petShop = "PetShop";
// Defaults the two callers of the level step fall back on outside the cycle.
inline constexpr std::string_view menuStepDefault = "Main GamePlayRiverCrocodile";
inline constexpr std::string_view gameOverStepDefault = "Main GamePlayRiverLightning";
}  // namespace scenes

class LevelCatalogue {
 public:
  static constexpr int kLevelCount = 17;
  static constexpr int kBonusLevel = 3;
  static constexpr std::string_view kUnknownTitle = "Let it begins!";
  // The endless run is no level of the cycle and sails under a title of its own.
  static constexpr std::string_view kEndlessTitle = "The Endless Voyage";

  static std::span<const Level> levels();
  static std::optional<std::string_view> sceneFor(int levelNo);
  static std::string_view titleFor(int levelNo);

  // Moves the stored "levelNo" one step on and returns the scene to load: the next level's,
  // or `defaultScene` when the stored number is outside the cycle (it then keeps counting).
  static std::string step(PrefStore& store, std::string_view defaultScene);
  // The number the step moves `levelNo` to: one on, 16 wrapping to 0, kept to an int.
  static int next(int levelNo);
};

}  // namespace tw
