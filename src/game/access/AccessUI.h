#pragma once
// The accessibility choices, from the settings: reduced motion, the colour-blind-safe palette,
// the text size and captions. Each press stores its choice at once and shows it on its button.
#include <string>
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Text;

class AccessUI : public ScreenUI<AccessUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Access";
  static constexpr std::string_view kName = "AccessUI";

  Ref<GameObject> reducedMotionTick;  // template
  Ref<GameObject> paletteTick;        // template
  Ref<GameObject> captionsTick;       // template
  Ref<Text> textSizeValue;            // template: the size now in force, in words

  void OnButtonPressed(const std::string& button);
  void OnBackPressed();

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void refresh();
};

}  // namespace tw
