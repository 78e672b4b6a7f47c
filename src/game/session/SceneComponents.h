#pragma once
// Small scene components: load a scene when started, keep an object across loads, set the
// frame rate, and the per-run counters shared by cave effects and the fireball thrower.
#include <string>

#include "engine/core/Component.h"

namespace tw {

class SceneLoader : public Behaviour<SceneLoader> {
 public:
  std::string scene;
  void start() override;
};

class KeepAlive : public Behaviour<KeepAlive> {
 public:
  void awake() override;
};

class TargetFrameRate : public Behaviour<TargetFrameRate> {
 public:
  int FrameRate = 60;
  void awake() override;
};

class GameConstants : public Behaviour<GameConstants> {
 public:
  static Ref<GameConstants> Instance;
  static int caveActiveCounter;
  int mountainCounter = 0;
  void awake() override;
};

}  // namespace tw
