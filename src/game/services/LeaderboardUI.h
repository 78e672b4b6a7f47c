#pragma once
// The games service's leaderboard as this device knows it: the best Novice and Expert scores
// reported from here.
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Text;

class LeaderboardUI : public ScreenUI<LeaderboardUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Leaderboard";
  static constexpr std::string_view kName = "LeaderboardUI";

  Ref<Text> noviceText;  // template
  Ref<Text> expertText;  // template

  void OnBackPressed();

  const HandlerTable* handlers() const override;
  void start() override;
  void update() override;
  void onDestroy() override;
};

}  // namespace tw
