#pragma once
// The intro story: picture slides of the flood, each fading in over the last with its caption
// typed in one character a frame. Next shows the next slide; Next past the last one, or Skip,
// ends the story and starts the run it was opened for. It opens over the menu, before a new
// player's first run and from the info screen, where no run, start panel or HUD waits on it.
#include <string>
#include <string_view>
#include <vector>

#include "game/menus/ScreenUI.h"

namespace tw {

class Graphic;
class Image;
class Text;

class AnimationVideo : public ScreenUI<AnimationVideo> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Anim";
  static constexpr std::string_view kName = "AnimationVideo";
  static constexpr float kFadeSeconds = 1;
  static constexpr float kTypingDelay = 1;

  std::vector<Ref<Image>> images;  // template: the slides in showing order, each with a caption
  Ref<Image> next;                 // template: the Next button
  Ref<Image> skip;                 // template: the Skip button
  float displayTime = 2;           // an automatic slide show's pace; the player pages here
  int index = -1;                  // the slide shown last
  // The menu's play button whose run the story leads into.
  std::string play = "NovicePlay";

  // Opens the story (or hands back the open one) leading into the run of `playButton`.
  static AnimationVideo* Open(World& world, std::string playButton);
  // Whether a press of a play button should first tell the story: a player who never saw it.
  static bool isDue();

  void OnNextPressed();
  void OnSkipPressed();
  void OnButtonPressed(const std::string& button);

  // For the dump and the tests: the caption of the slide shown last as it stands now, and
  // whether it is still being typed.
  std::string caption() const;
  bool typing() const { return typing_; }
  bool ending() const { return ending_; }

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;

 private:
  struct Faded {
    Ref<Graphic> graphic;
    float alpha;  // as designed: a fade scales it
  };
  std::vector<Faded>& partsOf(const Image* img);
  float opacityOf(const Image* img) const;
  void setOpacity(const Image* img, float opacity);
  Task TypeCaption(Ref<Text> text, int slide);
  Task Fade(Ref<Image> img, float from, float to);

  std::vector<std::pair<const Image*, std::vector<Faded>>> parts_;
  std::vector<float> opacity_;  // per entry of parts_
  bool typing_ = false;
  bool ending_ = false;
};

// The first `count` characters (code points, not bytes: a Spanish accent is one character) of
// `full`, as UTF-8.
std::string typedPrefix(const std::u32string& full, size_t count);

}  // namespace tw
