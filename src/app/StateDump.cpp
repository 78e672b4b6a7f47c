#include "app/StateDump.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "game/damage/HealthBar.h"
#include "game/hud/HudUI.h"
#include "game/menus/ScreenUI.h"
#include "game/session/Global.h"
#include "game/ship/ShipMovement.h"
#include "game/track/EnvironmentGenerator.h"

namespace tw {
namespace {

using json = nlohmann::ordered_json;

json prefsJson(const PrefStore& store) {
  json out = json::object();
  for (const PrefEntry& e : store.entries())
    std::visit([&](const auto& v) { out[e.key] = v; }, e.value);
  return out;
}

json tagsJson(const World& world) {
  std::map<std::string, int> counts;
  for (const auto& o : world.objects())
    if (o->activeInHierarchy() && !o->isDestroying() && o->tag() != "Untagged") ++counts[o->tag()];
  json out = json::object();
  for (const auto& [tag, n] : counts) out[tag] = n;
  return out;
}

json hudJson() {
  json h;
  h["health"] = HudUI::health;
  h["maxHealth"] = HudUI::maxHealth;
  h["score"] = HudUI::score;
  h["coins"] = HudUI::coins;
  h["distance"] = HudUI::distance;
  h["weaponCount"] = HudUI::weaponCount;
  h["powerCount"] = HudUI::powerCount;
  h["powerSliderValue"] = HudUI::powerSliderValue;
  h["spPowerCount"] = HudUI::spPowerCount;
  h["selectedPowerBarValue"] = HudUI::selectedPowerBarValue;
  h["torchCount"] = HudUI::torchCount;
  h["currentDamage"] = HudUI::currentDamage;
  h["needleSpeed"] = HudUI::needleSpeed;
  return h;
}

json boatJson(const ShipMovement& ship) {
  const glm::vec3 p = ship.transform().position();
  return {{"x", p.x},
          {"y", p.y},
          {"z", p.z},
          {"speed", ship.speed},
          {"speedFactor", ship.speedFactor},
          {"isJumpStatus", ship.isJumpStatus}};
}

// What the last drawn frame cost; null without a renderer (plain headless runs).
json renderJson(Game& game) {
  const Renderer* r = game.renderer();
  if (!r) return nullptr;
  const RenderStats& s = r->stats();
  return {{"drawCalls", s.drawCalls}, {"triangles", s.triangles}};
}

}  // namespace

json dumpState(Game& game) {
  World& world = game.world();
  const Time& t = world.time();
  json j;
  j["frame"] = t.frameCount;
  j["time"] = t.time;
  j["unscaledTime"] = t.unscaledTime;
  j["timeScale"] = t.timeScale;
  j["scene"] = world.activeScene();
  const bool session = static_cast<bool>(Global::instance);
  j["coins"] = session ? json(Global::coins) : json(nullptr);
  j["gameMode"] = session
                      ? json(Global::gameMode == Global::GameModes::Expert ? "Expert" : "Novice")
                      : json(nullptr);
  const ShipMovement* ship = ShipMovement::instance.get();
  const HealthBar* health = HealthBar::instance.get();
  const EnvironmentGenerator* gen = EnvironmentGenerator::instance.get();
  j["isPlay"] = ship ? json(ShipMovement::isPlay) : json(nullptr);
  j["health"] = health ? json(HealthBar::health) : json(nullptr);
  j["hud"] = ship ? hudJson() : json(nullptr);
  j["boat"] = ship ? boatJson(*ship) : json(nullptr);
  j["environment"] = gen ? json(environmentName(gen->currentEnvironment)) : json(nullptr);
  json screens = json::array();
  for (const ScreenBase* s : screens::onShow(world)) screens.push_back(s->screenName());
  j["screens"] = std::move(screens);
  if (const UiSystem* ui = UiSystem::of(world)) {
    j["buttons"] = ui->clickableButtons(world);
    json texts = json::array();
    for (const auto& t : ui->visibleTexts(world))
      texts.push_back({{"name", t.name}, {"text", t.text}});
    j["texts"] = std::move(texts);
  } else {
    j["buttons"] = nullptr;
    j["texts"] = nullptr;
  }
  j["render"] = renderJson(game);
  j["prefs"] = prefsJson(game.prefs());
  j["tags"] = tagsJson(world);
  j["log"] = log::takeCaptured();
  return j;
}

std::string dumpText(const json& dump) {
  return dump.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace tw
