#pragma once
// The share button's message: the game's name and its store link, handed to the share sheet
// (on this desktop, the clipboard, with a short "Copied" card that shows what was copied).
#include <string>

#include "engine/core/Component.h"

namespace tw {

class IntentShareScript : public Behaviour<IntentShareScript> {
 public:
  static constexpr const char* kSubject = "Tidewright";

  static Ref<IntentShareScript> Instance;

  static std::string shareText();
  // Shares through the session's platform; false when there is none.
  static bool Share();

  void awake() override;
};

}  // namespace tw
