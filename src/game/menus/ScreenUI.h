#pragma once
// The one way every screen is shown, found again, closed and reached by the back key.
// A screen class derives from ScreenUI<Self>, declares
// `static constexpr std::string_view kTemplate = "Prefabs/..."` and `kName`, and gets its own
// static `instance` (reset with every session) and `ShowUI(world)`:
// the live screen of the class, or a fresh copy of its template placed under the first active
// canvas. A screen on its way out (destroy asked this frame) already counts as gone, so a
// show in the same frame makes the next one rather than handing back a dying screen.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticRegistry.h"

namespace tw {

// Lets the headless dump and the tests list the screens on show without knowing every class.
class ScreenBase : public Component {
 public:
  virtual std::string_view screenName() const = 0;
};

namespace screens {

// The canvas screens are placed under (see Canvas::firstHost); null if there is none.
Transform* firstActiveCanvas(World& world);
enum class Placement { UnderCanvas, AtRoot };
// A copy of the template under the first active canvas (at the scene root when there is none,
// or when asked), keeping its local layout. Null, with a log line, for an unknown template.
GameObject* place(World& world, std::string_view templatePath, Placement placement);
// Back-key registration with the session object; both are safe without a session.
void registerForBack(Component& screen);
void removeFromBack(Component& screen);
bool isLive(const Component* screen);
// The screens on show, in drawing order: canvas by canvas (lowest sort order first), each
// tree parent before children; screens outside any canvas come last.
std::vector<const ScreenBase*> onShow(const World& world);
// The background music from its start: what a run that begins afresh plays.
void restartMusic();
// A template without the screen class it was asked for: logged and removed again.
void discard(GameObject& copy, std::string_view templatePath);

template <class T>
T* show(World& world, Ref<T>& instance, std::string_view templatePath,
        Placement placement = Placement::UnderCanvas) {
  if (T* live = instance.get(); isLive(live)) return live;
  GameObject* copy = place(world, templatePath, placement);
  if (!copy) return nullptr;
  T* screen = copy->getComponentInChildren<T>(true);
  if (!screen) {
    discard(*copy, templatePath);
    return nullptr;
  }
  instance = Ref<T>(screen);
  return screen;
}

}  // namespace screens

template <class Self>
class ScreenUI : public Behaviour<Self, ScreenBase> {
 public:
  // The live screen of the class; absent once it is destroyed, by whatever path.
  static inline Ref<Self> instance;

  ScreenUI() { (void)instanceReset_; }
  ScreenUI(const ScreenUI& other) : Behaviour<Self, ScreenBase>(other) { (void)instanceReset_; }

  static Self* ShowUI(World& world) {
    return screens::show<Self>(world, Self::instance, Self::kTemplate);
  }
  // The live screen of the class, or null.
  static Self* live() {
    Self* s = Self::instance.get();
    return screens::isLive(s) ? s : nullptr;
  }
  std::string_view screenName() const override { return Self::kName; }

 private:
  static inline const bool instanceReset_ = registerStaticReset([] { Self::instance.reset(); });
};

}  // namespace tw
