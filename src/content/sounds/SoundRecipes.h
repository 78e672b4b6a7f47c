#pragma once
// Every sound of the game, made from scratch. Each recipe is a pure function: the same call
// gives the same samples, sample for sample. Effects are mono (so they can sit in the world),
// the beds and the music stereo; all at kSampleRate, 16-bit.
#include "engine/audio/AudioClip.h"

namespace tw::sounds {

// Interface.
PcmData buttonClick();
PcmData correctAnswer();
PcmData wrongAnswer();
PcmData spinRatchet();  // loops

// Pickups and powers.
PcmData coinChime();
PcmData moreCoins();
PcmData specialPower();
PcmData thunderStrikePower();

// Water.
PcmData seaAmbience();    // loops
PcmData riverAmbience();  // loops
PcmData splash();
PcmData sinking();

// Weather.
PcmData thunder();
PcmData rain();  // loops

// Impacts and creatures.
PcmData hit();
PcmData rockFall();
PcmData crocAttack();

// Music.
PcmData shantyLoop();  // loops

}  // namespace tw::sounds
