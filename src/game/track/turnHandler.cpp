/*
 * A ship entering one of the trigger volumes drives a bend: an arrow volume only lights a HUD
 * arrow, while the other kind calls makeTurn. That shifts the bend by a fixed offset, hides the
 * rock and compares the ship's x with the outer lane to choose between the wreck and reset
 * coroutines. Camera, HUD and health are reached through shared static fields.
 */
#include "game/track/turnHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/camera/SmoothFollow.h"
#include "game/damage/HealthBar.h"
#include "game/hud/HudUI.h"

namespace tw {

void turnHandler::start() {
  if (!player.get())
    if (GameObject* s = world().findWithTag("Ship")) player = Ref<GameObject>(s);
}

void turnHandler::makeTurn(int number) {
  transform().setPosition(transform().position() + glm::vec3(changeInX, 0, changeInZ));
  if (GameObject* r = rock.get()) r->setActive(false);
  const GameObject* boat = player.get();
  // Without a ship x is 0, which lies past neither outer lane, so the turn ends in reset.
  const float x = boat ? boat->transform().position().x : 0;
  if (number == kRight) {
    SmoothFollow::isRight = true;
    if (x > kOuterLane) {
      HealthBar::health = 0;
      startCoroutine(wreck(kRight));
    } else {
      startCoroutine(reset());
    }
  } else if (number == kLeft) {
    SmoothFollow::isLeft = true;
    if (x < -kOuterLane) {
      HealthBar::health = 0;
      startCoroutine(wreck(kLeft));
    } else {
      startCoroutine(reset());
    }
  }
}

// The camera swings back the other way over the wreck; the bend stays as it is.
Task turnHandler::wreck(int side) {
  co_await wait(kWreckDelay);
  if (side == kLeft) SmoothFollow::isRight = true;
  if (side == kRight) SmoothFollow::isLeft = true;
  HudUI::left = false;
  HudUI::right = false;
}

Task turnHandler::reset() {
  co_await wait(kResetDelay);
  // Takes away exactly what makeTurn added, so changeInX and changeInZ must keep their values
  // during the wait.
  transform().setPosition(transform().position() - glm::vec3(changeInX, 0, changeInZ));
  SmoothFollow::isRight = false;
  SmoothFollow::isLeft = false;
  if (GameObject* r = rock.get()) r->setActive(true);
}

void TurnTrigger::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Ship")) return;
  if (arrowOnly) {
    (side == turnHandler::kLeft ? HudUI::left : HudUI::right) = true;
    return;
  }
  if (turnHandler* h = handler.get()) h->makeTurn(side);
}

}  // namespace tw
