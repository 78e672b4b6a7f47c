#pragma once
// Covers every scene change started from a menu: fades a cover in, fills a loading bar, runs
// the change part-way through the bar, then uncovers the new scene and removes itself. The
// fader is its own top-most canvas kept across scene loads, so it is drawn over every screen
// and catches every touch while it is visible.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/menus/ScreenUI.h"

namespace tw {

class Slider;

class Fader : public ScreenUI<Fader> {
 public:
  using Action = std::function<void()>;
  static constexpr std::string_view kTemplate = "Prefabs/Fader";
  static constexpr std::string_view kName = "Fader";

  Ref<Slider> slider;  // template: the loading bar

  // The live fader, created if there is none.
  static Fader* GetFader(World& world);
  // Cover (1 s), fill the bar, run `action` part-way, fill the rest, uncover (1 s), go away.
  static void FadeIn(World& world, Action action);
  // FadeIn whose action runs `alsoDo` (if any), loads `scene` and removes `closing` (if any):
  // the way every menu, pause and game-over button leaves for another scene.
  static void FadeToScene(World& world, std::string scene, GameObject* closing, Action alsoDo = {});
  // Uncover (1 s), run `action`, and go away.
  static void FadeOut(World& world, Action action);
  // The sequence behind both; all times are game time.
  Task Fade(float duration, float from, float to, Action action);

  void lateUpdate() override;

 private:
  Action thenRemove(Action action);
  Task fillBarTo(float level);
  void setBar(float value);
  float bar() const;

  float bar_ = 0;
};

}  // namespace tw
