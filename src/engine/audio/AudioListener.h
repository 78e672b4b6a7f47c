#pragma once
// The ear. Put it on the main camera's object; the AudioSystem places the mixer's listener at
// this object's pose every frame. With several, the first live one counts.
#include "engine/core/Component.h"

namespace tw {

class AudioListener : public Behaviour<AudioListener> {
 public:
  void awake() override;
};

}  // namespace tw
