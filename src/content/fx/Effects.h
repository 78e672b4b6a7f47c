#pragma once
// The game's stock effects. Each sets up a ParticleSystem and returns it, so content code reads
//   fx::splash(object.addComponent<ParticleSystem>());
// One-shot effects play when their object is shown (play on awake) and again each time it is
// shown after being hidden; continuous ones run until stopped or their emission is switched off.
// Sizes and speeds suit the river's scale, where a lane is 6 units wide.
#include "engine/fx/ParticleSystem.h"

namespace tw::fx {

// Water thrown up and falling back: a strike hitting the river, a landing, a bump. One-shot.
ParticleSystem& splash(ParticleSystem& ps);
// White water kicked up behind a moving hull. Continuous.
ParticleSystem& wake(ParticleSystem& ps);
// Hot sparks flying every way and falling: a bolt striking, metal on rock. One-shot.
ParticleSystem& sparks(ParticleSystem& ps);
// Grey smoke rising and spreading: a smouldering wreck, a cannon's mouth. Continuous.
ParticleSystem& smoke(ParticleSystem& ps);
// A puff of sandy dust settling: something heavy landing on a bank. One-shot.
ParticleSystem& dust(ParticleSystem& ps);
// Fire that turns to smoke: a sea mine going off, a cannon ball landing. One-shot.
ParticleSystem& explosion(ParticleSystem& ps);
// Falling rain over a 40 × 80 area, moving with its object so it keeps up with the boat.
// Continuous.
ParticleSystem& rain(ParticleSystem& ps);
// Gold glints around a coin or a pickup. Continuous.
ParticleSystem& coinSparkle(ParticleSystem& ps);
// A shower of gold when coins are given; the object removes itself once it has played, so
// copies made for each bonus do not pile up.
ParticleSystem& coinBurst(ParticleSystem& ps);
// The flash of a lightning strike, flickering a few times. One-shot.
ParticleSystem& lightningGlow(ParticleSystem& ps);
// Stars drifting up around the boat while a power recharges. Continuous.
ParticleSystem& stars(ParticleSystem& ps);

// What a destroyed obstacle breaks into. One-shot.
enum class Debris { Rock, Wood, Ice };
ParticleSystem& debris(ParticleSystem& ps, Debris kind);
// A dark red cloud spreading in the water where a creature was struck. One-shot.
ParticleSystem& blood(ParticleSystem& ps);

}  // namespace tw::fx
