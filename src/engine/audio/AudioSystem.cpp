/*
 * Turns the state that game code leaves on sources into mixer calls, once per frame. Each adopted
 * source has a Tracked record of what the backend was last told; sync compares the two and sends
 * the differences. One-shots get voices of their own, apart from the source's main clip. Within a
 * frame the backend's clock moves first, then the listener is placed, then the sources are synced,
 * and records of vanished sources are dropped last.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace tw {
namespace {

// A sound that does not loop counts as playing this long past its length: a device starts a
// voice a mixing period late, and its last samples must not be cut.
constexpr double kEndGrace = 0.03;

// std::clamp hands a NaN back unchanged, so it is turned into silence first; a NaN gain would also
// differ from itself and be sent again every frame.
float audibleVolume(float v) {
  return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() {
  for (Tracked& t : sources_) release(t);
}

AudioSystem& AudioSystem::install(World& world, const AudioOptions& options) {
  return world.addSystem(std::make_unique<AudioSystem>(AudioBackend::open(options)));
}

void AudioSystem::adopt(AudioSource& source) {
  if (!known_.insert(key(source.handle())).second) return;
  Tracked t;
  t.source = Ref<AudioSource>(source);
  t.handle = source.handle();
  sources_.push_back(std::move(t));
}

void AudioSystem::adopt(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), Ref<AudioListener>(listener)) ==
      listeners_.end())
    listeners_.emplace_back(listener);
}

// Catches components whose awake found no audio system in the world. Those already adopted are met
// again here, and adopt ignores them.
void AudioSystem::adoptExisting(World& world) {
  adoptedExisting_ = true;
  for (AudioSource* s : world.findObjectsOfType<AudioSource>(true)) adopt(*s);
  for (AudioListener* l : world.findObjectsOfType<AudioListener>(true)) adopt(*l);
}

size_t AudioSystem::voiceCount() const {
  size_t n = 0;
  for (const Tracked& t : sources_) n += (t.voice != 0) + t.shots.size();
  return n;
}

void AudioSystem::afterLateUpdate(World& world) {
  if (!adoptedExisting_) adoptExisting(world);
  const double now = world.time().realtimeSinceStartup;
  // A negative last time marks the first frame, which has no earlier one to measure from: it
  // counts as zero seconds and skips the backend's update.
  frameSeconds_ = lastRealTime_ >= 0 ? now - lastRealTime_ : 0;
  if (lastRealTime_ >= 0) backend_->update(static_cast<float>(frameSeconds_));
  lastRealTime_ = now;

  updateListener();
  for (Tracked& t : sources_) {
    if (AudioSource* s = t.source.get())
      sync(t, *s);
    else
      release(t);
  }
  // Runs after the loop has released the voices of dead sources, since the record holds the only
  // voice ids. The key comes from the stored handle because the source can no longer be asked.
  std::erase_if(sources_, [this](const Tracked& t) {
    if (t.source) return false;
    known_.erase(key(t.handle));
    return true;
  });
}

void AudioSystem::updateListener() {
  std::erase_if(listeners_, [](const Ref<AudioListener>& l) { return !l; });
  for (const Ref<AudioListener>& ref : listeners_) {
    const AudioListener& l = *ref;
    if (!l.isActiveAndEnabled()) continue;
    const Transform& tr = l.transform();
    const ListenerPose pose{tr.position(), tr.forward(), tr.up()};
    if (!listenerSent_ || pose != listenerPose_) backend_->setListener(pose);
    listenerPose_ = pose;
    listenerSent_ = true;
    return;
  }
}

bool AudioSystem::readyToPlay(const AudioClipPtr& clip) const {
  // A clip the backend holds plays without its own samples; testing ready() alone would make it
  // again after every release.
  if (clip->ready() || backend_->holds(clip)) return true;
  // Long clips are made on a worker and start a few frames late; the frame never waits.
  if (clip->making() == AudioClip::Making::InBackground) {
    clip->prepareAsync();
    return false;
  }
  clip->prepare();
  return true;
}

void AudioSystem::sync(Tracked& t, AudioSource& s) {
  // Handled before syncOneShots takes over the new requests, so one-shots queued after the stop()
  // survive it and only the older ones end.
  if (s.stopSerial_ != t.stopSerial) {
    t.stopSerial = s.stopSerial_;
    releaseShots(t);
  }
  if (s.playSerial_ != t.playSerial) {
    t.playSerial = s.playSerial_;
    t.started = false;  // a new play() restarts the clip even if it is playing
  }
  if (!s.playing_) {
    if (t.voice) release(t);
  } else if (!t.started) {
    // When the clip is not ready, started stays false and this branch tries again next frame.
    start(t, s);
  } else if (s.clip != t.clip) {
    // The clip was swapped under a playing source: it stops, as it would on a device.
    s.playing_ = s.paused_ = false;
    release(t);
  } else {
    pushSettings(t, s, false);
    if (s.paused_ != t.paused) {
      s.paused_ ? backend_->pause(t.voice) : backend_->resume(t.voice);
      t.paused = s.paused_;
    }
    // ended() also advances the clock, so the paused test must come first: it keeps a paused
    // sound's elapsed time standing still.
    if (!t.paused && ended(t, s)) {
      s.playing_ = false;
      release(t);
    }
  }
  syncOneShots(t, s);
}

bool AudioSystem::start(Tracked& t, AudioSource& s) {
  if (!readyToPlay(s.clip)) {
    if (t.voice) backend_->stop(t.voice);  // a restart with a clip still being made
    return false;
  }
  if (!t.voice) t.voice = backend_->createVoice(s.gameObject().name());
  backend_->setClip(t.voice, s.clip);
  t.clip = s.clip;
  // Everything is sent, changed or not, because a new voice has none of these settings yet; this
  // comes before play() so the first samples are heard with them.
  pushSettings(t, s, true);
  backend_->play(t.voice);
  t.started = true;
  t.elapsed = 0;
  t.paused = false;
  // The source may have been paused while its clip was still being made. The voice is started and
  // paused at once, so a later unPause() has something to resume.
  if (s.paused_) {
    backend_->pause(t.voice);
    t.paused = true;
  }
  return true;
}

bool AudioSystem::ended(Tracked& t, const AudioSource& s) const {
  // Kept by the frame clock rather than asked of the device: a headless run that plays minutes
  // in a second hears the same sounds end at the same frames as a player.
  t.elapsed += frameSeconds_;
  const double length = t.clip ? t.clip->seconds() : 0;
  // A 1.5 second clip is let go on the first frame where elapsed reaches 1.53.
  if (!s.loop) return t.elapsed >= length + kEndGrace;
  // Wrapping keeps elapsed within the current pass: a 2 second loop at 2.01 goes back to 0.01. If
  // loop is then switched off, the sound ends with that pass, not at once. The length test keeps
  // fmod from dividing by zero.
  if (length > 0 && t.elapsed >= length) t.elapsed = std::fmod(t.elapsed, length);
  return false;
}

VoicePlacement AudioSystem::placementOf(const AudioSource& s) {
  // A flat source reports a fixed position, so moving its object does not change the placement or
  // cause another call to the backend.
  return VoicePlacement{s.spatial, s.spatial ? s.transform().position() : glm::vec3(0),
                        s.minDistance, s.maxDistance};
}

void AudioSystem::pushSettings(Tracked& t, const AudioSource& s, bool force) {
  const float gain = audibleVolume(s.volume);
  const VoicePlacement placement = placementOf(s);
  if (force || gain != t.gain) backend_->setGain(t.voice, gain);
  if (force || s.mute != t.muted) backend_->setMuted(t.voice, s.mute);
  if (force || s.loop != t.looping) backend_->setLooping(t.voice, s.loop);
  if (force || placement != t.placement) backend_->setPlacement(t.voice, placement);
  t.gain = gain;
  t.muted = s.mute;
  t.looping = s.loop;
  t.placement = placement;
}

void AudioSystem::pushShotSettings(OneShot& shot, const AudioSource& s, bool force) {
  // The source's volume is clamped before scaling as well as after: volume 3 with scale 0.5 gives
  // 0.5, where a single clamp at the end would give 1.
  const float gain = audibleVolume(audibleVolume(s.volume) * shot.volumeScale);
  if (force || gain != shot.gain) backend_->setGain(shot.voice, gain);
  if (force || s.mute != shot.muted) backend_->setMuted(shot.voice, s.mute);
  if (force || s.spatial) backend_->setPlacement(shot.voice, placementOf(s));
  shot.gain = gain;
  shot.muted = s.mute;
}

void AudioSystem::syncOneShots(Tracked& t, AudioSource& s) {
  for (AudioSource::OneShotRequest& r : s.oneShots_)
    t.pendingShots.push_back(OneShot{0, std::move(r.clip), r.volumeScale});
  s.oneShots_.clear();

  // Requests whose clip is still being made stay in the list and are tried again each frame,
  // without holding back those behind them.
  for (auto it = t.pendingShots.begin(); it != t.pendingShots.end();) {
    if (!readyToPlay(it->clip)) {
      ++it;
      continue;
    }
    OneShot shot = std::move(*it);
    it = t.pendingShots.erase(it);
    shot.voice = backend_->createVoice(s.gameObject().name());
    backend_->setClip(shot.voice, shot.clip);
    pushShotSettings(shot, s, true);
    backend_->play(shot.voice);
    t.shots.push_back(std::move(shot));
  }
  for (OneShot& shot : t.shots) pushShotSettings(shot, s, false);
  // A one-shot has no clock here, unlike the main clip: the backend says when it is over, and its
  // voice is destroyed then.
  std::erase_if(t.shots, [this](const OneShot& shot) {
    if (backend_->isPlaying(shot.voice)) return false;
    backend_->destroyVoice(shot.voice);
    return true;
  });
}

void AudioSystem::release(Tracked& t) {
  if (t.voice) {
    backend_->stop(t.voice);
    backend_->destroyVoice(t.voice);
  }
  t.voice = 0;
  t.clip.reset();
  t.started = t.paused = false;
  // audibleVolume never returns a negative number, so no real gain can match this one.
  t.gain = -1;
  // One-shots outlast the main clip, so while the source lives they are left to finish; stop()
  // ends them through its serial in sync.
  if (!t.source) releaseShots(t);
}

void AudioSystem::releaseShots(Tracked& t) {
  for (OneShot& shot : t.shots) {
    backend_->stop(shot.voice);
    backend_->destroyVoice(shot.voice);
  }
  t.shots.clear();
  t.pendingShots.clear();
}

}  // namespace tw
