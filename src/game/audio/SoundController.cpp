/*
 * Finds sounds by name in two tables, effects and music, and plays them on a source passed in, a
 * named child, the one-shot pool or a main source. The static calls go through `instance`, set in
 * awake(); those that start a sound, apart from the spin, end in play(), which sets clip and
 * volume and records the source in the table's list. update() moves the object to the camera and
 * rescales the recorded sources when a player volume changes. Muting works from the effect list,
 * so it reaches only sources recorded there.
 */
#include "game/audio/SoundController.h"

#include "game/access/Captions.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/session/Global.h"

namespace tw {

Ref<SoundController> SoundController::instance;

namespace {

const bool kReset = registerStaticReset([] { SoundController::instance.reset(); });

// The child sources, by the names callers use.
constexpr std::string_view kButton = "Button";
constexpr std::string_view kCollectable = "Collectable";
constexpr std::string_view kSpecialSounds = "SpecialSounds";
constexpr std::string_view kMusic = "Music";
constexpr std::string_view kOneShot = "OneShot";

// A stored volume that is out of range is heard at the nearest valid one; one that is not a
// number at all, at the default.
float playerVolume(float v) {
  return std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f);
}

const SoundLink* linkNamed(const std::vector<SoundLink>& links, std::string_view name) {
  for (const SoundLink& l : links)
    if (l.name == name) return &l;
  return nullptr;
}

const SoundLink* linkWithClip(const std::vector<SoundLink>& links, const AudioClipPtr& clip) {
  // A source without a clip matches nothing, even if a link has no sound either. When links share
  // a clip, the first one's volume counts.
  for (const SoundLink& l : links)
    if (clip && l.sound == clip) return &l;
  return nullptr;
}

// A source already in the list stays where it is; a new one takes the place of the first
// destroyed one, or goes at the end.
void remember(std::vector<Ref<AudioSource>>& list, AudioSource& source) {
  if (std::find(list.begin(), list.end(), Ref<AudioSource>(source)) != list.end()) return;
  // Reusing a destroyed entry keeps the list from growing with every short-lived source.
  auto gone = std::find_if(list.begin(), list.end(), [](const Ref<AudioSource>& r) { return !r; });
  if (gone != list.end())
    *gone = Ref<AudioSource>(source);
  else
    list.emplace_back(source);
}

}  // namespace

// Lets play() and followVolume() serve effects and music alike: the member pointers pick a
// controller's vectors and fallback source, and `value` points at the live volume.
struct SoundController::Table {
  std::vector<SoundLink> SoundController::*links;
  std::vector<Ref<AudioSource>> SoundController::*list;
  Ref<AudioSource> SoundController::*fallback;
  float* value;  // the player's volume for this table
};

const SoundController::Table SoundController::kEffectTable{
    &SoundController::sounds, &SoundController::soundList, &SoundController::soundSource,
    &Global::soundValue};
const SoundController::Table SoundController::kMusicTable{
    &SoundController::musics, &SoundController::musicList, &SoundController::musicSource,
    &Global::musicValue};

SoundController& SoundController::attachTo(GameObject& host, Setup setup) {
  // Set inside the lambda, so the dereference at the end relies on build() running it before
  // returning.
  SoundController* made = nullptr;
  host.world().build([&] {
    auto& main = host.addComponent<AudioSource>();
    main.loop = setup.mainSourceLoops;
    Ref<AudioSource> music;
    // child() finds these objects by name among the direct children, so they must sit right under
    // the host.
    for (std::string_view name : {kButton, kCollectable, kSpecialSounds, kMusic}) {
      GameObject& child = host.world().createObject(std::string(name), &host.transform());
      auto& source = child.addComponent<AudioSource>();
      if (name == kMusic) {
        source.loop = setup.musicLoops;
        music = Ref<AudioSource>(source);
      }
    }
    std::vector<Ref<AudioSource>> pool;
    // A request for zero or fewer still gets one source.
    for (int i = 0; i < std::max(setup.oneShotSources, 1); ++i) {
      GameObject& child = host.world().createObject(std::string(kOneShot), &host.transform());
      pool.emplace_back(child.addComponent<AudioSource>());
    }
    made = &host.addComponent<SoundController>();
    made->oneShotSources = std::move(pool);
    made->sounds = std::move(setup.sounds);
    made->musics = std::move(setup.musics);
    made->soundSource = Ref<AudioSource>(main);
    made->musicSource = music;
  });
  return *made;
}

void SoundController::awake() {
  // Taken at creation rather than before the first frame, so that whatever starts in the same
  // scene (the splash starting the music) already finds the controller.
  _musicVol = playerVolume(Global::musicValue);
  _soundVol = playerVolume(Global::soundValue);
  instance = Ref<SoundController>(*this);
  world().dontDestroyOnLoad(gameObject());
}

AudioSource* SoundController::child(std::string_view name) const {
  for (Transform* c : transform().children())
    if (c->gameObject().name() == name)
      if (auto* source = c->gameObject().getComponent<AudioSource>()) return source;
  return nullptr;
}

AudioSource* SoundController::oneShotSource() {
  // Taken in turn, so when every one is busy the sound started longest ago gives way.
  const size_t n = oneShotSources.size();
  AudioSource* busy = nullptr;
  for (size_t k = 0; k < n; ++k) {
    // With four sources and the turn at 2, the search goes 2, 3, 0, 1. If all are playing, source
    // 2 is reused and the turn moves to 3. An empty pool skips the loop and returns null, so the
    // modulo never sees zero.
    const size_t i = (nextOneShot_ + k) % n;
    AudioSource* s = oneShotSources[i].get();
    if (!s) continue;
    if (!busy) busy = s;
    if (!s->isPlaying()) {
      nextOneShot_ = i + 1;
      return s;
    }
  }
  if (busy) ++nextOneShot_;
  return busy;
}

void SoundController::play(const Table& table, std::string_view name, AudioSource* target) {
  const SoundLink* link = linkNamed(this->*table.links, name);
  if (!link) {
    log::debug("sound: nothing called '{}' to play", name);
    return;
  }
  AudioSource* main = (this->*table.fallback).get();
  // Only an effect that does not loop and has no source of its own goes to the pool. A looping bed
  // and music fall back to the table's main source, as does a one-shot when the pool has no live
  // source.
  if (!target && &table == &kEffectTable && !link->loops) target = oneShotSource();
  if (!target) target = main;
  if (!target) return;
  target->clip = link->sound;
  target->volume = playerVolume(*table.value) * link->volume;
  // Set on each use, since the main source may still be looping from an earlier bed. Other sources
  // keep their own loop flag.
  if (&table == &kEffectTable && target == main) target->loop = link->loops;
  target->play();
  remember(this->*table.list, *target);
}

void SoundController::followVolume(const Table& table, float& applied) {
  const float volume = playerVolume(*table.value);
  // playerVolume() turns NaN into 1, so this test settles; a raw NaN would differ from itself and
  // rewrite the volumes every frame.
  if (volume == applied) return;
  applied = volume;
  // With the player at 0.5 and a sound at 0.8 the source gets 0.4. A source whose clip is not in
  // the table keeps its volume.
  for (const Ref<AudioSource>& ref : this->*table.list)
    if (AudioSource* s = ref.get())
      if (const SoundLink* link = linkWithClip(this->*table.links, s->clip))
        s->volume = link->volume * volume;
}

void SoundController::update() {
  // The child sources play where the listener is.
  if (const Camera* camera = Camera::main(world()))
    transform().setPosition(camera->transform().position());
  followVolume(kMusicTable, _musicVol);
  followVolume(kEffectTable, _soundVol);
}

void SoundController::GameSoundsControl(bool isStop) {
  const AudioSource* button = child(kButton);
  for (const Ref<AudioSource>& ref : soundList)
    if (AudioSource* s = ref.get(); s && s != button) s->mute = isStop;
}

void SoundController::playSpin() {
  const SoundLink* link = linkNamed(sounds, "Spin");
  AudioSource* main = soundSource.get();
  if (!link || !main) return;
  main->clip = link->sound;
  main->volume = playerVolume(Global::soundValue) * link->volume;
  // Looped whatever the link's own flag says; play() would follow the flag and could send the
  // sound to the pool, where stopSpin() would not reach it.
  main->loop = true;
  main->play();
  remember(soundList, *main);
}

void SoundController::stopSpin() {
  // Stops whatever the main effect source is playing, not just the spin.
  if (AudioSource* main = soundSource.get()) {
    main->loop = false;
    main->stop();
  }
}

void SoundController::PlaySound(std::string_view name, AudioSource* source) {
  if (SoundController* c = instance.get()) {
    c->play(kEffectTable, name, source);
    // Sent for any name, even one that play() did not find.
    Captions::onSound(c->world(), name);
  }
}

void SoundController::PlayMusic(std::string_view name, AudioSource* source) {
  if (SoundController* c = instance.get()) c->play(kMusicTable, name, source);
}

void SoundController::ButtonClick() {
  if (SoundController* c = instance.get())
    if (AudioSource* s = c->child(kButton)) c->play(kEffectTable, "Button", s);
}

void SoundController::PlayCollectable(std::string_view name) {
  if (SoundController* c = instance.get())
    if (AudioSource* s = c->child(kCollectable)) c->play(kEffectTable, name, s);
}

void SoundController::PlaySpecialSound(std::string_view name) {
  if (SoundController* c = instance.get())
    if (AudioSource* s = c->child(kSpecialSounds)) {
      c->play(kEffectTable, name, s);
      Captions::onSound(c->world(), name);
    }
}

void SoundController::StopSource(std::string_view name) {
  // Here `name` is a child object such as "Music", not a sound; the first matching child with a
  // source is stopped.
  if (SoundController* c = instance.get())
    if (AudioSource* s = c->child(name)) s->stop();
}

void SoundController::PlayGameMusic() {
  SoundController* c = instance.get();
  if (!c) return;
  AudioSource* music = c->musicSource.get();
  // A track already playing carries on, so repeated calls do not restart it.
  if (music && !music->isPlaying()) c->play(kMusicTable, "Background", music);
}

void SoundController::StopGameSounds() {
  if (SoundController* c = instance.get()) c->GameSoundsControl(true);
}

void SoundController::PlayGameSounds() {
  if (SoundController* c = instance.get()) c->GameSoundsControl(false);
}

void SoundController::PlaySpinSound() {
  if (SoundController* c = instance.get()) c->playSpin();
}

void SoundController::stopSpinSound() {
  if (SoundController* c = instance.get()) c->stopSpin();
}

}  // namespace tw
