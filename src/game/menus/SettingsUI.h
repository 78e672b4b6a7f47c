#pragma once
// The settings: music and sound volume (live while dragged, stored when the screen closes),
// the language (every text on screen switches at once), whether runs open on the tutorial and
// whether every scene runs at 60 frames a second instead of its level's own rate.
#include <string>
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Slider;

class SettingsUI : public ScreenUI<SettingsUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Settings";
  static constexpr std::string_view kName = "SettingsUI";

  Ref<Slider> musicSlider;  // template
  Ref<Slider> soundSlider;  // template
  Ref<GameObject> tick;     // template: the Tutorial button's check mark, shown while `tut` is 0
  Ref<GameObject> frameRateTick;  // template: the FrameRate60 button's mark, shown while it is 1

  void OnMusicValueChange(Slider& slider);
  void OnSoundValueChange(Slider& slider);
  void OnButtonPressed(const std::string& button);
  void OnBackPressed();

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void onDestroy() override;
};

// The two language ticks; the choice is stored and taken into use at once.
class LanguageManager : public Behaviour<LanguageManager> {
 public:
  Ref<GameObject> englishTick;  // template
  Ref<GameObject> spanishTick;  // template

  static void OnEnglishButtonClick();
  static void OnSpanishButtonClick();

  void update() override;
};

}  // namespace tw
