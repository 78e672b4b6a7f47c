/*
 * Each override lets SilentBackend change the voice first, then appends an event, so the event
 * shows the state after the call. Calls on an unknown voice leave no event. Creation, destruction,
 * placement and update are not recorded, so a sound that simply runs out leaves no Stop.
 */
#include "engine/audio/RecordingBackend.h"

namespace tw {

void RecordingBackend::record(Kind kind, Voice voice) {
  const VoiceState* s = this->voice(voice);
  if (!s) return;
  // Label and clip name are copied, so the event stays readable after its voice is destroyed.
  events_.push_back(Event{kind, voice, s->label, s->clip ? s->clip->name() : std::string(), s->gain,
                          s->muted, s->looping});
}

void RecordingBackend::setClip(Voice voice, const AudioClipPtr& clip) {
  SilentBackend::setClip(voice, clip);
  record(Kind::Clip, voice);
}

void RecordingBackend::setGain(Voice voice, float gain) {
  SilentBackend::setGain(voice, gain);
  record(Kind::Gain, voice);
}

void RecordingBackend::setMuted(Voice voice, bool muted) {
  SilentBackend::setMuted(voice, muted);
  record(Kind::Mute, voice);
}

void RecordingBackend::setLooping(Voice voice, bool looping) {
  SilentBackend::setLooping(voice, looping);
  record(Kind::Loop, voice);
}

void RecordingBackend::play(Voice voice) {
  SilentBackend::play(voice);
  record(Kind::Play, voice);
}

void RecordingBackend::pause(Voice voice) {
  SilentBackend::pause(voice);
  record(Kind::Pause, voice);
}

void RecordingBackend::resume(Voice voice) {
  SilentBackend::resume(voice);
  record(Kind::Resume, voice);
}

void RecordingBackend::stop(Voice voice) {
  SilentBackend::stop(voice);
  record(Kind::Stop, voice);
}

std::vector<RecordingBackend::Event> RecordingBackend::events(Kind kind,
                                                              std::string_view label) const {
  std::vector<Event> out;
  for (const Event& e : events_)
    if (e.kind == kind && (label.empty() || e.label == label)) out.push_back(e);
  return out;
}

const SilentBackend::VoiceState* RecordingBackend::voiceLabelled(std::string_view label) const {
  const VoiceState* newest = nullptr;
  Voice newestId = 0;
  // Ids only grow, so the highest is the newest: if 2 and 5 share a label and 5 was destroyed, 2
  // is returned. A voice with no event since clear() is not found.
  for (const Event& e : events_)
    if (e.label == label && e.voice > newestId)
      if (const VoiceState* s = voice(e.voice)) {
        newest = s;
        newestId = e.voice;
      }
  return newest;
}

}  // namespace tw
