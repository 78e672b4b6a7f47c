#pragma once
// What the menu's play buttons do: choose the mode, write the stored keys the run and the
// game-over screen read, and load the run under the fader.
//   "NovicePlay"      Novice, next level of the cycle
//   "NovicePlay (1)"  Novice, the open run ("Main GamePlay"); Retry replays it
//   "ExpertPlay"      Expert, the open run
//   "Bonus"           Novice, the bonus run, titled as level 3
#include <string_view>

namespace tw {

class GameObject;
class World;

class PlayButtons {
 public:
  // Starts the run of the button of that name and removes `menu` with the scene change.
  // False for a name that is no play button.
  static bool Press(World& world, std::string_view button, GameObject* menu);
  static bool isPlayButton(std::string_view button);
};

}  // namespace tw
