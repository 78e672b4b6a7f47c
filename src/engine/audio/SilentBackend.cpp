/*
 * Keeps a table of voices by id; the calls only set flags and fields, and update alone moves the
 * clocks and ends sounds. A paused voice still counts as playing inside, and isPlaying combines
 * both flags. Ids start at 1 and are not reused, so a late call on a destroyed voice does nothing.
 */
#include "engine/audio/SilentBackend.h"

namespace tw {

AudioBackend::Voice SilentBackend::createVoice(std::string_view label) {
  const Voice v = next_++;
  voices_[v].label = std::string(label);
  return v;
}

void SilentBackend::destroyVoice(Voice voice) {
  voices_.erase(voice);
}

SilentBackend::VoiceState* SilentBackend::find(Voice voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const SilentBackend::VoiceState* SilentBackend::voice(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

void SilentBackend::setClip(Voice voice, const AudioClipPtr& clip) {
  if (VoiceState* s = find(voice)) {
    s->clip = clip;
    // A new clip leaves the voice stopped at its start until play is called.
    s->playing = s->paused = false;
    s->cursor = 0;
  }
}

void SilentBackend::setGain(Voice voice, float gain) {
  if (VoiceState* s = find(voice)) s->gain = gain;
}

void SilentBackend::setMuted(Voice voice, bool muted) {
  if (VoiceState* s = find(voice)) s->muted = muted;
}

void SilentBackend::setLooping(Voice voice, bool looping) {
  if (VoiceState* s = find(voice)) s->looping = looping;
}

void SilentBackend::setPlacement(Voice voice, const VoicePlacement& placement) {
  if (VoiceState* s = find(voice)) s->placement = placement;
}

void SilentBackend::play(Voice voice) {
  if (VoiceState* s = find(voice)) {
    // Without a clip there is nothing to time, so the voice stays stopped.
    s->playing = s->clip != nullptr;
    s->paused = false;
    s->cursor = 0;
  }
}

void SilentBackend::pause(Voice voice) {
  if (VoiceState* s = find(voice); s && s->playing) s->paused = true;
}

void SilentBackend::resume(Voice voice) {
  // Clears only the pause, so a stopped voice stays stopped and a paused one goes on from its
  // cursor.
  if (VoiceState* s = find(voice)) s->paused = false;
}

void SilentBackend::stop(Voice voice) {
  if (VoiceState* s = find(voice)) {
    s->playing = s->paused = false;
    s->cursor = 0;
  }
}

bool SilentBackend::isPlaying(Voice voice) const {
  const VoiceState* s = this->voice(voice);
  return s && s->playing && !s->paused;
}

void SilentBackend::update(float realSeconds) {
  for (auto& [id, s] : voices_) {
    if (!s.playing || s.paused || !s.clip) continue;
    s.cursor += realSeconds;
    const double length = s.clip->seconds();
    if (s.cursor < length) continue;
    // Drops all whole loops at once, so a long frame keeps its remainder: a 2 s clip at 6.5 s
    // loses 3 loops and lands at 0.5. A clip of zero length would divide by zero, so it ends even
    // when looping.
    if (s.looping && length > 0)
      s.cursor -= length * static_cast<long>(s.cursor / length);
    else
      s.playing = false;
  }
}

}  // namespace tw
