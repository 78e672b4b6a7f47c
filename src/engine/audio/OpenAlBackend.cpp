#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace tw {
namespace {

// OpenAL is right-handed with -z ahead; our world is left-handed with +z ahead. Mirroring z
// keeps left on the left.
glm::vec3 toAl(const glm::vec3& v) {
  return {v.x, v.y, -v.z};
}

ALCdevice* asDevice(void* p) {
  return static_cast<ALCdevice*>(p);
}
ALCcontext* asContext(void* p) {
  return static_cast<ALCcontext*>(p);
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::open(const std::string& device, std::string& why) {
  ALCdevice* dev = alcOpenDevice(device.empty() ? nullptr : device.c_str());
  if (!dev) {
    why = device.empty() ? "no audio output device could be opened"
                         : fmt::format("audio device '{}' could not be opened", device);
    return nullptr;
  }
  ALCcontext* ctx = alcCreateContext(dev, nullptr);
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    why = "the audio device opened but refused a mixing context";
    if (ctx) alcDestroyContext(ctx);
    alcCloseDevice(dev);
    return nullptr;
  }
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(dev, ctx));
}

OpenAlBackend::OpenAlBackend(void* device, void* context) : device_(device), context_(context) {
  const ALCchar* n = alcGetString(asDevice(device_), ALC_DEVICE_SPECIFIER);
  deviceName_ = n ? n : "";
  floatFormats_ = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  check("setting up the mixer");
}

OpenAlBackend::~OpenAlBackend() {
  for (auto& [id, v] : voices_) {
    detach(v);
    alDeleteSources(1, &v.source);
  }
  for (auto& [clip, b] : buffers_)
    alDeleteBuffers(static_cast<ALsizei>(b.buffers.size()), b.buffers.data());
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(asContext(context_));
  alcCloseDevice(asDevice(device_));
}

void OpenAlBackend::check(const char* what) const {
  const ALenum err = alGetError();
  // A handful of lines is enough to diagnose; a broken driver must not flood the log.
  if (err != AL_NO_ERROR && errorsLogged_ < 8) {
    ++errorsLogged_;
    const ALchar* text = alGetString(err);
    log::warn("audio: OpenAL error while {}: {}", what, text ? text : "unknown");
  }
}

OpenAlBackend::VoiceData* OpenAlBackend::find(Voice voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

AudioBackend::Voice OpenAlBackend::createVoice(std::string_view label) {
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    // Out of mixer channels: this sound stays silent, the game goes on.
    if (errorsLogged_ < 8) {
      ++errorsLogged_;
      log::warn("audio: no free channel for '{}'", label);
    }
    return 0;
  }
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
  const Voice id = next_++;
  voices_[id].source = source;
  return id;
}

void OpenAlBackend::destroyVoice(Voice voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  detach(it->second);
  alDeleteSources(1, &it->second.source);
  voices_.erase(it);
  check("releasing a channel");
}

void OpenAlBackend::dropExpiredBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(static_cast<ALsizei>(it->second.buffers.size()), it->second.buffers.data());
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {

// A clip longer than this goes to OpenAL as a queue of pieces this long.
constexpr size_t kPieceBytes = size_t{1} << 20;
// A streamed voice's buffers, one piece each (the music's are 3.6 s): while one plays the others
// wait queued, so a frame may stall for seconds before the voice runs dry.
constexpr size_t kStreamBuffers = 3;
// Finished pieces the producer keeps ready beside them, to refill a buffer the moment it frees.
constexpr size_t kStreamAhead = 1;

}  // namespace

bool OpenAlBackend::holds(const AudioClipPtr& clip) const {
  auto it = buffers_.find(clip.get());
  return it != buffers_.end() && it->second.clip.lock() == clip;
}

const std::vector<uint32_t>& OpenAlBackend::buffersFor(const AudioClipPtr& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end() && it->second.clip.lock() == clip) return it->second.buffers;
  dropExpiredBuffers();

  CachedBuffer& cached = buffers_[clip.get()];
  cached = CachedBuffer{clip, {}};
  const PcmData& pcm = clip->pcm();
  if (pcm.frames() == 0) return cached.buffers;
  const bool stereo = pcm.channels == 2;
  const auto upload = [&](ALenum format, const auto* data, size_t first, size_t count) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format, data + first, static_cast<ALsizei>(count * sizeof(*data)),
                 pcm.sampleRate);
    cached.buffers.push_back(buffer);
  };
  // Whole frames a piece; each piece's memory is handed back as soon as OpenAL has copied it.
  const auto inPieces = [&](ALenum format, const auto& samples) {
    const size_t channels = static_cast<size_t>(pcm.channels);
    const size_t piece =
        std::max<size_t>(kPieceBytes / sizeof(samples[0]) / channels, 1) * channels;
    for (size_t first = 0; first < samples.size(); first += piece) {
      const size_t count = std::min(piece, samples.size() - first);
      upload(format, samples.data(), first, count);
      clip->samplesCopied(first, count);
    }
  };
  if (const auto* f = std::get_if<std::vector<float>>(&pcm.samples)) {
    if (floatFormats_) {
      inPieces(stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, *f);
    } else {
      const std::vector<int16_t> converted = PcmData::toInt16(*f);
      inPieces(stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, converted);
    }
  } else {
    inPieces(stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
             std::get<std::vector<int16_t>>(pcm.samples));
  }
  check("uploading a sound");
  // OpenAL keeps its own copy for as long as the clip lives; ours would only double it.
  clip->releaseSamples();
  return cached.buffers;
}

void OpenAlBackend::detach(VoiceData& v) {
  alSourceStop(v.source);
  alSourcei(v.source, AL_BUFFER, 0);
  if (v.stream) {
    alDeleteBuffers(static_cast<ALsizei>(v.stream->buffers.size()), v.stream->buffers.data());
    v.stream.reset();  // its producer gives up the piece it is making
  }
  v.clip.reset();
}

void OpenAlBackend::attachStream(VoiceData& v, const AudioClipPtr& clip) {
  std::shared_ptr<const StreamedSound> sound = clip->stream();
  if (!sound || sound->frames() == 0) return;
  auto s = std::make_unique<Streaming>();
  s->producer = std::make_unique<StreamProducer>(std::move(sound), kStreamAhead);
  s->buffers.resize(kStreamBuffers);
  alGenBuffers(static_cast<ALsizei>(kStreamBuffers), s->buffers.data());
  s->idle = s->buffers;
  // The stream loops by going on; a looping source would replay its queue instead.
  alSourcei(v.source, AL_LOOPING, AL_FALSE);
  v.stream = std::move(s);
}

void OpenAlBackend::setClip(Voice voice, const AudioClipPtr& clip) {
  VoiceData* v = find(voice);
  if (!v) return;
  detach(*v);
  v->clip = clip;
  if (clip && clip->streamed()) {
    attachStream(*v, clip);
  } else if (clip) {
    const std::vector<uint32_t>& buffers = buffersFor(clip);
    if (buffers.size() == 1) alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffers[0]));
    // A looping source plays its queue round again from the first piece.
    if (buffers.size() > 1)
      alSourceQueueBuffers(v->source, static_cast<ALsizei>(buffers.size()), buffers.data());
  }
  check("attaching a sound");
}

void OpenAlBackend::feed(VoiceData& v) {
  Streaming& s = *v.stream;
  ALint state = AL_STOPPED;
  alGetSourcei(v.source, AL_SOURCE_STATE, &state);
  // A stopped source counts every queued buffer as played: refilled then, the pieces would go
  // by unheard. Only a source that is to play again takes new ones.
  if (!s.wanted && state != AL_PAUSED && state != AL_INITIAL) return;
  ALint processed = 0;
  alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
  for (ALint i = 0; i < processed; ++i) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(v.source, 1, &buffer);
    s.idle.push_back(buffer);
  }
  const StreamedSound& sound = s.producer->sound();
  const ALenum format = sound.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  while (!s.idle.empty() && !s.lastIn) {
    std::optional<std::vector<int16_t>> piece = s.producer->take();
    if (!piece) break;
    s.started = true;
    if (piece->empty()) break;
    const ALuint buffer = s.idle.back();
    s.idle.pop_back();
    alBufferData(buffer, format, piece->data(), static_cast<ALsizei>(piece->size() * 2),
                 sound.sampleRate());
    alSourceQueueBuffers(v.source, 1, &buffer);
    s.handed += piece->size() / static_cast<size_t>(sound.channels());
    if (s.handed >= sound.frames()) {
      s.handed = 0;
      s.lastIn = !s.looping;
    }
  }
  ALint queued = 0;
  alGetSourcei(v.source, AL_BUFFERS_QUEUED, &queued);
  // Not yet started, or run dry and given new pieces since: what is queued now is unheard.
  if (s.wanted && state != AL_PLAYING && state != AL_PAUSED && queued > 0) {
    if (state == AL_STOPPED) log::debug("audio: a stream ran dry; restarted");
    alSourcePlay(v.source);
  }
  check("streaming a sound");
}

void OpenAlBackend::update(float /*realSeconds*/) {
  for (auto& [id, v] : voices_)
    if (v.stream) feed(v);
}

void OpenAlBackend::applyGain(const VoiceData& v) {
  alSourcef(v.source, AL_GAIN, v.muted ? 0.0f : v.gain);
}

void OpenAlBackend::setGain(Voice voice, float gain) {
  if (VoiceData* v = find(voice)) {
    v->gain = gain;
    applyGain(*v);
  }
}

void OpenAlBackend::setMuted(Voice voice, bool muted) {
  if (VoiceData* v = find(voice)) {
    v->muted = muted;
    applyGain(*v);
  }
}

void OpenAlBackend::setLooping(Voice voice, bool looping) {
  VoiceData* v = find(voice);
  if (v && v->stream)
    v->stream->looping = looping;
  else if (v)
    alSourcei(v->source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::setPlacement(Voice voice, const VoicePlacement& p) {
  VoiceData* v = find(voice);
  if (!v) return;
  const glm::vec3 pos = p.spatial ? toAl(p.position) : glm::vec3(0);
  alSourcei(v->source, AL_SOURCE_RELATIVE, p.spatial ? AL_FALSE : AL_TRUE);
  alSource3f(v->source, AL_POSITION, pos.x, pos.y, pos.z);
  alSourcef(v->source, AL_ROLLOFF_FACTOR, p.spatial ? 1.0f : 0.0f);
  alSourcef(v->source, AL_REFERENCE_DISTANCE, std::max(p.minDistance, 0.01f));
  alSourcef(v->source, AL_MAX_DISTANCE, std::max(p.maxDistance, p.minDistance));
}

void OpenAlBackend::play(Voice voice) {
  VoiceData* v = find(voice);
  if (!v) return;
  if (Streaming* s = v->stream.get()) {
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
    s->idle = s->buffers;
    // A producer still at the first frame (the clip was just set) need not begin again.
    if (s->started) s->producer->restart();
    s->started = s->lastIn = s->stopped = false;
    s->handed = 0;
    s->wanted = true;
    feed(*v);
  } else {
    alSourceRewind(v->source);
    alSourcePlay(v->source);
  }
  check("starting a sound");
}

void OpenAlBackend::pause(Voice voice) {
  VoiceData* v = find(voice);
  if (!v) return;
  if (v->stream) v->stream->wanted = false;
  alSourcePause(v->source);
}

void OpenAlBackend::resume(Voice voice) {
  VoiceData* v = find(voice);
  if (!v) return;
  if (Streaming* s = v->stream.get()) {
    // Where it was paused, even if it ran dry meanwhile; a stopped stream stays stopped.
    if (s->stopped) return;
    s->wanted = true;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(v->source);
    feed(*v);
    return;
  }
  alSourcePlay(v->source);
}

void OpenAlBackend::stop(Voice voice) {
  VoiceData* v = find(voice);
  if (!v) return;
  if (Streaming* s = v->stream.get()) {
    s->wanted = false;
    s->stopped = true;
  }
  alSourceStop(v->source);
}

bool OpenAlBackend::isPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
  if (const Streaming* s = it->second.stream.get())
    // Waiting for its first pieces or run dry, a stream still plays; once its last piece was
    // heard it is done.
    return s->wanted && !(s->lastIn && state == AL_STOPPED);
  return state == AL_PLAYING;
}

void OpenAlBackend::setListener(const ListenerPose& pose) {
  const glm::vec3 p = toAl(pose.position), f = toAl(pose.forward), u = toAl(pose.up);
  const ALfloat orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace tw
