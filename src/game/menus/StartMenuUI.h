#pragma once
// The menu a launch opens on: the coin balance and the four ways into a run. Opening it puts
// the revive price back to 100.
#include <string>
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Text;

class StartMenuUI : public ScreenUI<StartMenuUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/StartMenu";
  static constexpr std::string_view kName = "StartMenuUI";

  Ref<Text> txtTotalCoins;  // template
  Ref<Text> nextLevelText;  // template: the title the Novice button sails into

  void OnButtonPressed(const std::string& button);

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace tw
