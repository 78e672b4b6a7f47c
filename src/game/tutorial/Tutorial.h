#pragma once
// The guided start of a run: every few seconds the next hint (swipe left, swipe right, jump,
// fire, dolphin, tap to collect, welcome) and the obstacles or coins that make the player use
// it; then the track and the random hazards start. The steps count game time from the
// screen's creation, so a pause or the start panel's crawl holds them back as it holds the run.
#include <string>
#include <string_view>
#include <vector>

#include "game/menus/ScreenUI.h"

namespace tw {

class Tutorial : public ScreenUI<Tutorial> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Tutorial";
  static constexpr std::string_view kName = "Tutorial";
  static constexpr float kAhead = 80;    // where a step places, ahead of the boat
  static constexpr float kUpSpeed = 55;  // the jump pointer's climb, units per second
  static constexpr int kLastStep = 9;

  // The next step. The main menu resets it as it opens and when the tutorial switch is used;
  // a new tutorial screen starts from step 0 as well.
  static int tutValues;

  bool tut = true;  // the guided part is still running
  // Template: the templates a step draws its obstacles from, and the coin group it places.
  std::vector<std::string> tutGame;
  std::string coins;
  float height = 0.7f;  // template: the height the placed copies stand at
  float counter = 2;
  float z = 0;
  int time = 2;
  Ref<GameObject> RightArrow, LeftArrow, UpArrow, DownArrow, attackArrow, dolphArrow, tapCollect;
  Ref<GameObject> rightText, leftText, upText, downText, arrowText, dolphText, tapText, welcomeText;
  // Template: the dolphin hint for a player with no dolphin left, whose button is not on show.
  Ref<GameObject> dolphStoreText;
  Ref<GameObject> boat;
  bool up = false;
  // Template: how far the jump pointer climbs before it starts its swipe again.
  float upTravel = 110;
  int currentScene = 0;
  Ref<GameObject> hints;  // template: every hint, hidden while the run is paused or crawling
  // Template: the length of one piece of the start water, which the track takes over from.
  float waterPiece = 240;

  // A tutorial's guided part is running: the hazards on their own timers hold back.
  static bool guiding();

  // Runs the step `tutValues` now, as the timer would.
  void runStep();

  const HandlerTable* handlers() const override;
  void awake() override;
  void update() override;
  void lateUpdate() override;

 private:
  void place(const std::string& templatePath, float x, float atZ);
  void placeRandom(float x, float atZ);
  void startTrack();
  void handOverWater(float boatZ);

  bool handedOver_ = false;
  float upStart_ = 0;  // the jump pointer's resting height
  std::string sceneName_;
};

}  // namespace tw
