#pragma once
// How to play, and which version this is; closed by its button or the back key. A button
// turns the page between how to sail and the controls card (keyboard and pad).
#include <string>
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Text;

class InfoUI : public ScreenUI<InfoUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Info";
  static constexpr std::string_view kName = "InfoUI";

  Ref<GameObject> body;          // template: how to sail
  Ref<GameObject> controlsCard;  // template: the keys and the pad
  Ref<Text> toggleLabel;         // template: the label of the button between the two
  Ref<Text> title;               // template: names the page on show

  void OnButtonPressed(const std::string& button);
  void OnBackPressed();
  // Tells the story again; its end starts the next Novice run.
  void OnStoryPressed();

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void onDestroy() override;
};

}  // namespace tw
