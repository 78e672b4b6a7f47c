/*
 * Pages through the story's slides and then presses the play button it was opened for. awake()
 * records each picture's graphics and their designed alpha, and start() shows the first slide
 * through the same step as the Next button. Fades and caption typing run as coroutines beside each
 * other. Both ways out meet in OnSkipPressed(), where ending_ makes sure the run is started once.
 */
#include "game/tutorial/AnimationVideo.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/audio/SoundController.h"
#include "game/menus/MainMenuUI.h"
#include "game/menus/PlayButtons.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"

namespace tw {

std::string typedPrefix(const std::u32string& full, size_t count) {
  // Clamping the count makes a too large one give the whole text. For "año" a count of 2 gives
  // "añ", which is three bytes.
  return Utf8::encode(std::u32string_view(full).substr(0, std::min(count, full.size())));
}

AnimationVideo* AnimationVideo::Open(World& world, std::string playButton) {
  AnimationVideo* story = ShowUI(world);
  // A story that is ending has already pressed its play button, so a new name would come too late.
  if (story && !story->ending_) story->play = std::move(playButton);
  return story;
}

bool AnimationVideo::isDue() {
  return Global::storedInt(keys::introShown) == 0;
}

const HandlerTable* AnimationVideo::handlers() const {
  static const HandlerTable table = HandlerTable::of<AnimationVideo>({
      {"OnButtonPressed", &AnimationVideo::OnButtonPressed},
  });
  return &table;
}

void AnimationVideo::awake() {
  instance = Ref<AnimationVideo>(this);
  std::vector<const Image*> faded;
  for (const Ref<Image>& i : images) faded.push_back(i.get());
  faded.push_back(next.get());
  faded.push_back(skip.get());
  for (const Image* img : faded) {
    if (!img) continue;
    std::vector<Faded> graphics;
    // The designed alpha has to be read before the slides are hidden below. Read afterwards it
    // would be 0, and no fade could bring the slide back.
    for (Graphic* g : img->gameObject().getComponentsInChildren<Graphic>(true))
      graphics.push_back({Ref<Graphic>(g), g->color.w});
    parts_.emplace_back(img, std::move(graphics));
    // Entries go into parts_ and opacity_ together, because the same index is used for both.
    opacity_.push_back(1);
  }
  // The slides wait unseen for their turn; the buttons are there from the start.
  for (const Ref<Image>& i : images) setOpacity(i.get(), 0);
}

void AnimationVideo::start() {
  OnNextPressed();
}

std::vector<AnimationVideo::Faded>& AnimationVideo::partsOf(const Image* img) {
  for (auto& [owner, graphics] : parts_)
    if (owner == img) return graphics;
  static std::vector<Faded> none;
  // Clearing the shared list keeps anything a caller added from reaching the next unknown picture.
  none.clear();
  return none;
}

float AnimationVideo::opacityOf(const Image* img) const {
  for (size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].first == img) return opacity_[i];
  return 0;
}

void AnimationVideo::setOpacity(const Image* img, float opacity) {
  for (size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].first == img) opacity_[i] = opacity;
  // Opacity scales the designed alpha instead of replacing it: a graphic designed at 0.5 stands at
  // 0.25 when its picture is half faded.
  for (const Faded& f : partsOf(img))
    if (Graphic* g = f.graphic.get()) g->color.w = f.alpha * opacity;
}

void AnimationVideo::OnButtonPressed(const std::string& button) {
  SoundController::ButtonClick();
  if (button == "IntroNext")
    OnNextPressed();
  else if (button == "IntroSkip")
    OnSkipPressed();
}

void AnimationVideo::OnNextPressed() {
  if (ending_) return;
  index += 1;
  // With three slides, index 2 is the last and the next press makes it 3, which ends the story.
  // Without slides, start() ends it at once.
  if (index >= static_cast<int>(images.size())) {
    OnSkipPressed();
    return;
  }
  const Ref<Image>& slide = images[static_cast<size_t>(index)];
  startCoroutine(Fade(slide, 0, 1));
  if (const Image* img = slide.get())
    if (Text* caption = img->gameObject().getComponentInChildren<Text>(true))
      startCoroutine(TypeCaption(Ref<Text>(caption), index));
}

void AnimationVideo::OnSkipPressed() {
  if (ending_) return;
  // Set before anything else, so a second press during the fade neither fades again nor starts
  // another run.
  ending_ = true;
  typing_ = false;
  // Slides not yet reached fade from 0 to 0 and so stay unseen.
  for (const Ref<Image>& i : images) startCoroutine(Fade(i, opacityOf(i.get()), 0));
  startCoroutine(Fade(skip, opacityOf(skip.get()), 0));
  startCoroutine(Fade(next, opacityOf(next.get()), 0));
  if (PrefStore* s = Global::store()) {
    s->setInt(keys::introShown, 1);
    s->save();
  }
  // The run the story was opened for starts under the fader, which covers the story's fade.
  MainMenuUI* menu = MainMenuUI::live();
  PlayButtons::Press(world(), play, menu ? &menu->gameObject() : nullptr);
  // The delay keeps the object, and with it the fades, alive for their full length.
  world().destroy(gameObject(), kFadeSeconds);
}

std::string AnimationVideo::caption() const {
  if (index < 0 || index >= static_cast<int>(images.size())) return {};
  const Image* img = images[static_cast<size_t>(index)].get();
  const Text* t = img ? img->gameObject().getComponentInChildren<Text>(true) : nullptr;
  return t ? t->text() : std::string();
}

Task AnimationVideo::TypeCaption(Ref<Text> text, int slide) {
  Text* t = text.get();
  if (!t) co_return;
  // The label is blanked next, so this copy is the only source of the caption while it is typed.
  const std::u32string full = Utf8::decode(t->text());
  t->setText("");
  typing_ = true;
  co_await wait(kTypingDelay);
  for (size_t n = 1; n <= full.size(); ++n) {
    // The label may be destroyed between frames, so it is looked up again after each wait.
    Text* live = text.get();
    if (!live) co_return;
    // The next slide takes the typing over; this caption is left whole beneath it.
    if (index != slide || ending_) {
      live->setText(typedPrefix(full, full.size()));
      // typing_ is left alone here, since it may already belong to the next slide's caption.
      co_return;
    }
    live->setText(typedPrefix(full, n));
    co_await nextFrame();
  }
  typing_ = false;
}

Task AnimationVideo::Fade(Ref<Image> img, float from, float to) {
  const Image* target = img.get();
  if (!target) co_return;
  for (float t = 0; t < kFadeSeconds; t += world().time().deltaTime) {
    // From 0 to 1, a quarter of the fade time gives an opacity of 0.25. The pointer serves
    // setOpacity() only as a key; the graphics are reached through their own references.
    setOpacity(target, from + (to - from) * (t / kFadeSeconds));
    co_await nextFrame();
  }
  // The loop stops short of the end value, so it is set exactly here.
  setOpacity(target, to);
}

}  // namespace tw
