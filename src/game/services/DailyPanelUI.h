#pragma once
// The menu's daily-reward panel: the reward button with its countdown, and the invitation to
// the month's tournament.
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class DailyPanelUI : public ScreenUI<DailyPanelUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/DailyPanel";
  static constexpr std::string_view kName = "DailyPanelUI";

  void OnBackPressed();

  const HandlerTable* handlers() const override;
  void start() override;
  void onDestroy() override;
};

}  // namespace tw
