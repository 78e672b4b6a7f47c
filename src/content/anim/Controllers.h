#pragma once
// Ready controllers for the game's animated objects. Each is built once and shared; attach one
// with `object.addComponent<Animator>().controller = anim::boatController();`.
// The parameter names are the ones the game's components fire, so no glue is needed.
#include "engine/anim/AnimatorController.h"

namespace tw::anim {

// The player's boat. Layers add up, so a hit shakes a leaning, bobbing boat.
//   triggers "IsLeft", "IsRight"  lean into a lane change (layer Steer: LeanLeft / LeanRight)
//            "IsHit"              shake (layer Hit: Shake)
//            "IsDead"             sink stern first and stay down (layer Fate: Sink)
//            "Jump"               nose up on the rise, down on the fall (layer Motion: Jump)
//   bool     "Attack"             firing kick while set (layer Weapon: Fire)
// Idle: layer Motion plays "Idle", a float on the water.
namespace boat {
constexpr int kMotion = 0, kSteer = 1, kHit = 2, kWeapon = 3, kFate = 4;
}
ControllerPtr boatController();

// The hero figure standing on the boat.
//   integer "Collect"  1 look left, 2 reach ahead, 3 look right, 0 back to idle; other values
//                      (the -1 end marker) keep the current look (layer Turn)
//   integer "Hit"      1 flinch back, 2 stagger left, 3 stagger right; 0 does nothing (layer Hit)
namespace hero {
constexpr int kBody = 0, kTurn = 1, kHit = 2;
}
ControllerPtr heroController();

// The shield bubble around the boat: triggers "EnableShield" (pops in, then pulses) and
// "DisableShield" (shrinks away and stays gone until enabled again). One layer.
ControllerPtr shieldController();

// Crocodile: lurks with a slow swim; trigger "animate" snaps up at the boat, then lurks again.
ControllerPtr crocodileController();

// Whale: swims; triggers "AttackRight" / "AttackLeft" breach sideways towards the middle of the
// river and dive. The attack happens once; the whale stays in its dive.
ControllerPtr whaleController();

// Octopus: sways its body; bool "attack" rears up and slams while set.
ControllerPtr octopusController();

// Dolphin: leaps in and out of the water as it swims. No parameters.
ControllerPtr dolphinController();

// Pets of the arena, played by state name: "idle_01", "walk", "run", "jump". Each state plays
// the clip of the same name, so currentClipName() can be played back; "jump" returns to
// "idle_01" by itself if nothing else is played.
ControllerPtr petController();

}  // namespace tw::anim
