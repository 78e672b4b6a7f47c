#pragma once
// Every sound of the game, made from scratch. Each recipe is a pure function: the same call
// gives the same samples, sample for sample. Effects are mono (so they can sit in the world),
// the beds and the music stereo; all at kSampleRate, 16-bit.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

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
// The same loop, sample for sample, made as it plays: one pass here finds its level and its
// start, and each playing makes the rest a window at a time. Null when cancelled.
std::shared_ptr<const StreamedSound> shantyStream();

}  // namespace tw::sounds
