#include "game/tutorial/TutorialAgain.h"

#include "engine/core/World.h"
#include "game/hazards/Bridges.h"
#include "game/hazards/Crocodiles.h"
#include "game/hud/HudUI.h"

namespace tw {

namespace {

template <class T>
Ref<T> ownerTagged(World& world, std::string_view tag) {
  GameObject* o = world.findWithTag(tag);
  return Ref<T>(o ? o->getComponent<T>() : nullptr);
}

}  // namespace

void TutorialAgain::Ask(World& world, GameObject& owner, bool wanted) {
  TutorialAgain* screen = ShowUI(world);
  if (!screen) return;
  // Latched here rather than read from the owner later: the owner clears its own flag after
  // two seconds, exactly when the pointer may first show, and which of the two runs first in
  // that frame must not decide whether the player sees the hint.
  if (wanted) screen->wanted_ = true;
  screen->askers_.emplace_back(&owner);
}

void TutorialAgain::awake() {
  instance = Ref<TutorialAgain>(this);
  boat = Ref<GameObject>(world().findWithTag("Ship"));
  br = ownerTagged<BridgePos>(world(), "BrokenBridge");
  tb = ownerTagged<TreeBridgePos>(world(), "TreeBridge");
  ca = ownerTagged<CrocAnimation2>(world(), "Crocodile");
  if (ownerWants()) wanted_ = true;
  lastWeaponCount_ = HudUI::weaponCount;
  showPointer(false);
}

bool TutorialAgain::ownerWants() const {
  return (br && br->hint.show) || (tb && tb->hint.show) || (ca && ca->hint.show);
}

bool TutorialAgain::pointing() const {
  const GameObject* a = attackArrow.get();
  return a && a->activeSelf();
}

void TutorialAgain::showPointer(bool shown) {
  if (GameObject* a = attackArrow.get()) a->setActive(shown);
  if (GameObject* t = arrowText.get()) t->setActive(shown);
}

bool TutorialAgain::anyOwnerAhead(float boatZ) const {
  for (const Ref<GameObject>& o : askers_)
    if (const GameObject* g = o.get(); g && g->activeInHierarchy() && !g->isDestroying())
      if (g->transform().position().z > boatZ - kPassed) return true;
  return false;
}

void TutorialAgain::update() {
  counter += world().time().deltaTime;
  if (ownerWants()) wanted_ = true;
  const GameObject* b = boat.get();
  const float boatZ = b ? b->transform().position().z : 0;
  if (counter > kQuiet && wanted_ && !fired_) {
    if (b) z = (b->transform().localToWorld() * glm::vec4(0, 0, kAhead, 1)).z;
    if (!pointing()) {
      showPointer(true);
      lastWeaponCount_ = HudUI::weaponCount;
    }
  }
  // A shot is the one thing that spends a weapon; a pickup in between only adds.
  if (pointing() && HudUI::weaponCount < lastWeaponCount_) {
    fired_ = true;
    showPointer(false);
  }
  lastWeaponCount_ = HudUI::weaponCount;
  if (counter > kQuiet && !anyOwnerAhead(boatZ)) world().destroy(gameObject());
}

}  // namespace tw
