/*
 * Steps a ring of river pieces ahead of the boat and picks what each new marker lays. update()
 * keeps the rapid and mountain clocks and CountTime() the river's; onTriggerExit() reads them and
 * lays the river's end, a rapid's rocks with the next piece, or the next piece dressed as forest
 * or mountains. Laying the end cancels the count and disables the component. Buttons hidden by a
 * rapid are hidden again in lateUpdate() until the rapid or the river ends.
 */
#include "game/track/PatchesGenerate.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/hud/HudUI.h"
#include "game/track/CurvedShaderScript.h"
#include "game/track/Rapid.h"

namespace tw {

Ref<PatchesGenerate> PatchesGenerate::instance;

namespace {

const bool registered = registerStaticReset([] { PatchesGenerate::instance.reset(); });

void showBg(Ref<GameObject> HudUI::*bg, bool shown) {
  if (HudUI* hud = HudUI::instance.get())
    if (GameObject* o = (hud->*bg).get()) o->setActive(shown);
}

void showChild(GameObject& piece, std::string_view name, bool shown) {
  if (Transform* c = piece.transform().find(name)) c->gameObject().setActive(shown);
}

}  // namespace

const HandlerTable* PatchesGenerate::handlers() const {
  // The name must match the string given to invokeRepeating() and cancelInvoke().
  static const HandlerTable table =
      HandlerTable::of<PatchesGenerate>({{"CountTime", &PatchesGenerate::CountTime}});
  return &table;
}

void PatchesGenerate::awake() {
  (void)registered;
  instance = Ref<PatchesGenerate>(this);
}

void PatchesGenerate::onDestroy() {
  // Clears the reference only if it is still this one, so destroying an old instance leaves its
  // successor registered.
  if (instance.get() == this) instance.reset();
}

void PatchesGenerate::start() {
  instance = Ref<PatchesGenerate>(this);
  if (!r) r = Ref<Rapid>(getComponent<Rapid>());
  if (water.empty() || exit.size() != water.size())
    log::error("PatchesGenerate on '{}' has {} river pieces and {} exits; it lays nothing",
               gameObject().name(), water.size(), exit.size());
  for (const Ref<GameObject>& w : water)
    if (GameObject* o = w.get()) o->setActive(true);
  // With a ring of three, the first marker moves piece 0 past the exit of piece 2.
  counter = 2;
  invokeRepeating("CountTime", 0, 1);
}

void PatchesGenerate::update() {
  const float dt = world().time().deltaTime;
  count -= dt;
  if (count < 0) {
    rapid = true;
    // The clock runs on through the rapid, so rapids start about 60 s apart: 20 s with, 40 s
    // without.
    count = kRapidEvery;
    log::info("True");
  }
  if (rapid) {
    timer += dt;
    if (timer > kRapidLasts) {
      rapid = false;
      timer = 0;
      // All three come back: the rapid took all three away.
      if (buttonsAway_) showButtons(true);
    }
  }
  mountainCounter += dt;
}

void PatchesGenerate::onTriggerExit(Collider& other) {
  if (!enabled()) return;
  // Runs before the tag check, so the banks change on the first trigger exit of any kind after 120
  // s.
  if (mountainCounter > kMountainSwitch) {
    mountainCounter = 0;
    isMountains = !isMountains;
  }
  if (time >= 0) riverEnd = true;
  if (!other.gameObject().compareTag("Generate")) return;
  if (lastMarker_.get() == &other.gameObject()) return;
  lastMarker_ = Ref<GameObject>(&other.gameObject());
  const int n = static_cast<int>(water.size());
  if (n == 0 || exit.size() != water.size()) return;
  counter = ((counter % n) + n) % n;
  const GameObject* here = exit[static_cast<size_t>(counter)].get();
  const GameObject* piece = water[static_cast<size_t>(counter)].get();
  if (!here || !piece) return;
  const float z = here->transform().position().z + kAhead;

  if (riverEnd) {
    // A rapid cut short by the river's end would otherwise leave the buttons away for good.
    if (buttonsAway_) showButtons(true);
    if (GameObject* e = end.get()) {
      e->setActive(true);
      e->transform().setPosition({kPieceX, 0, z});
    }
    if (CurvedShaderScript* s = shader.get()) s->Check();
    cancelInvoke("CountTime");
    setEnabled(false);
    return;
  }
  if (rapid) {
    if (Rapid* rocks = r.get())
      rocks->CreatePrefab(piece->transform().position().z, here->transform().position().z);
    showButtons(false);
    advance(z);
    // Returns before dress(), so a piece laid during a rapid keeps the look it last had.
    return;
  }
  advance(z);
  if (GameObject* next = water[static_cast<size_t>(counter)].get()) dress(*next);
}

void PatchesGenerate::showButtons(bool shown) {
  buttonsAway_ = !shown;
  showBg(&HudUI::spPowerBg, shown);
  showBg(&HudUI::weaponBg, shown);
  showBg(&HudUI::powerBg, shown);
}

void PatchesGenerate::lateUpdate() {
  if (buttonsAway_) showButtons(false);
}

// Needs a ring that is not empty, because of the modulo; onTriggerExit() checks that first.
void PatchesGenerate::advance(float z) {
  counter = (counter + 1) % static_cast<int>(water.size());
  if (GameObject* next = water[static_cast<size_t>(counter)].get())
    next->transform().setPosition({kPieceX, 0, z});
}

// `mountainCounter` went back to 0 at the last switch, so it is the age of the stretch: mountains
// at 30 s show rocks only, at 75 s the cave too.
void PatchesGenerate::dress(GameObject& piece) const {
  showChild(piece, "base", !isMountains);
  showChild(piece, "Alpha_tree", !isMountains);
  showChild(piece, "Rocks", isMountains);
  showChild(piece, "Cave", isMountains && mountainCounter >= kCavesAfter);
}

}  // namespace tw
