#pragma once
// Every sound effect and the music, by name. Callers name a sound and, if they have one, the
// source to play it on; the controller looks the name up in its tables, plays the clip at the
// player's volume times the sound's own, and remembers each source it used so that moving a
// volume slider reaches all of them in the next frame. It also mutes the run's sounds while a
// run is paused or over — never the button clicks, never the music.
//
// The controller sits on an object with its main effect source and four child sources,
// "Button", "Collectable", "SpecialSounds" and "Music"; it lives for the whole launch. Every
// static call is safe without one: it then does nothing.
//
// The main source carries the scenery bed ("River", "Sea"). A one-shot asked for without a
// source of its own (a rock's "RockFall") plays on a small pool of "OneShot" children instead:
// on the main source it would cut the bed, which would then stay silent until the next change
// of scenery.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace tw {

class AudioSource;
class GameObject;

struct SoundLink {
  std::string name;
  AudioClipPtr sound;
  float volume = 1;  // 0..1, relative to the player's volume
  // The clip is a seamless loop (a scenery bed): on the main source it repeats; any other
  // sound played there plays once.
  bool loops = false;
};

class SoundController : public Behaviour<SoundController> {
 public:
  static Ref<SoundController> instance;

  std::vector<SoundLink> sounds;
  std::vector<SoundLink> musics;
  Ref<AudioSource> soundSource;
  Ref<AudioSource> musicSource;
  std::vector<Ref<AudioSource>> soundList;
  std::vector<Ref<AudioSource>> musicList;
  float _musicVol = 1;
  float _soundVol = 1;
  // Where one-shots without a source of their own play.
  std::vector<Ref<AudioSource>> oneShotSources;

  // The template: the tables, and whether the main and music sources loop.
  struct Setup {
    std::vector<SoundLink> sounds;
    std::vector<SoundLink> musics;
    bool mainSourceLoops = true;
    bool musicLoops = true;
    int oneShotSources = 4;  // at least 1
  };
  // Puts the controller, its main source, its four child sources and the one-shot pool on
  // `host`.
  static SoundController& attachTo(GameObject& host, Setup setup);

  static void PlaySound(std::string_view name, AudioSource* source = nullptr);
  static void PlayMusic(std::string_view name, AudioSource* source = nullptr);
  static void ButtonClick();
  static void PlayCollectable(std::string_view name);
  static void PlaySpecialSound(std::string_view name);
  static void StopSource(std::string_view name);
  static void PlayGameMusic();
  static void StopGameSounds();
  static void PlayGameSounds();
  static void PlaySpinSound();
  static void stopSpinSound();

  void GameSoundsControl(bool isStop);
  void playSpin();
  void stopSpin();

  void awake() override;
  void update() override;

 private:
  struct Table;
  static const Table kEffectTable;
  static const Table kMusicTable;

  AudioSource* child(std::string_view name) const;
  // A pool source that is free, else the one started longest ago.
  AudioSource* oneShotSource();
  void play(const Table& table, std::string_view name, AudioSource* target);
  void followVolume(const Table& table, float& applied);

  size_t nextOneShot_ = 0;
};

}  // namespace tw
