#include "game/menus/Fader.h"

#include "game/access/AccessSettings.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace tw {

namespace {

constexpr float kCoverSeconds = 1;
// The bar stops for the scene change somewhere in this band, so no two loads look alike.
constexpr float kStartPartMin = 0.2f;
constexpr float kStartPartMax = 0.7f;
constexpr float kStepMin = 0.02f;
constexpr float kStepMax = 0.15f;
constexpr float kStepWaitMin = 0.02f;
constexpr float kStepWaitMax = 0.1f;

}  // namespace

Fader* Fader::GetFader(World& world) {
  Fader* f = screens::show<Fader>(world, instance, kTemplate, screens::Placement::AtRoot);
  if (f) world.dontDestroyOnLoad(f->gameObject());
  return f;
}

void Fader::FadeIn(World& world, Action action) {
  if (Fader* f = GetFader(world)) {
    f->startCoroutine(f->Fade(AccessSettings::fadeSeconds(kCoverSeconds), 0, 1, std::move(action)));
  } else if (action) {
    // Without a fader the change still happens, only uncovered.
    action();
  }
}

void Fader::FadeToScene(World& world, std::string scene, GameObject* closing, Action alsoDo) {
  // A screen is only closed for a scene that will replace it; otherwise the player would be
  // left with nothing to press.
  const Ref<GameObject> closed(world.hasScene(scene) ? closing : nullptr);
  FadeIn(world, [&world, closed, scene = std::move(scene), alsoDo = std::move(alsoDo)] {
    if (alsoDo) alsoDo();
    world.loadScene(scene);
    if (GameObject* o = closed.get()) world.destroy(*o);
  });
}

void Fader::FadeOut(World& world, Action action) {
  if (Fader* f = GetFader(world)) {
    f->startCoroutine(f->Fade(AccessSettings::fadeSeconds(kCoverSeconds), 1, 0,
                              f->thenRemove(std::move(action))));
  } else if (action) {
    action();
  }
}

Fader::Action Fader::thenRemove(Action action) {
  return [action = std::move(action), self = Ref<GameObject>(&gameObject())] {
    if (action) action();
    if (GameObject* o = self.get()) o->world().destroy(*o);
  };
}

float Fader::bar() const {
  const Slider* s = slider.get();
  return s ? s->value() : bar_;
}

void Fader::setBar(float value) {
  bar_ = std::min(value, 1.0f);
  if (Slider* s = slider.get()) s->setValue(bar_);
}

Task Fader::fillBarTo(float level) {
  Random& r = world().random();
  while (bar() < level) {
    setBar(bar() + r.range(kStepMin, kStepMax));
    co_await wait(r.range(kStepWaitMin, kStepWaitMax));
  }
}

Task Fader::Fade(float duration, float from, float to, Action action) {
  const bool isLoading = from < 0.1f;
  if (isLoading) setBar(0);
  const double starttime = world().time().time;
  // Every graphic, not only the images: the loading label fades with the cover.
  std::vector<Ref<Graphic>> imgs;
  for (Graphic* g : gameObject().getComponentsInChildren<Graphic>(true)) imgs.emplace_back(g);
  bool running = true;
  while (running) {
    const double elapsed = world().time().time - starttime;
    const float t =
        duration > 0 ? std::clamp(static_cast<float>(elapsed / duration), 0.0f, 1.0f) : 1.0f;
    const float alpha = from + (to - from) * t;
    for (const Ref<Graphic>& img : imgs)
      if (Graphic* g = img.get()) g->color.w = alpha;
    if (elapsed >= duration) running = false;
    co_await nextFrame();
  }
  if (!isLoading) {
    if (action) action();
    co_return;
  }
  co_await fillBarTo(world().random().range(kStartPartMin, kStartPartMax));
  if (action) action();
  co_await fillBarTo(1);
  co_await Fade(AccessSettings::fadeSeconds(kCoverSeconds), 1, 0, thenRemove({}));
}

void Fader::lateUpdate() {
  // Last among its siblings: drawn over everything else and first to catch a touch.
  Transform& t = transform();
  const int last = t.parent() ? static_cast<int>(t.parent()->childCount()) - 1 : -1;
  if (last >= 0 && t.siblingIndex() != last) t.setSiblingIndex(last);
}

}  // namespace tw
