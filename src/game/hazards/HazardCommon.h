#pragma once
// What the acting hazards share: the first-meeting hint each bridge and crocodile asks for, the
// hint object's short life, and how a struck creature leaves the track.
#include <string_view>

#include "engine/core/Component.h"

namespace tw {

struct HintTimer;

// The fire hint a copy asks for when it is made; the stored key is written as it asks.
void askForHint(Component& self, const HintTimer& hint, int& askedByThisCopy,
                std::string_view storedKey);

// Counts the hint object's time on show and removes it after two seconds.
struct HintTimer {
  static constexpr float kShownFor = 2;
  bool show = false;
  float counter = 0;
  Ref<GameObject> tutorial;
  void tick(World& world, float dt);
};

// A struck creature sinks out of the way: its collider stops acting and its body falls, pushed
// down. The clean-up behind the boat removes it.
void sinkAway(GameObject& creature);

// A part a template links to, as found on this very copy: copies keep their template's links,
// so a copy looks the part up among its own children by name.
GameObject* ownPart(const Component& self, const Ref<GameObject>& linked);

// The signs a creature gives above the water until it makes its move: what stands out of it
// (a whale's flukes), what it blows or stirs up (a whale's spout, the foam round a lurking
// crocodile) and the splash of the move itself. Any may be missing on a template; a copy links
// its own.
struct CreatureSigns {
  Ref<GameObject> mark;
  Ref<GameObject> plume;
  Ref<GameObject> splash;
  void adopt(const Component& self);
  // The move: the mark goes under, the plume stops (what it has blown fades), the splash plays.
  void surface() const;
};

// Hit points of a creature or bridge: weapon damage counts down, and at 0 the object gets
// "Dead", which its own family component answers.
class HazardHitPoints : public Behaviour<HazardHitPoints> {
 public:
  float health = 100;  // template, per kind
  void ApplyDamage(float damage);
  const HandlerTable* handlers() const override;
};

}  // namespace tw
