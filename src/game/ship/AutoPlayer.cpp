#include "game/ship/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/damage/DamageTable.h"
#include "game/damage/HealthBar.h"
#include "game/hazards/Crocodiles.h"
#include "game/hazards/Octopuses.h"
#include "game/ship/ShipMovement.h"
#include "game/track/PushPanelManager.h"
#include "game/track/turnHandler.h"

namespace tw {

bool AutoPlayer::active = false;

namespace {

const bool registered = registerStaticReset([] { AutoPlayer::active = false; });

constexpr float kLaneX[AutoPlayer::kLanes] = {-6, 0, 6};
constexpr float kLookSeconds = 2.5f;   // how far ahead the player looks
constexpr float kDodgeSeconds = 1.1f;  // a hazard this close in the lane makes it move
constexpr float kSafeSeconds = 0.55f;  // a lane to move into must stay clear this long
constexpr float kJumpSeconds = 0.12f;  // last moment to jump a hazard that cannot be dodged
constexpr float kGreedSeconds = 1.4f;  // moving for coins needs this much clear water
constexpr float kSideMargin = 0.6f;    // extra width kept from hazards beside the boat
// A bend checks the boat's lane once, the moment the boat reaches it, and a boat still in the
// outer lane then is lost whatever its health. So the outer lane is a deadline, not an
// obstacle to weigh against others: the player keeps out of it once the bend is near, leaves
// it in good time, and in the last moments leaves it even into a hazard, which only hurts.
// A lane change takes two frames of swipe and about 0.15 s of sailing.
constexpr float kBendKeepOut = 2.0f;     // the outer lane is not entered this close to a bend
constexpr float kBendLeave = 1.5f;       // from here the player leaves it when the way is clear
constexpr float kBendLastMoment = 0.4f;  // from here it leaves whatever lies in the way
constexpr float kJumpAirSeconds = 0.4f;  // a jump holds the boat in its lane about this long
constexpr float kCoinValue = 1;
constexpr float kPowerUpValue = 4;
constexpr float kFirstAidValue = 6;

float pickupValue(std::string_view tag) {
  if (tag == "Coin") return kCoinValue;
  if (tag == "Magnet" || tag == "Shield" || tag == "Multiplier") return kPowerUpValue;
  if (tag == "Health")
    return HealthBar::instance && HealthBar::health < HealthBar::instance->maxHealth
               ? kFirstAidValue
               : 0;
  return 0;
}

// Hazards that move on their own are read where they will be, not where they are.
// A crocodile that has not leapt yet comes at the boat at its leap's pace once within reach,
// so it arrives sooner than a still obstacle at the same distance.
float crocodileSeconds(const GameObject& o, float gap, float speed) {
  const CrocAnimation* croc = o.getComponent<CrocAnimation>();
  if (!croc || croc->down_c) return gap / speed;
  const float closing = speed + CrocAnimation::kForwardSpeed;
  const float reach = CrocAnimation2::kAttackDistance;
  return gap > reach ? (gap - reach) / speed + reach / closing : gap / closing;
}

// A swaying octopus is where its sway will have taken it when the boat arrives.
Bounds octopusBounds(const GameObject& o, Bounds b, float seconds, double now) {
  const octuController* octo = o.getComponent<octuController>();
  if (!octo || !octo->isActiveAndEnabled() || (octo->distance > 0 && octo->distance < 20)) return b;
  const float later = octuController::kSwayWidth *
                      std::sin(octuController::kSwayRate * static_cast<float>(now + seconds));
  const float shift = later - o.transform().position().x;
  b.min.x += shift;
  b.max.x += shift;
  // Over the short time the boat needs to get past, it sweeps a little further.
  b.min.x -= 1.5f;
  b.max.x += 1.5f;
  return b;
}

}  // namespace

void AutoPlayer::update() {
  (void)registered;
  if (swipeFrame_ >= 0) {
    continueSwipe();
    return;
  }
  // The start panel holds the run at a crawl until someone taps it; this player taps too.
  const float scale = world().time().timeScale;
  if (active && scale > 0 && scale < 1) {
    startSwipe(Move::Tap);
    return;
  }
  const ShipMovement* ship = ShipMovement::instance.get();
  if (!active || !ship || !ship->isActiveAndEnabled() || !ShipMovement::isPlay) return;
  pushWhenStalling();
  look(*ship);
  if (const Move m = decide(*ship); m != Move::None) startSwipe(m);
}

void AutoPlayer::look(const ShipMovement& ship) {
  lanes_ = {};
  const Collider* hull = ship.getComponent<BoxCollider>();
  const Bounds boat = hull ? hull->worldBounds()
                           : Bounds{ship.transform().position() - glm::vec3(1.2f, 1, 2),
                                    ship.transform().position() + glm::vec3(1.2f, 1, 2)};
  const float halfWidth = boat.extents().x + kSideMargin;
  const float speed = std::max(ship.speed * ship.speedFactor, 1.0f);
  const float horizon = boat.max.z + speed * kLookSeconds;
  const bool shielded = HealthBar::instance && HealthBar::instance->IsTrigger;
  struct Pickup {
    int lane;
    float seconds;
    float value;
  };
  std::vector<Pickup> pickups;
  for (const auto& o : world().objects()) {
    if (!o->activeInHierarchy() || o->isDestroying() || o->tag() == "Untagged") continue;
    const float value = pickupValue(o->tag());
    const DamageRow* row = value > 0 ? nullptr : DamageTable::find(o->tag(), false);
    if (value <= 0 && (!row || shielded)) continue;
    const Collider* c = o->getComponent<Collider>();
    if (!c || !c->enabled()) continue;
    Bounds b = c->worldBounds();
    if (b.max.z < boat.min.z || b.min.z > horizon) continue;
    const float seconds = crocodileSeconds(*o, b.min.z - boat.max.z, speed);
    b = octopusBounds(*o, b, std::max(seconds, 0.0f), world().time().time);
    for (int l = 0; l < kLanes; ++l) {
      if (b.max.x < kLaneX[l] - halfWidth || b.min.x > kLaneX[l] + halfWidth) continue;
      if (value > 0)
        pickups.push_back({l, seconds, value});
      else
        lanes_[static_cast<size_t>(l)].hazardSeconds =
            std::min(lanes_[static_cast<size_t>(l)].hazardSeconds, seconds);
    }
  }
  lookAtBends(boat, horizon, speed);
  for (const Pickup& p : pickups) {
    LaneView& v = lanes_[static_cast<size_t>(p.lane)];
    if (p.seconds < v.hazardSeconds) v.value += p.value;
  }
}

// A bend wrecks the outer lane on its side: that lane reads as blocked from the bend on, and
// the nearest bend is kept apart for the deadline it sets.
void AutoPlayer::lookAtBends(const Bounds& boat, float horizon, float speed) {
  bend_ = {};
  for (const TurnTrigger* t : world().findObjectsOfType<TurnTrigger>()) {
    if (t->arrowOnly || !t->isActiveAndEnabled()) continue;
    // The check happens as the bow enters the trigger's volume, a little short of its centre.
    const Collider* c = t->getComponent<Collider>();
    const float z = c && c->enabled() ? c->worldBounds().min.z : t->transform().position().z;
    if (z < boat.max.z - 0.01f || z > horizon) continue;
    const int outer = t->side == turnHandler::kLeft ? 0 : kLanes - 1;
    const float seconds = (z - boat.max.z) / speed;
    LaneView& v = lanes_[static_cast<size_t>(outer)];
    v.hazardSeconds = std::min(v.hazardSeconds, seconds);
    if (seconds < bend_.seconds) bend_ = {outer, seconds};
  }
}

// The push button shows as the current starts to stall the boat: press it at once.
void AutoPlayer::pushWhenStalling() {
  for (PushPanelManager* p : world().findObjectsOfType<PushPanelManager>()) {
    const GameObject* b = p->pushButton.get();
    if (p->isActiveAndEnabled() && b && b->activeInHierarchy()) p->pushButtonClick();
  }
}

bool AutoPlayer::mayEnter(int lane) const {
  return lane != bend_.outerLane || bend_.seconds > kBendKeepOut;
}

int AutoPlayer::bestNeighbour(int lane) const {
  int best = -1;
  for (int n : {lane - 1, lane + 1}) {
    if (n < 0 || n >= kLanes || !mayEnter(n)) continue;
    const LaneView& v = lanes_[static_cast<size_t>(n)];
    if (v.hazardSeconds < kSafeSeconds) continue;
    if (best < 0 || v.hazardSeconds > lanes_[static_cast<size_t>(best)].hazardSeconds ||
        (v.hazardSeconds == lanes_[static_cast<size_t>(best)].hazardSeconds &&
         v.value > lanes_[static_cast<size_t>(best)].value))
      best = n;
  }
  return best;
}

// The way out of a bend's outer lane, or None while the player may stay or must wait. The
// lane counted is the one the boat is heading for, so a change into the outer lane that the
// bend has caught half way is turned back.
AutoPlayer::Move AutoPlayer::leaveBendLane(const ShipMovement& ship, int lane, float x) const {
  if (lane != bend_.outerLane || bend_.seconds >= kBendLeave) return Move::None;
  const int inner = lane == 0 ? 1 : kLanes - 2;
  const Move out = inner < lane ? Move::Left : Move::Right;
  if (std::abs(x - ship.moveToPoint) > 0.5f) return out;
  if (bend_.seconds < kBendLastMoment) return out;
  const float clear = lanes_[static_cast<size_t>(inner)].hazardSeconds;
  return clear >= kSafeSeconds ? out : Move::None;
}

AutoPlayer::Move AutoPlayer::decide(const ShipMovement& ship) const {
  if (ship.isJumpStatus != "no") return Move::None;
  const float x = ship.transform().position().x;
  const int lane = std::clamp(static_cast<int>(std::lround((ship.moveToPoint + 6) / 6)), 0, 2);
  if (const Move m = leaveBendLane(ship, lane, x); m != Move::None) return m;
  // Let a lane change finish before the next one: the boat is mid-way between lanes.
  if (std::abs(x - ship.moveToPoint) > 0.5f) return Move::None;
  const LaneView& here = lanes_[static_cast<size_t>(lane)];
  const auto toward = [&](int target) { return target < lane ? Move::Left : Move::Right; };

  if (here.hazardSeconds < kDodgeSeconds) {
    const int n = bestNeighbour(lane);
    if (n >= 0 && lanes_[static_cast<size_t>(n)].hazardSeconds > here.hazardSeconds)
      return toward(n);
    // A jump holds the boat in its lane: not in a bend's outer lane with the bend upon it.
    const bool pinned =
        lane == bend_.outerLane && bend_.seconds < kBendLastMoment + kJumpAirSeconds;
    if (here.hazardSeconds < kJumpSeconds && !ship.up && !pinned) return Move::Jump;
    return Move::None;
  }
  // Clear water ahead: go for the richer lane next door if it stays clear long enough.
  float bestValue = here.value;
  int target = lane;
  for (int n : {lane - 1, lane + 1}) {
    if (n < 0 || n >= kLanes || !mayEnter(n)) continue;
    const LaneView& v = lanes_[static_cast<size_t>(n)];
    if (v.hazardSeconds >= kGreedSeconds && v.value > bestValue) {
      bestValue = v.value;
      target = n;
    }
  }
  return target == lane ? Move::None : toward(target);
}

void AutoPlayer::startSwipe(Move move) {
  // Window pixels grow downwards, so an upward swipe has a negative y.
  swipeDir_ = move == Move::Left    ? glm::vec2(-1, 0)
              : move == Move::Right ? glm::vec2(1, 0)
              : move == Move::Tap   ? glm::vec2(0, 0)
                                    : glm::vec2(0, -1);
  swipeFrame_ = 0;
  continueSwipe();
}

void AutoPlayer::continueSwipe() {
  Input* in = Input::find(world());
  if (!in) {
    swipeFrame_ = -1;
    return;
  }
  // Down, move half way, up at the full length: one event per frame, as a finger gives them.
  const glm::vec2 centre = in->screenSize() * 0.5f;
  InputEvent e;
  e.type = swipeFrame_ == 0   ? InputEvent::Type::PointerDown
           : swipeFrame_ == 1 ? InputEvent::Type::PointerMove
                              : InputEvent::Type::PointerUp;
  e.position = centre + swipeDir_ * (kSwipePixels * 0.5f * static_cast<float>(swipeFrame_));
  in->push(e);
  swipeFrame_ = swipeFrame_ >= 2 ? -1 : swipeFrame_ + 1;
}

}  // namespace tw
