#pragma once
// The player's accessibility choices, read from the preference store wherever they are needed
// (so a change in the settings, or from a script, holds from the next frame), and the few rules
// that follow from them.
#include <string_view>

namespace tw {

class World;

enum class TextSize { Normal = 0, Large = 1, Larger = 2 };

class AccessSettings {
 public:
  // Stored choices; each reads as off (normal) without a store or with an out-of-range value.
  static bool reducedMotion();
  static bool colorBlindPalette();
  static TextSize textSize();
  static bool captions();

  static void setReducedMotion(bool on);
  static void setColorBlindPalette(bool on);
  static void setTextSize(TextSize size);
  static void setCaptions(bool on);

  // The multiplier each text size puts on every text.
  static float textScale(TextSize size);
  static TextSize nextTextSize(TextSize size);          // normal → large → larger → normal
  static std::string_view textSizeName(TextSize size);  // "normal", "large", "larger"

  // Captions show when the player asked for them, or when the game's sounds cannot be heard.
  static bool captionsShown();

  // A fade of `seconds`, as reduced motion has it: a third as long.
  static float fadeSeconds(float seconds);

  // Whether the arrows and Enter steer the boat (a live run) or move the menus' focus.
  static bool keysSteer(const World& world);

  // Puts the stored text size into force; the game calls it once per frame.
  static void apply();
};

}  // namespace tw
