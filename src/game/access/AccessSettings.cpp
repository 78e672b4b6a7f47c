/*
 * Keeps the accessibility choices as integers in the preference store and derives text scale, fade
 * length, caption display and key steering from them. The getters read the store at each call and
 * hold no copy, so a setter's write shows at the next read. Text size is the exception: it acts
 * through a scale held by Text, which apply() must refresh.
 */
#include "game/access/AccessSettings.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"
#include "game/ship/ShipMovement.h"

namespace tw {
namespace {

constexpr float kReducedFade = 1.0f / 3.0f;

// Without a store this gives 0, which every getter reads as off or normal.
int stored(std::string_view key) {
  const PrefStore* s = Global::store();
  return s ? StoredKeys::getInt(*s, key) : 0;
}

// Saves on each change, so a choice does not wait for a later save; without a store the change is
// dropped.
void store(std::string_view key, int value) {
  if (PrefStore* s = Global::store()) {
    s->setInt(key, value);
    s->save();
  }
}

}  // namespace

bool AccessSettings::reducedMotion() {
  return stored(keys::reducedMotion) == 1;
}
bool AccessSettings::colorBlindPalette() {
  return stored(keys::colorBlindPalette) == 1;
}
TextSize AccessSettings::textSize() {
  const int v = stored(keys::textSize);
  // Compared value by value rather than cast, so a stored 7 reads as Normal instead of an invalid
  // enum.
  return v == 1 ? TextSize::Large : v == 2 ? TextSize::Larger : TextSize::Normal;
}
bool AccessSettings::captions() {
  return stored(keys::captions) == 1;
}

void AccessSettings::setReducedMotion(bool on) {
  store(keys::reducedMotion, on ? 1 : 0);
}
void AccessSettings::setColorBlindPalette(bool on) {
  store(keys::colorBlindPalette, on ? 1 : 0);
}
void AccessSettings::setTextSize(TextSize size) {
  store(keys::textSize, static_cast<int>(size));
  // Reads the size back from the store, so without one the scale stays at normal.
  apply();
}
void AccessSettings::setCaptions(bool on) {
  store(keys::captions, on ? 1 : 0);
}

float AccessSettings::textScale(TextSize size) {
  switch (size) {
    case TextSize::Large:
      return 1.25f;
    case TextSize::Larger:
      return 1.5f;
    case TextSize::Normal:
      break;
  }
  return 1;
}

TextSize AccessSettings::nextTextSize(TextSize size) {
  return size == TextSize::Normal  ? TextSize::Large
         : size == TextSize::Large ? TextSize::Larger
                                   : TextSize::Normal;
}

std::string_view AccessSettings::textSizeName(TextSize size) {
  return size == TextSize::Large ? "large" : size == TextSize::Larger ? "larger" : "normal";
}

bool AccessSettings::captionsShown() {
  // The negated comparison makes a NaN volume count as silent too.
  return captions() || !(Global::soundValue > 0.001f);
}

float AccessSettings::fadeSeconds(float seconds) {
  // With reduced motion a 0.9 second fade takes 0.3.
  return reducedMotion() ? seconds * kReducedFade : seconds;
}

bool AccessSettings::keysSteer(const World& world) {
  // Paused (the pause panel, the store over a run) the run waits and the keys work its screens.
  return ShipMovement::instance.get() && ShipMovement::isPlay && world.time().timeScale > 0;
}

void AccessSettings::apply() {
  Text::setSizeScale(textScale(textSize()));
}

}  // namespace tw
