#include "app/StateDump.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/ScreenUI.h"
#include "game/session/Global.h"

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
  j["isPlay"] = nullptr;
  j["health"] = nullptr;
  j["hud"] = nullptr;
  j["boat"] = nullptr;
  j["environment"] = nullptr;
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
  j["prefs"] = prefsJson(game.prefs());
  j["tags"] = tagsJson(world);
  j["log"] = log::takeCaptured();
  return j;
}

}  // namespace tw
