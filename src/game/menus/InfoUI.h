#pragma once
// How to play, and which version this is; closed by its button or the back key.
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class InfoUI : public ScreenUI<InfoUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Info";
  static constexpr std::string_view kName = "InfoUI";

  void OnBackPressed();
  // Tells the story again; its end starts the next Novice run.
  void OnStoryPressed();

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void onDestroy() override;
};

}  // namespace tw
