#pragma once
// The full-screen card the local ad network "plays": a sponsor's message in the game's own art
// with a countdown; once it has run out the player closes it and is paid. Skipping earlier
// closes it without pay.
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Text;

class SponsorCardUI : public ScreenUI<SponsorCardUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/SponsorCard";
  static constexpr std::string_view kName = "SponsorCardUI";

  Ref<Text> countdownText;  // template
  Ref<Text> closeLabel;     // template: "Skip" while counting, "Close" after

  void OnClosePressed();

  const HandlerTable* handlers() const override;
  void update() override;
};

}  // namespace tw
