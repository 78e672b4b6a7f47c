#include "app/StateDump.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"
#include "game/audio/SoundController.h"
#include "game/camera/SmoothFollow.h"
#include "game/damage/HealthBar.h"
#include "game/hud/HudUI.h"
#include "game/menus/ScreenUI.h"
#include "game/menus/ScrollSnapRect.h"
#include "game/session/Global.h"
#include "game/ship/ShipMovement.h"
#include "game/store/StoreUI.h"
#include "game/track/CurvedShaderScript.h"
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

json watchJson(const World& world, const std::vector<std::string>& tags) {
  json out = json::object();
  for (const std::string& tag : tags) {
    json list = json::array();
    for (const auto& o : world.objects()) {
      // Hidden ones too: a script watches an obstacle sink, then vanish.
      if (o->isDestroying() || o->tag() != tag) continue;
      const glm::vec3 p = o->transform().position();
      const Collider* c = o->getComponent<Collider>();
      list.push_back({{"name", o->name()},
                      {"x", p.x},
                      {"y", p.y},
                      {"z", p.z},
                      {"active", o->activeInHierarchy()},
                      {"collider", c ? json(c->isActiveAndEnabled()) : json(nullptr)}});
    }
    out[tag] = std::move(list);
  }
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
  h["left"] = HudUI::left;
  h["right"] = HudUI::right;
  return h;
}

// The follow rig: where it stands, where it aims (yaw in degrees, -180..180) and its swings.
json cameraJson(const SmoothFollow& rig) {
  const glm::vec3 p = rig.transform().position();
  float yaw = rig.transform().eulerAngles().y;
  if (yaw > 180) yaw -= 360;
  return {{"x", p.x},
          {"y", p.y},
          {"z", p.z},
          {"yaw", yaw},
          {"distance", rig.distance},
          {"isRight", SmoothFollow::isRight},
          {"isLeft", SmoothFollow::isLeft}};
}

json bendJson(World& world) {
  const CurvedShaderScript* c = CurvedShaderScript::instance.get();
  return {{"offset", c ? c->Offset.x : 0.0f},
          {"drawn", RenderSettings::ensure(world).bend.x},
          {"wandering", c && c->wandering()}};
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

json sourceJson(const AudioSource& s) {
  return {{"sound", s.clip ? json(s.clip->name()) : json(nullptr)},
          {"loop", s.loop},
          {"volume", s.volume},
          {"muted", s.mute}};
}

// What the sound controller has playing: every effect source it used that plays now (the main
// source, which carries the scenery bed, as "main"), and the music.
json audioJson(const SoundController& c) {
  json sources = json::array();
  for (const Ref<AudioSource>& ref : c.soundList) {
    const AudioSource* s = ref.get();
    if (!s || !s->isPlaying()) continue;
    json entry = {{"name", s == c.soundSource.get() ? "main" : s->gameObject().name()}};
    entry.update(sourceJson(*s));
    sources.push_back(std::move(entry));
  }
  json music = nullptr;
  if (const AudioSource* m = c.musicSource.get()) {
    music = {{"playing", m->isPlaying()}};
    music.update(sourceJson(*m));
  }
  return {{"sources", std::move(sources)}, {"music", std::move(music)}};
}

// The control a finger at that point would press: the nearest one above what it hits.
const Selectable* controlAt(const World& world, const UiSystem& ui, glm::vec2 screenPoint) {
  GameObject* hit = ui.raycast(world, screenPoint);
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    for (const Selectable* s : t->gameObject().getComponents<Selectable>())
      if (s->isActiveAndEnabled()) return s;
  return nullptr;
}

// Buttons on show that a press would not work: visible, not covered at their centre, but not
// interactable (a service that is not in the game yet, a step that cannot be taken now).
json disabledButtons(const World& world, const UiSystem& ui) {
  json out = json::array();
  UiTree::walk(world, ui.screenSize(), [&](const UiNode& node) {
    if (!(node.alpha > 0)) return;
    for (const Button* b : node.object->getComponents<Button>()) {
      if (!b->isActiveAndEnabled() || (node.interactable && b->isInteractable())) continue;
      const UiRect r = node.visibleBounds();
      if (r.empty()) continue;
      if (controlAt(world, ui, Canvas::flipY(r.center(), ui.screenSize())) != b) continue;
      out.push_back(b->name());
    }
  });
  return out;
}

// The sliders a player can drag, with their values.
json slidersJson(const World& world, const UiSystem& ui) {
  json out = json::array();
  UiTree::walk(world, ui.screenSize(), [&](const UiNode& node) {
    if (!(node.alpha > 0) || !node.interactable || node.visibleBounds().empty()) return;
    for (const Slider* s : node.object->getComponents<Slider>())
      if (s->isActiveAndEnabled() && s->isInteractable())
        out.push_back({{"name", s->name()}, {"value", s->value()}});
  });
  return out;
}

json carouselJson(const World& world) {
  for (const auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->isDestroying()) continue;
    if (const ScrollSnapRect* c = o->getComponent<ScrollSnapRect>())
      return {{"page", c->_currentPage()}, {"pages", c->pageCount()}};
  }
  return nullptr;
}

json storeJson() {
  const StoreUI* s = StoreUI::live();
  if (!s) return nullptr;
  return {{"header", s->selectedHeaderItem},
          {"item", s->selectedFooterItem},
          {"level", s->level()},
          {"undo", s->_upgradeCount}};
}

// What the last drawn frame cost; null without a renderer (plain headless runs).
json renderJson(Game& game) {
  const Renderer* r = game.renderer();
  if (!r) return nullptr;
  const RenderStats& s = r->stats();
  return {{"drawCalls", s.drawCalls}, {"triangles", s.triangles}};
}

}  // namespace

json dumpState(Game& game, const std::vector<std::string>& watched) {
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
  const SmoothFollow* rig = SmoothFollow::instance.get();
  j["camera"] = rig ? cameraJson(*rig) : json(nullptr);
  j["bend"] = ship ? bendJson(world) : json(nullptr);
  j["environment"] = gen ? json(environmentName(gen->currentEnvironment)) : json(nullptr);
  const SoundController* sound = SoundController::instance.get();
  j["audio"] = sound ? audioJson(*sound) : json(nullptr);
  json screens = json::array();
  for (const ScreenBase* s : screens::onShow(world)) screens.push_back(s->screenName());
  j["screens"] = std::move(screens);
  if (const UiSystem* ui = UiSystem::find(world)) {
    j["buttons"] = ui->clickableButtons(world);
    j["disabled"] = disabledButtons(world, *ui);
    j["sliders"] = slidersJson(world, *ui);
    json texts = json::array();
    for (const auto& t : ui->visibleTexts(world))
      texts.push_back({{"name", t.name}, {"text", t.text}});
    j["texts"] = std::move(texts);
  } else {
    j["buttons"] = nullptr;
    j["disabled"] = nullptr;
    j["sliders"] = nullptr;
    j["texts"] = nullptr;
  }
  j["carousel"] = carouselJson(world);
  j["store"] = storeJson();
  j["render"] = renderJson(game);
  j["prefs"] = prefsJson(game.prefs());
  j["tags"] = tagsJson(world);
  if (!watched.empty()) j["watch"] = watchJson(world, watched);
  j["log"] = log::takeCaptured();
  return j;
}

std::string dumpText(const json& dump) {
  return dump.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace tw
