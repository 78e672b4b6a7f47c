/*
 * Holds the parts of the screen machinery that don't depend on the screen's class; the show
 * template in the header calls place, isLive and discard. Screens are also listed here by walking
 * the object trees from their roots, and back-key requests are passed to the session object when
 * there is one.
 */
#include "game/menus/ScreenUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/audio/SoundController.h"
#include "game/session/Global.h"

namespace tw::screens {

Transform* firstActiveCanvas(World& world) {
  Canvas* c = Canvas::firstHost(world);
  return c ? &c->transform() : nullptr;
}

GameObject* place(World& world, std::string_view templatePath, Placement placement) {
  // A null parent means the scene root, so a missing canvas and a request for AtRoot end the same
  // way.
  Transform* parent = placement == Placement::UnderCanvas ? firstActiveCanvas(world) : nullptr;
  return world.instantiate(templatePath, parent);
}

void restartMusic() {
  SoundController::StopSource("Music");
  SoundController::PlayGameMusic();
}

void discard(GameObject& copy, std::string_view templatePath) {
  log::error("template '{}' has no screen of the class that asked for it", templatePath);
  // Left alone, the copy would stay in the scene with no instance pointing to it, and each further
  // show would add another.
  copy.world().destroy(copy);
}

namespace {

void collect(const GameObject& o, std::vector<const ScreenBase*>& out) {
  // Returning here drops the whole subtree, so a screen below a hidden or dying object is not
  // listed.
  if (!o.activeInHierarchy() || o.isDestroying()) return;
  // An object's own screens go in before its children's, which gives the parent-first order.
  for (const ScreenBase* s : o.getComponents<ScreenBase>()) out.push_back(s);
  for (const Transform* c : o.transform().children()) collect(c->gameObject(), out);
}

}  // namespace

std::vector<const ScreenBase*> onShow(const World& world) {
  std::vector<const Canvas*> canvases;
  std::vector<const GameObject*> loose;
  for (const auto& o : world.objects()) {
    // Only roots start a walk; everything below is reached through collect, so no screen is listed
    // twice.
    if (o->transform().parent()) continue;
    if (const Canvas* c = o->getComponent<Canvas>())
      canvases.push_back(c);
    else
      loose.push_back(o.get());
  }
  // Stable, so canvases with equal sort orders keep their order in the world: A(5), B(0), C(5)
  // becomes B, A, C.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  std::vector<const ScreenBase*> out;
  for (const Canvas* c : canvases) collect(c->gameObject(), out);
  for (const GameObject* o : loose) collect(*o, out);
  return out;
}

bool isLive(const Component* screen) {
  // An object can still be reachable after its destroy was asked for, so a non-null pointer alone
  // does not make a screen live.
  return screen && !screen->gameObject().isDestroying();
}

void registerForBack(Component& screen) {
  if (Global* g = Global::instance.get()) g->RegisterForBack(screen.gameObject());
}

void removeFromBack(Component& screen) {
  if (Global* g = Global::instance.get()) g->RemoveFromBack(screen.gameObject());
}

}  // namespace tw::screens
