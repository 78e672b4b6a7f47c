#pragma once
// The pause screen over a run: the game stands still (time scale 0) until Continue, the back
// key or Home. The run scene carries one panel that is shown and hidden; a copy made by
// ShowUI is destroyed instead when it closes.
#include <string>
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class PauseUI : public ScreenUI<PauseUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Pause";
  static constexpr std::string_view kName = "PauseUI";
  static constexpr std::string_view kCopyName = "Pause(Clone)";

  // The time scale in force when the pause began; 1 once the run has been resumed or left.
  static float resumeTimeScale;

  static PauseUI* ShowUI(World& world);
  // Stops the run's clock and shows `panel`, or a pause screen of its own when there is none.
  // Resuming gives back the pace the pause found: the start panel's crawl stays a crawl.
  static void PauseRun(World& world, GameObject* panel);

  void OnButtonPressed(const std::string& button);
  // Resume.
  void OnBackPressed();

  const HandlerTable* handlers() const override;
  void awake() override;
  void onEnable() override;

 private:
  void goHome();
  void close();
};

}  // namespace tw
