#pragma once
// The fire hint that broken bridges, fallen trees and crocodiles open as they appear: two
// seconds after it opens it points at the fire button, if one of them wanted the hint, and it
// goes as soon as the player fires. The screen closes once none of the obstacles that opened
// it is still ahead of the boat.
#include <string_view>
#include <vector>

#include "game/menus/ScreenUI.h"

namespace tw {

class BridgePos;
class TreeBridgePos;
class CrocAnimation2;

class TutorialAgain : public ScreenUI<TutorialAgain> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/TutorialAfterOneTime";
  static constexpr std::string_view kName = "TutorialAgain";
  static constexpr float kQuiet = 2;    // seconds after opening without a pointer
  static constexpr float kAhead = 80;   // `z` is read this far ahead of the boat
  static constexpr float kPassed = 10;  // an obstacle this far behind the boat is passed

  Ref<GameObject> attackArrow;  // template: the pointer at the fire button
  Ref<GameObject> arrowText;    // template
  float z = 0;
  Ref<GameObject> boat;
  float counter = 0;
  Ref<BridgePos> br;
  Ref<TreeBridgePos> tb;
  Ref<CrocAnimation2> ca;

  // Opens the hint (if it is not open) for `owner`, which wants the pointer when `wanted`.
  static void Ask(World& world, GameObject& owner, bool wanted);

  bool pointing() const;
  bool fired() const { return fired_; }

  void awake() override;
  void update() override;

 private:
  bool ownerWants() const;
  bool anyOwnerAhead(float boatZ) const;
  void showPointer(bool shown);

  bool wanted_ = false;  // an owner asked for the pointer since the screen opened
  bool fired_ = false;
  int lastWeaponCount_ = 0;
  std::vector<Ref<GameObject>> askers_;
};

}  // namespace tw
