#pragma once
// Plays one run in a live game the way an idle player would: from the menu's play button (or
// straight into "Main GamePlay" when the menu has none), then no input at all until the boat
// is wrecked; offered a revive, it lets the boat go, and the run is over. A boat strong enough
// to outlast the idle player (the upgrades at their top) is wrecked after `playSeconds`
// through the run's own channel: its health set to 0.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Game.h"
#include "app/StateDump.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/damage/HealthBar.h"
#include "game/session/LevelCatalogue.h"

namespace tw::test {

struct RunEnd {
  bool reachedGameOver = false;
  std::string scene;   // the run's scene
  double seconds = 0;  // game time from the start of the run to its end
  std::string last;    // the last dump, for messages
};

// The dump lists the screens on show by class name.
template <class Json>
bool hasScreen(const Json& dump, const std::string& name) {
  if (!dump["screens"].is_array()) return false;
  for (const auto& s : dump["screens"])
    if ((s.is_string() && s.template get<std::string>() == name) ||
        (s.is_object() && s.value("class", s.value("name", "")) == name))
      return true;
  return false;
}

// The run is over: the game-over screen is up or, in a build without screens, the boat sank.
inline bool runIsOver(const nlohmann::ordered_json& d) {
  if (hasScreen(d, "GameOverUI")) return true;
  return d["screens"].is_null() && HealthBar::instance && HealthBar::instance->sunk();
}

inline RunEnd runToTheEnd(Game& game, double playSeconds = 60, double maxSeconds = 600) {
  const float dt = game.options().fixedDt;
  World& world = game.world();
  UiSystem* ui = UiSystem::find(world);
  const std::string menu = world.activeScene();
  if (ui && ui->clickButton(world, "NovicePlay")) {
    for (int i = 0; i < 600 && world.activeScene() == menu; ++i) game.frame();
  }
  if (world.activeScene() == menu) world.loadSceneNow(std::string(scenes::mainGamePlay));
  RunEnd end;
  end.scene = world.activeScene();
  const double start = world.time().unscaledTime;
  const int perCheck = static_cast<int>(0.5 / dt);
  while (world.time().unscaledTime - start < maxSeconds && !world.quitRequested()) {
    for (int i = 0; i < perCheck; ++i) game.frame();
    if (world.time().unscaledTime - start > playSeconds && HealthBar::instance &&
        HealthBar::health > 0)
      HealthBar::health = 0;
    const auto d = dumpState(game);
    // The idle player taps the start panel away (it holds the run at a crawl) and, offered a
    // revive, lets the boat go.
    if (ui) {
      const auto buttons = ui->clickableButtons(world);
      for (const char* b : {"InGameStartPanel", "LetGo"})
        if (std::find(buttons.begin(), buttons.end(), b) != buttons.end())
          ui->clickButton(world, b);
    }
    if (runIsOver(d)) {
      end.reachedGameOver = true;
      end.seconds = world.time().unscaledTime - start;
      end.last = dumpText(d);
      return end;
    }
    end.last = dumpText(d);
  }
  return end;
}

}  // namespace tw::test
