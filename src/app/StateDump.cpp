/*
 * Collects the state of a running game into one JSON object for scripts and tests to compare.
 * dumpState() calls one helper per section; the helpers read the game through static instance
 * pointers, searches of the world and static counters, and keep nothing between calls. A section
 * whose component is absent is mostly written as null, so a reader can tell "not in this scene"
 * from zero or false. The ordered JSON type keeps keys in the order they are added, so that order
 * is part of the output. dumpText() then turns the result into text, and buttonPoints() separately
 * tells where the buttons can be clicked.
 */
#include "app/StateDump.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"
#include "game/access/AccessSettings.h"
#include "game/access/Captions.h"
#include "game/ambience/CaveTextureManager.h"
#include "game/ambience/DayNightChange.h"
#include "game/ambience/HDSettingController.h"
#include "game/ambience/SceneFog.h"
#include "game/ambience/SunLight.h"
#include "game/audio/SoundController.h"
#include "game/camera/SmoothFollow.h"
#include "game/combat/Attack.h"
#include "game/combat/BirdTime.h"
#include "game/combat/CorvalenPower.h"
#include "game/combat/Dolphin.h"
#include "game/damage/HealthBar.h"
#include "game/hud/HudUI.h"
#include "game/menus/ScreenUI.h"
#include "game/menus/ScrollSnapRect.h"
#include "game/pets/BonusAnimals.h"
#include "game/pets/PetUIManager.h"
#include "game/pets/PetUnlockSystem.h"
#include "game/services/AdManager.h"
#include "game/services/DailyReward.h"
#include "game/services/FortuneWheelManager.h"
#include "game/services/Services.h"
#include "game/session/Global.h"
#include "game/session/SceneComponents.h"
#include "game/ship/ShipMovement.h"
#include "game/store/StoreUI.h"
#include "game/track/BoundaryGenerate.h"
#include "game/track/CurvedShaderScript.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/Generator.h"
#include "game/track/PatchesGenerate.h"
#include "game/trivia/BibleTrivialUI.h"
#include "game/trivia/Question.h"
#include "game/tutorial/AnimationVideo.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialAgain.h"
#include "game/weather/RandomObs.h"
#include "game/weather/Tornado.h"

namespace tw {
namespace {

using json = nlohmann::ordered_json;

// Each value keeps its stored type: numbers stay numbers and strings are quoted. An empty store
// gives an empty object, not null.
json prefsJson(const PrefStore& store) {
  json out = json::object();
  for (const PrefEntry& e : store.entries())
    std::visit([&](const auto& v) { out[e.key] = v; }, e.value);
  return out;
}

json tagsJson(const World& world) {
  // A sorted map, so the output does not depend on the order in which objects were created. Three
  // active objects tagged "Coin" give "Coin": 3, and a tag with no active object is left out.
  std::map<std::string, int> counts;
  for (const auto& o : world.objects())
    if (o->activeInHierarchy() && !o->isDestroying() && o->tag() != "Untagged") ++counts[o->tag()];
  json out = json::object();
  for (const auto& [tag, n] : counts) out[tag] = n;
  return out;
}

// One list per tag, in the order of `tags`. A tag that no object carries gives an empty list, so a
// script can tell it was watched and not found.
json watchJson(const World& world, const std::vector<std::string>& tags) {
  json out = json::object();
  for (const std::string& tag : tags) {
    json list = json::array();
    for (const auto& o : world.objects()) {
      // Hidden ones too: a script watches an obstacle sink, then vanish.
      if (o->isDestroying() || o->tag() != tag) continue;
      const glm::vec3 p = o->transform().position();
      const Collider* c = o->getComponent<Collider>();
      // "collider" has three values: null for no collider at all, false for one that is off, true
      // for one at work.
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

// Most of these are static and keep their values without a HUD, so the caller decides whether they
// mean anything; dumpState() asks for them only when there is a boat.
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
  const HudUI* hud = HudUI::instance.get();
  // This count belongs to the HUD object itself, so it is null when there is none.
  h["animalCapturedCount"] = hud ? json(hud->animalCapturedCount) : json(nullptr);
  h["left"] = HudUI::left;
  h["right"] = HudUI::right;
  return h;
}

// The weapon and the powers: whether the cannon is loaded, the thunder ready, the dolphin out
// (and where), and whether dove time is on (with the collector's height over the boat).
json powersJson(const World& world) {
  json p;
  // Each part is looked up on its own, so one that is missing gives null for its own keys and
  // leaves the others intact.
  const Attack* attack = world.findObjectOfType<Attack>();
  p["weapon"] = attack ? json(attack->currentWeapon) : json(nullptr);
  p["cannonLoaded"] = attack ? json(attack->cannon) : json(nullptr);
  const CorvalenPower* thunder = world.findObjectOfType<CorvalenPower>();
  p["thunderReady"] = thunder ? json(thunder->IsAttack) : json(nullptr);
  const Dolphin* dolphin = world.findObjectOfType<Dolphin>();
  // The component and the swimming object it refers to are separate, and either may be missing.
  // "dolphinActive" is null then, and false when the object exists but is hidden.
  const GameObject* swimmer = dolphin ? dolphin->dolphin.get() : nullptr;
  p["dolphinActive"] = swimmer ? json(swimmer->activeSelf()) : json(nullptr);
  if (swimmer && swimmer->activeSelf()) {
    const glm::vec3 d = swimmer->transform().position();
    p["dolphin"] = {{"x", d.x}, {"y", d.y}, {"z", d.z}, {"secondsLeft", dolphin->time}};
  } else {
    p["dolphin"] = nullptr;
  }
  const BirdTime* dove = BirdTime::instance.get();
  p["doveTime"] = dove ? json(dove->isDoveTime) : json(nullptr);
  const GameObject* aim = dove ? dove->aim.get() : nullptr;
  // Relative to the parent object, so movement of the parent does not show in this number.
  p["collectorHeight"] = aim ? json(aim->transform().localPosition().y) : json(nullptr);
  return p;
}

// The follow rig: where it stands, where it aims (yaw in degrees, -180..180) and its swings.
json cameraJson(const SmoothFollow& rig) {
  const glm::vec3 p = rig.transform().position();
  float yaw = rig.transform().eulerAngles().y;
  // Brings the upper half of a turn below zero: 350 becomes -10, while 180 itself stays. A slight
  // turn to either side then reads as a small number.
  if (yaw > 180) yaw -= 360;
  return {{"x", p.x},
          {"y", p.y},
          {"z", p.z},
          {"yaw", yaw},
          {"distance", rig.distance},
          {"isRight", SmoothFollow::isRight},
          {"isLeft", SmoothFollow::isLeft}};
}

// Gives the bend the script holds and the bend in the render settings side by side, because the
// two are stored apart and can differ. Without the script the offset is 0 and "wandering" is
// false, not null.
json bendJson(World& world) {
  const CurvedShaderScript* c = CurvedShaderScript::instance.get();
  return {{"offset", c ? c->Offset.x : 0.0f},
          {"drawn", RenderSettings::ensure(world).bend.x},
          {"wandering", c && c->wandering()}};
}

// The river a level's boat lays itself, and the sea and boundaries past its end.
json riverJson(const PatchesGenerate& river) {
  const GameObject* end = river.end.get();
  // The end object may exist before the river ends, so it has to be active as well. Its position
  // is given only from then on.
  const bool ended = end && end->activeSelf();
  json j = {{"laying", river.enabled()},
            {"counter", river.counter},
            {"time", river.time},
            {"rapid", river.rapid},
            {"untilRapid", river.count},
            {"rapidSeconds", river.timer},
            {"mountains", river.isMountains},
            {"mountainCounter", river.mountainCounter},
            {"riverEnd", river.riverEnd},
            {"ended", ended},
            {"endZ", ended ? json(end->transform().position().z) : json(nullptr)}};
  const Generator* sea = river.getComponent<Generator>();
  // The doubled braces make an object: the JSON library turns a list of pairs that each start with
  // a string into keys and values. Both this generator and the boundaries below are looked up on
  // the river's own object.
  j["sea"] = sea ? json{{"on", sea->enabled()}, {"counter", sea->counter}} : json(nullptr);
  const BoundaryGenerate* b = river.getComponent<BoundaryGenerate>();
  j["boundaries"] = b ? json{{"on", b->enabled()}, {"counter", b->counter}} : json(nullptr);
  return j;
}

// These are the stored fields as they stand; the speed is not multiplied by its factor here.
json boatJson(const ShipMovement& ship) {
  const glm::vec3 p = ship.transform().position();
  return {{"x", p.x},
          {"y", p.y},
          {"z", p.z},
          {"speed", ship.speed},
          {"speedFactor", ship.speedFactor},
          {"isJumpStatus", ship.isJumpStatus}};
}

// Shared by the effects and the music, so both report the same four keys. A source without a clip
// has a null sound but still shows its settings.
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
    // The list may hold references whose source is gone, and sources that have finished. Both are
    // skipped, so silence gives an empty list.
    if (!s || !s->isPlaying()) continue;
    json entry = {{"name", s == c.soundSource.get() ? "main" : s->gameObject().name()}};
    // Merges the shared keys into the entry after its name, which keeps the name first in the
    // output.
    entry.update(sourceJson(*s));
    sources.push_back(std::move(entry));
  }
  json music = nullptr;
  // Unlike the effects, the music is listed even when it is stopped, with "playing" to tell. Null
  // means there is no music source.
  if (const AudioSource* m = c.musicSource.get()) {
    music = {{"playing", m->isPlaying()}};
    music.update(sourceJson(*m));
  }
  return {{"sources", std::move(sources)}, {"music", std::move(music)}};
}

// The control a finger at that point would press: the nearest one above what it hits.
const Selectable* controlAt(const World& world, const UiSystem& ui, glm::vec2 screenPoint) {
  // Starts at the object hit and climbs through its parents to the root. A control that is not
  // active and enabled is passed over, so the climb goes on to one further up. Hitting nothing
  // gives null.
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
      // Either cause is enough to list a button: the node it sits on does not allow input, or the
      // button itself is switched off. One that passes both tests would work and is skipped.
      if (!b->isActiveAndEnabled() || (node.interactable && b->isInteractable())) continue;
      const UiRect r = node.visibleBounds();
      if (r.empty()) continue;
      // The bounds and the raycast count y from opposite ends, hence the flip. If a panel lies
      // over the button, the search finds another control or none, and the button is left out as
      // covered.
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
    // Requires a visible node that takes input and has some area on screen. There is no test for
    // being covered, as there is for the disabled buttons, so a slider behind a panel can still be
    // listed.
    if (!(node.alpha > 0) || !node.interactable || node.visibleBounds().empty()) return;
    for (const Slider* s : node.object->getComponents<Slider>())
      if (s->isActiveAndEnabled() && s->isInteractable())
        out.push_back({{"name", s->name()}, {"value", s->value()}});
  });
  return out;
}

json carouselJson(const World& world) {
  // Reports the first active carousel in the world's object order; if there were two, the second
  // would not show up.
  for (const auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->isDestroying()) continue;
    if (const ScrollSnapRect* c = o->getComponent<ScrollSnapRect>())
      return {{"page", c->_currentPage()}, {"pages", c->pageCount()}};
  }
  return nullptr;
}

// Null while no store is live, so none of its selections are reported from outside it.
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

json weatherJson(World& world) {
  const RandomObs* w = RandomObs::instance.get();
  // Without the weather component the whole section is null, the tornado included, although that
  // has its own instance.
  if (!w) return nullptr;
  const SunLight* sun = SunLight::find(world);
  // The branch and the storm objects may be missing. A hidden branch still reports its position,
  // with "shown" false; a null branch means there is no such object.
  const GameObject* branch = w->branch.get();
  const GameObject* storm = w->Storm.get();
  const Tornado* tornado = Tornado::instance.get();
  return {{"lightning", w->isLightningEnabled},
          {"counter", w->counter},
          {"rainCounter", w->rainCounter},
          {"strikes", w->strikes},
          {"rain", storm && storm->activeSelf()},
          {"sun", sun ? json(sun->intensity()) : json(nullptr)},
          {"branch", branch ? json{{"x", branch->transform().position().x},
                                   {"y", branch->transform().position().y},
                                   {"z", branch->transform().position().z},
                                   {"shown", branch->activeSelf()},
                                   {"falling", w->fall}}
                            : json(nullptr)},
          {"tornado", tornado && tornado->isActiveAndEnabled()}};
}

// The trivia on show: the quiz's progress (which of its three questions, how it is going) or
// the three-question panel's.
json triviaJson() {
  // The quiz comes first, so with both live only the quiz is reported; "screen" tells which set of
  // keys follows. The question's index is the start index plus the counter less one: a start of 6
  // with the counter at 3 gives 8.
  if (const BibleTrivialUI* q = BibleTrivialUI::live())
    return {{"screen", "BibleTrivialUI"},
            {"fromMenu", q->isComeFromMenu},
            {"question", q->counter},
            {"index", q->currentIndex + q->counter - 1},
            {"correct", q->correctAnswer},
            {"forgiven", q->wrongAnswerAmount},
            {"answered", q->block && q->block->activeSelf()}};
  if (const Question* p = Question::live())
    return {{"screen", "Question"},
            {"first", p->i},
            {"correct", json::array({p->isCorrect1, p->isCorrect2, p->isCorrect3})},
            {"wrong", p->wcount},
            {"paid", p->paid()}};
  return nullptr;
}

// The pet arena: its hints and shop, and each of the ten animals, shown or not.
json petsJson() {
  const PetUnlockSystem* shop = PetUnlockSystem::instance.get();
  // The shop system is required because the animals are read from it. The arena's UI is optional,
  // and without it the hint and tutorial keys are null and the shop counts as closed.
  if (!shop) return nullptr;
  const PetUIManager* arena = PetUIManager::live();
  json animals = json::array();
  // Makes one entry per slot even when the slot's object is missing, so a pet's place in the list
  // stays equal to its index. Ownership is asked by index and does not need the object.
  for (int i = 0; i < PetUnlockSystem::kPets; ++i) {
    const GameObject* o = shop->pets[static_cast<size_t>(i)].get();
    const BonusAnimals* a = o ? o->getComponent<BonusAnimals>() : nullptr;
    const Animator* anim = o ? o->getComponent<Animator>() : nullptr;
    // A missing object is reported at (0, 0, 0), which could also be a real position; a null
    // "name" tells the two apart.
    const glm::vec3 p = o ? o->transform().position() : glm::vec3(0);
    animals.push_back(
        {{"pet", std::string(PetUnlockSystem::kNames[static_cast<size_t>(i)])},
         {"name", o ? json(o->name()) : json(nullptr)},
         {"owned", PetUnlockSystem::owned(i)},
         {"shown", o && o->activeInHierarchy()},
         {"x", p.x},
         {"y", p.y},
         {"z", p.z},
         {"fill", a ? json(a->fill()) : json(nullptr)},
         {"ready", a && a->ready()},
         {"moving", a && a->moving},
         {"animation", anim ? json(std::string(anim->currentStateName(0))) : json(nullptr)}});
  }
  return {{"tutorial", arena ? json(arena->isTutorial()) : json(nullptr)},
          {"hint", arena ? json(std::string(arena->hint())) : json(nullptr)},
          {"shopOpen", arena && arena->shopOpen()},
          {"animals", std::move(animals)}};
}

// The guided tutorial: its step, whether the guided part still runs, the seconds to the next
// step, and the hints on show; the fire hint's pointer beside it.
json tutorialJson() {
  // Two components feed this section and either can be live alone. With neither it is null, with
  // only the fire hint it holds just "fireHint", and with the guided tutorial it has the step keys
  // as well.
  json j = nullptr;
  if (const Tutorial* t = Tutorial::live()) {
    // Listed in the fixed order of the array below, not the order in which they appeared, so equal
    // states give equal lists.
    json hints = json::array();
    for (const Ref<GameObject>* h :
         {&t->LeftArrow, &t->RightArrow, &t->UpArrow, &t->DownArrow, &t->attackArrow,
          &t->dolphArrow, &t->dolphStoreText, &t->tapCollect, &t->welcomeText})
      if (const GameObject* g = h->get(); g && g->activeSelf()) hints.push_back(g->name());
    j = {{"step", Tutorial::tutValues},
         {"guided", t->tut},
         {"nextStepIn", t->counter},
         {"hints", std::move(hints)}};
  }
  json fire = nullptr;
  if (const TutorialAgain* a = TutorialAgain::live())
    fire = {{"open", a->counter}, {"pointing", a->pointing()}, {"fired", a->fired()}};
  if (j.is_null() && fire.is_null()) return nullptr;
  // Starts an empty object so the fire hint can be added. The step keys are then absent rather
  // than null.
  if (j.is_null()) j = json::object();
  j["fireHint"] = std::move(fire);
  return j;
}

// The intro story on show: the slide, how many there are, its caption as typed so far.
json introJson() {
  // The slide is the raw index, while "slides" is the size of the image list, so the two are not
  // the same kind of count.
  const AnimationVideo* a = AnimationVideo::live();
  if (!a) return nullptr;
  return {{"slide", a->index},     {"slides", a->images.size()}, {"caption", a->caption()},
          {"typing", a->typing()}, {"ending", a->ending()},      {"play", a->play}};
}

}  // namespace

namespace {

// The hour and its look: the sky's clock, the phase, the fog (the drifting bank and the scene's
// mist), the torch on offer and the night lights, the cave rock's coat and the high detail.
json ambienceJson(World& world) {
  // One active volume is enough to make this true, however many others are off.
  bool pass = false;
  for (const PostProcessVolume* v : world.findObjectsOfType<PostProcessVolume>())
    pass = pass || v->isActiveAndEnabled();
  json j{{"highDetail", HDSettingController::isOn()}, {"postProcess", pass}};
  const DayNightChange* d = DayNightChange::instance.get();
  // A scene without the day and night component still reports high detail and post processing. The
  // remaining keys are absent there, not null, so readers must check for them.
  if (!d) return j;
  const Sky* sky = d->sky.get();
  const GameObject* bank = d->fogObj.get();
  const SceneFog* fog = SceneFog::find(world);
  // A night light counts when its reference is still set, its object is active and it carries a
  // Light. One such light is enough, and with no boat the answer is false.
  bool lights = false;
  if (const ShipMovement* ship = ShipMovement::instance.get())
    for (const Ref<GameObject>& l : ship->nightlights)
      if (l && l->activeSelf() && l->getComponent<Light>()) lights = true;
  const CaveTextureManager* cave = world.findObjectOfType<CaveTextureManager>(true);
  // The texture is reached through the cave manager and its shared material. A break at any point
  // along that way leaves `rock` empty, and the dump shows null.
  const TexturePtr rock =
      cave && cave->sharedMaterial ? cave->sharedMaterial->mainTexture() : nullptr;
  j["hour"] = sky ? json(sky->timeOfDay) : json(nullptr);
  j["phase"] = DayNightChange::phaseName(d->phase());
  j["index"] = d->index;
  j["t"] = d->t;
  j["fog"] = {{"bank", bank && bank->activeSelf()},
              {"density", fog ? json(fog->density()) : json(nullptr)},
              {"followsPhase", d->isEnabled}};
  // The colour key exists only when the scene has its own fog, while the density is null without
  // it. The alpha part is left out.
  if (fog) {
    const glm::vec4 c = fog->shownColor();
    j["fog"]["color"] = {c.x, c.y, c.z};
  }
  j["torch"] = d->torchOffered();
  j["nightLights"] = lights;
  j["caves"] = GameConstants::caveActiveCounter;
  j["rock"] = rock ? json(rock->name) : json(nullptr);
  return j;
}

}  // namespace

// Gives the same moment twice: ticks for exact arithmetic and text for reading. The text drops
// anything below a second and carries no zone, because it is local time.
json clockJson(Platform& platform) {
  const int64_t ticks = platform.clock().localNowTicks();
  const CivilTime t = CivilTime::fromTicks(ticks);
  char local[32];
  // The fields are padded with zeros to a fixed width, so with four-digit years the text is 19
  // characters and fits the buffer; snprintf would cut a longer one instead of writing past the
  // end.
  std::snprintf(local, sizeof local, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return {{"localTicks", ticks}, {"local", local}};
}

// These are the same words the script command `service ads` accepts, so a mode read from a dump
// can be used in a script as it is. Keep the two in step.
const char* adModeName(AdTestMode m) {
  switch (m) {
    case AdTestMode::FailLoad:
      return "fail";
    case AdTestMode::NoFill:
      return "none";
    case AdTestMode::Normal:
      break;
  }
  return "normal";
}

json servicesJson(Platform& platform) {
  PlatformServices& s = platform.services();
  const AdService& ads = *s.ads;
  // Showing is tested first, so an ad that is both loaded and on screen reads as "showing".
  // "waiting" covers everything else, including a load that failed.
  const std::string state = ads.isShowing() ? "showing" : ads.isLoaded() ? "loaded" : "waiting";
  const AdManager* manager = AdManager::_instance.get();
  // The reward counts are static and are given even without an ad manager; only the tag needs the
  // manager and is null without one.
  json video = {{"state", state},
                {"mode", adModeName(ads.testMode())},
                {"secondsLeft", ads.secondsLeft()},
                {"tag", manager ? json(manager->messageAd) : json(nullptr)},
                {"coinRewards", AdManager::coinRewardsPaid},
                {"reviveRewards", AdManager::reviveRewardsPaid},
                {"ignoredRewards", AdManager::rewardsIgnored}};
  // Two sources are mixed here: sign-in, mode and best scores are asked of the service, while the
  // report counts come from the game's own statistics.
  const GamesStats& g = GamesStats::get();
  json games = {{"signedIn", s.games->isAuthenticated()},
                {"mode", s.games->testMode() == GamesTestMode::RefuseSignIn ? "refuse" : "normal"},
                {"scoresReported", g.scoresReported},
                {"reportsFailed", g.reportsFailed},
                {"leaderboardsOpened", g.leaderboardsOpened},
                {"bestNovice", s.games->bestScore(Global::leaderboardID, "Novice")},
                {"bestExpert", s.games->bestScore(Global::leaderboardID, "Expert")}};
  // Read once, so all notifications are measured from the same moment. One due in a minute and a
  // half shows 90, and the number turns negative once its time has passed.
  const int64_t now = platform.clock().localNowTicks();
  json notes = json::array();
  for (const Notification& n : s.notifier->scheduled())
    // Relative to the device clock, so a run that starts at another time dumps the same.
    notes.push_back({{"channel", n.channelId},
                     {"title", n.title},
                     {"firesInSeconds", static_cast<double>(n.fireTicks - now) / kTicksPerSecond},
                     {"fired", n.fired}});
  json shares = json::array();
  for (const ShareRecord& r : s.share->shared()) shares.push_back(r.text);
  json urls = json::array();
  // The opened addresses are read from the headless platform. On another platform the list is
  // empty, which does not mean that nothing was opened.
  if (const auto* h = dynamic_cast<const HeadlessPlatform*>(&platform))
    for (const std::string& u : h->openedUrls()) urls.push_back(u);
  return {
      {"video", std::move(video)},
      {"games", std::move(games)},
      {"notifications", std::move(notes)},
      {"shares", std::move(shares)},
      {"openedUrls", std::move(urls)},
      {"tracking", s.tracker->calls()},
      {"wheel",
       {{"spins", FortuneWheelManager::spins}, {"lastOutcome", FortuneWheelManager::lastOutcome}}},
      {"dailyClaims", DailyReward::claims}};
}

// "order" lists the names of the controls the UI offers as focus candidates, in the order it
// returns them. "focused" is null when no control has the focus, and the list can still be full
// then.
json focusJson(const World& world, const UiSystem& ui) {
  json order = json::array();
  for (const UiSystem::FocusEntry& e : ui.focusCandidates(world))
    order.push_back(e.control->name());
  const Selectable* f = ui.focused();
  return {{"navigating", ui.navigating()},
          {"focused", f ? json(f->name()) : json(nullptr)},
          {"ring", ui.focusVisible()},
          {"order", std::move(order)}};
}

// The text size is the stored choice, while the scale is read from the text component itself, so a
// dump shows whether the choice has reached it.
json accessJson(Platform& platform) {
  return {{"reducedMotion", AccessSettings::reducedMotion()},
          {"colorBlindPalette", AccessSettings::colorBlindPalette()},
          {"textSize", AccessSettings::textSizeName(AccessSettings::textSize())},
          {"textScale", Text::sizeScale()},
          {"captions", AccessSettings::captions()},
          {"captionsShown", AccessSettings::captionsShown()},
          {"caption", Captions::current()},
          {"gamepads", platform.gamepadCount()}};
}

json dumpState(Game& game, const std::vector<std::string>& watched) {
  World& world = game.world();
  const Time& t = world.time();
  json j;
  j["frame"] = t.frameCount;
  j["time"] = t.time;
  j["unscaledTime"] = t.unscaledTime;
  j["timeScale"] = t.timeScale;
  j["scene"] = world.activeScene();
  // The coins and the mode are static and can be read without a session, so the session object is
  // tested first; otherwise a dump would show values that belong to no session.
  const bool session = static_cast<bool>(Global::instance);
  j["coins"] = session ? json(Global::coins) : json(nullptr);
  j["gameMode"] = session
                      ? json(Global::gameMode == Global::GameModes::Expert ? "Expert" : "Novice")
                      : json(nullptr);
  // The boat's presence decides whether several sections below are filled. Much of what they
  // report is static and would still be readable without a boat.
  const ShipMovement* ship = ShipMovement::instance.get();
  const HealthBar* health = HealthBar::instance.get();
  const EnvironmentGenerator* gen = EnvironmentGenerator::instance.get();
  j["isPlay"] = ship ? json(ShipMovement::isPlay) : json(nullptr);
  j["health"] = health ? json(HealthBar::health) : json(nullptr);
  j["hud"] = ship ? hudJson() : json(nullptr);
  j["boat"] = ship ? boatJson(*ship) : json(nullptr);
  j["powers"] = ship ? powersJson(world) : json(nullptr);
  const SmoothFollow* rig = SmoothFollow::instance.get();
  j["camera"] = rig ? cameraJson(*rig) : json(nullptr);
  j["bend"] = ship ? bendJson(world) : json(nullptr);
  const PatchesGenerate* river = PatchesGenerate::instance.get();
  j["river"] = river ? riverJson(*river) : json(nullptr);
  j["environment"] = gen ? json(environmentName(gen->currentEnvironment)) : json(nullptr);
  const SoundController* sound = SoundController::instance.get();
  j["audio"] = sound ? audioJson(*sound) : json(nullptr);
  j["weather"] = weatherJson(world);
  json screens = json::array();
  // Nothing on show gives an empty list, not null.
  for (const ScreenBase* s : screens::onShow(world)) screens.push_back(s->screenName());
  j["screens"] = std::move(screens);
  if (const UiSystem* ui = UiSystem::find(world)) {
    j["buttons"] = ui->clickableButtons(world);
    j["disabled"] = disabledButtons(world, *ui);
    j["sliders"] = slidersJson(world, *ui);
    j["focus"] = focusJson(world, *ui);
    json texts = json::array();
    for (const auto& t : ui->visibleTexts(world))
      texts.push_back({{"name", t.name}, {"text", t.text}});
    j["texts"] = std::move(texts);
  } else {
    // Without a UI the same keys are written as null, so a reader finds them in each dump.
    j["buttons"] = nullptr;
    j["disabled"] = nullptr;
    j["sliders"] = nullptr;
    j["focus"] = nullptr;
    j["texts"] = nullptr;
  }
  j["carousel"] = carouselJson(world);
  j["store"] = storeJson();
  j["render"] = renderJson(game);
  j["trivia"] = triviaJson();
  j["tutorial"] = tutorialJson();
  j["intro"] = introJson();
  j["prefs"] = prefsJson(game.prefs());
  j["tags"] = tagsJson(world);
  j["pets"] = petsJson();
  j["clock"] = clockJson(game.platform());
  j["ambience"] = ambienceJson(world);
  j["services"] = servicesJson(game.platform());
  j["access"] = accessJson(game.platform());
  // Added only when tags were asked for, so dumps from scripts that watch nothing do not have this
  // key.
  if (!watched.empty()) j["watch"] = watchJson(world, watched);
  // Taken last, so messages logged while the sections above were gathered can still be part of
  // this dump.
  j["log"] = log::takeCaptured();
  return j;
}

// Maps each clickable button's name to an [x, y] pair in window pixels from the top left, as
// pointer input expects. With a screen 960 high, a button at 200 in the UI's count gives 760. A
// button for which no point is found is left out, and without a UI the object is empty.
json buttonPoints(Game& game) {
  json out = json::object();
  const UiSystem* ui = UiSystem::find(game.world());
  if (!ui) return out;
  for (const std::string& name : ui->clickableButtons(game.world()))
    if (const std::optional<glm::vec2> at = ui->buttonPoint(game.world(), name))
      out[name] = {at->x, ui->screenSize().y - at->y};  // the UI counts y upwards
  return out;
}

// The indent of -1 puts everything on one line, so a reader can take one dump per line. Text that
// is not valid UTF-8 gets replacement characters; by default the library would throw on it and the
// dump would be lost.
std::string dumpText(const json& dump) {
  return dump.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace tw
