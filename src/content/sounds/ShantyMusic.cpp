// "Background": the sea shanty under the menus and the runs. A lilting 6/8 in D major at 100
// dotted crotchets a minute, 52 bars (62.4 s) that loop without a seam: an accordion and a tin
// whistle share the tune over a plucked bass, a strummed cittern and a frame drum with a shaker.
//
// The tune is written below as note data, one bar to a string (see Notation.h). The loop
// ends on the dominant so the intro's first D lands as the next verse's downbeat.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "content/sounds/Instruments.h"
#include "content/sounds/Notation.h"
#include "content/sounds/RecipeKit.h"
#include "content/sounds/Reverb.h"
#include "content/sounds/SoundRecipes.h"
#include "engine/core/Log.h"

namespace tw::sounds {
namespace {

constexpr double kEighth = 0.2;
constexpr int kEighthsPerBar = 6;
constexpr double kBar = kEighth * kEighthsPerBar;
constexpr uint64_t kSeed = 0x5EA5'4A17;

// The verse: seven bars, then one of two endings.
constexpr std::array<std::string_view, 7> kVerse = {
    "A4:2 D5 F#5:2 E5",  //
    "D5:2 A4 F#4:2 A4",  //
    "B4:2 D5 G5:2 F#5",  //
    "E5:2 C#5 A4:3",     //
    "A4:2 D5 F#5:2 A5",  //
    "B5:2 A5 F#5:2 D5",  //
    "B4:2 D5 C#5:2 E5",  //
};
constexpr std::string_view kVerseHome = "D5:3 r A4:2";  // round again into the verse
constexpr std::string_view kVerseUp = "D5:3 F#5 A5:2";  // climbing into the chorus
constexpr std::array<std::string_view, 8> kVerseChords = {"D", "D",  "G",   "A",
                                                          "D", "Bm", "G A", "D"};

constexpr std::array<std::string_view, 8> kChorus = {
    "G5:2 F#5 G5:2 B5",   //
    "A5:2 F#5 D5:3",      //
    "E5:2 F#5 E5:2 C#5",  //
    "D5:2 E5 F#5:3",      //
    "G5:2 A5 B5:2 G5",    //
    "A5:2 F#5 D5:2 F#5",  //
    "E5:2 G5 E5:2 C#5",   //
    "D5:4 r:2",           //
};
constexpr std::array<std::string_view, 8> kChorusChords = {"G", "D", "A",    "D",
                                                           "G", "D", "Em A", "D"};

// The bridge turns to the relative minor and walks back up to A for the loop.
constexpr std::array<std::string_view, 8> kBridge = {
    "F#5:2 E5 D5:2 B4",   //
    "G4:2 B4 D5:3",       //
    "F#5:2 E5 D5:2 F#5",  //
    "E5:3 C#5:3",         //
    "D5:2 C#5 B4:2 D5",   //
    "B4:2 G4 B4:2 D5",    //
    "C#5:2 E5 A5:2 G5",   //
    "E5:3 C#5 A4:2",      //
};
constexpr std::array<std::string_view, 8> kBridgeChords = {"Bm", "G", "D",  "A",
                                                           "Bm", "G", "A7", "A"};

constexpr std::array<std::string_view, 4> kIntroChords = {"D", "G", "A", "A"};

enum class Lead { None, Reed, Whistle, Both };

struct Section {
  std::vector<std::string_view> melody;  // empty: the band alone
  std::vector<std::string_view> chords;
  Lead lead = Lead::None;
  bool shaker = false;
  bool drumsLight = false;  // taps only, the full beat comes back for the last two bars
};

std::vector<std::string_view> verse(std::string_view ending) {
  std::vector<std::string_view> bars(kVerse.begin(), kVerse.end());
  bars.push_back(ending);
  return bars;
}

template <size_t N>
std::vector<std::string_view> bars(const std::array<std::string_view, N>& a) {
  return {a.begin(), a.end()};
}

std::vector<Section> arrangement() {
  return {
      {{}, bars(kIntroChords), Lead::None, false, false},
      {verse(kVerseHome), bars(kVerseChords), Lead::Reed, false, false},
      {verse(kVerseUp), bars(kVerseChords), Lead::Whistle, true, false},
      {bars(kChorus), bars(kChorusChords), Lead::Reed, true, false},
      {verse(kVerseUp), bars(kVerseChords), Lead::Both, true, false},
      {bars(kChorus), bars(kChorusChords), Lead::Both, true, false},
      {bars(kBridge), bars(kBridgeChords), Lead::Reed, false, true},
  };
}

// Levels of the players, set by ear against each other.
constexpr float kReedGain = 0.24f;
constexpr float kWhistleGain = 0.13f;
constexpr float kBassGain = 0.2f;
constexpr float kStringGain = 0.13f;
constexpr float kDrumGain = 0.3f;
constexpr float kShakerGain = 0.07f;

class Band {
 public:
  Band(Signal& out, uint64_t seed) : out_(out), noise_(seed) {}

  void playBar(double at, const Section& s, size_t bar) {
    const std::vector<ChordSymbol> chords = parseChords(s.chords[bar]);
    if (!s.melody.empty()) melody(at, s.melody[bar], s.lead);
    if (!chords.empty()) {
      bass(at, chords);
      strum(at, chords);
    }
    const bool last = bar + 1 == s.chords.size();
    drums(at, s.drumsLight && bar + 2 < s.chords.size(), last);
    if (s.shaker) shake(at);
  }

 private:
  // A hair of timing and weight so the players sound like people.
  double nudge() { return noise_.uniform(-0.004f, 0.004f); }
  float weight() { return noise_.uniform(0.92f, 1.05f); }

  void melody(double at, std::string_view bar, Lead lead) {
    const std::vector<ScoreNote> notes = parseBar(bar);
    if (eighthsIn(notes) != kEighthsPerBar)
      log::error("tune: bar '{}' holds {} eighths, not {}", bar, eighthsIn(notes), kEighthsPerBar);
    double t = at;
    for (const ScoreNote& n : notes) {
      const double length = n.eighths * kEighth;
      if (n.midi >= 0) {
        // Detached a little, as a bellows player breathes between notes.
        const float held = static_cast<float>(length * 0.88);
        const double start = t + nudge();
        if (lead == Lead::Reed || lead == Lead::Both)
          reed(out_, {start, midiHz(static_cast<float>(n.midi)), held, kReedGain * weight(),
                      lead == Lead::Both ? -0.15f : 0.0f});
        if (lead == Lead::Whistle || lead == Lead::Both)
          whistle(
              out_,
              {start, midiHz(static_cast<float>(n.midi + 12)), held, kWhistleGain * weight(), 0.2f},
              noise_);
      }
      t += length;
    }
  }

  static const ChordSymbol& chordAt(const std::vector<ChordSymbol>& chords, int eighth) {
    return chords[static_cast<size_t>(eighth) * chords.size() / kEighthsPerBar];
  }

  // Oom on the bar's two beats: the root, then the fifth (or the second chord's root).
  void bass(double at, const std::vector<ChordSymbol>& chords) {
    for (int beat = 0; beat < 2; ++beat) {
      const ChordSymbol& c = chordAt(chords, beat * 3);
      int note = 36 + c.root;
      if (note < 38) note += 12;
      if (beat == 1 && chords.size() == 1) note += 7;
      bassPluck(out_, {at + beat * 3 * kEighth, midiHz(static_cast<float>(note)),
                       static_cast<float>(2.7 * kEighth), kBassGain * weight(), -0.1f});
    }
  }

  // Down, up, down, up on eighths 1, 3, 4 and 6: the jig's strum.
  void strum(double at, const std::vector<ChordSymbol>& chords) {
    static constexpr std::array<int, 4> kStrokes = {0, 2, 3, 5};
    static constexpr std::array<float, 4> kWeights = {1.0f, 0.5f, 0.8f, 0.5f};
    for (size_t s = 0; s < kStrokes.size(); ++s) {
      const int eighth = kStrokes[s];
      const int next = s + 1 < kStrokes.size() ? kStrokes[s + 1] : kEighthsPerBar;
      const std::vector<int> strings = voicing(chordAt(chords, eighth));
      const bool down = s % 2 == 0;
      const float held = static_cast<float>((next - eighth) * kEighth);
      const double start = at + eighth * kEighth + nudge();
      for (size_t i = 0; i < strings.size(); ++i) {
        if (!down && i == 0) continue;  // the up stroke misses the low string
        const size_t k = down ? i : strings.size() - i;
        pluck(out_,
              {start + 0.011 * static_cast<double>(k), midiHz(static_cast<float>(strings[i])), held,
               kStringGain * kWeights[s] * weight(), 0.25f - 0.12f * static_cast<float>(i)},
              noise_, down ? 0.55f : 0.4f, 1.6f);
      }
    }
  }

  // An open voicing low on the neck: root, fifth, octave, third above.
  static std::vector<int> voicing(const ChordSymbol& c) {
    const std::vector<int> tones = c.tones();
    int root = 48 + c.root;
    if (root < 50) root += 12;
    std::vector<int> v{root, root + 7, root + 12, root + 12 + (tones[1] - c.root + 12) % 12};
    if (c.seventh) v[2] = root + 10;
    return v;
  }

  void drums(double at, bool light, bool fill) {
    if (!light) {
      frameDrum(out_, at + nudge(), kDrumGain * weight(), true, noise_);
      frameDrum(out_, at + 3 * kEighth + nudge(), 0.75f * kDrumGain * weight(), true, noise_);
    }
    for (int e : {2, 5})
      frameDrum(out_, at + e * kEighth + nudge(), 0.3f * kDrumGain, false, noise_);
    if (fill)
      for (int e : {4, 5})
        frameDrum(out_, at + (e + 0.5) * kEighth + nudge(), 0.22f * kDrumGain, false, noise_);
  }

  void shake(double at) {
    static constexpr std::array<float, 6> kAccents = {1.0f, 0.4f, 0.7f, 0.9f, 0.4f, 0.7f};
    for (int e = 0; e < kEighthsPerBar; ++e)
      shaker(out_, at + e * kEighth + nudge(), kShakerGain * kAccents[e] * weight(), 0.45f, noise_);
  }

  Signal& out_;
  Noise noise_;
};

// Longest a note rings past the end of its section (the drum's open stroke).
constexpr double kRingOut = 1.0;
// How long the room rings after the last note.
constexpr double kRoomTail = 3.0;
// How far past its bar's end a note may still sound (a plucked string held to the bar line,
// then ringing): a window draws every bar that starts this much before it.
constexpr double kLongestNote = kBar + 2.0;
// How early a note may come before its beat (the players' nudge, the strum's spread is later).
constexpr double kEarliest = 0.01;
// The song is made this many seconds at a time, so that it never exists as one float buffer.
// A window draws every bar that reaches into it, so a shorter one costs time for memory:
// three bars keep the float window near 1 MB for about 5 % more time than eight did, where
// two would add 30 % for 0.4 MB less. A playing of the stream hands the mixer a window a piece.
constexpr double kWindow = 3 * kBar;

struct PlacedBar {
  const Section* section;
  size_t bar;
  double at;
  uint64_t seed;
};

// Each bar has its own seed, so it comes out the same in every window that draws it.
std::vector<PlacedBar> placeBars(const std::vector<Section>& sections) {
  std::vector<PlacedBar> out;
  double at = 0;
  for (size_t k = 0; k < sections.size(); ++k)
    for (size_t bar = 0; bar < sections[k].chords.size(); ++bar, at += kBar)
      out.push_back({&sections[k], bar, at, kSeed + (k << 8) + bar});
  return out;
}

// Made once and shared by every pass, on whatever thread: the bars point into the sections.
// Never destroyed: the first pass runs on a worker that may still be drawing while the
// process exits, after function statics made later than the library's clips are gone.
const std::vector<PlacedBar>& placedBars() {
  static const auto* sections = new std::vector<Section>(arrangement());
  static const auto* bars = new std::vector<PlacedBar>(placeBars(*sections));
  return *bars;
}

// The loop's frames, and the frames a pass makes: the loop and what rings past its end, which
// folds onto the loop's first frames (the head).
struct Layout {
  size_t loopFrames, totalFrames, headFrames, windowFrames;
};

const Layout& layout() {
  static const Layout l = [] {
    const double loop = static_cast<double>(placedBars().size()) * kBar;
    const size_t loopFrames = Signal::framesFor(loop);
    const size_t total = Signal::framesFor(loop + kRingOut + kRoomTail);
    return Layout{loopFrames, total, total - loopFrames, Signal::framesFor(kWindow)};
  }();
  return l;
}

void drawWindow(Signal& window, const std::vector<PlacedBar>& bars) {
  const double from = Signal::secondsOf(window.origin());
  const double to = from + window.seconds();
  for (const PlacedBar& b : bars) {
    if (AudioClip::cancelRequested()) return;  // the game is closing, or the music stopped
    if (b.at < from - kLongestNote || b.at >= to + kEarliest) continue;
    Band band(window, b.seed);
    band.playBar(b.at, *b.section, b.bar);
  }
}

// One pass through the song and its ring-out, a window at a time in order, with one room
// running through: the whole loop and every playing of the stream are made from it. A copy
// goes on from where the original stood.
class LoopPass {
 public:
  bool done() const { return next_ >= layout().totalFrames || AudioClip::cancelRequested(); }
  size_t nextFrame() const { return next_; }

  Signal window() {
    const Layout& l = layout();
    Signal w = Signal::window(2, next_, std::min(l.windowFrames, l.totalFrames - next_));
    drawWindow(w, placedBars());
    // A bar at a time, so that a cancel is heard soon.
    const size_t step = Signal::framesFor(kBar);
    for (size_t f = 0; f < w.frames() && !AudioClip::cancelRequested(); f += step)
      room_.addTo(w, f, step);
    next_ += w.frames();
    return w;
  }

 private:
  Reverb::Room room_{2, 0.5f, 0.45f, 0.35f};
  size_t next_ = 0;
};

// Sends each sample of a window where it lands in the loop: the loop's first seconds and what
// rings past its end gather in the head (which keeps receiving until the pass ends), the rest
// is the body, final as it comes. `at` counts interleaved samples from the loop's start.
template <class Head, class Body>
void route(const Signal& window, Head&& head, Body&& body) {
  const size_t headEnd = layout().headFrames * 2, loopEnd = layout().loopFrames * 2;
  const std::vector<float>& w = window.samples();
  for (size_t i = 0; i < w.size(); ++i) {
    const size_t at = window.origin() * 2 + i;
    if (at < headEnd)
      head(at, w[i]);
    else if (at < loopEnd)
      body(at, w[i]);
    else
      head(at - loopEnd, w[i]);
  }
}

// A whole pass: the head, complete and in float, and the mix's peak; `body` hears every other
// sample of the loop as it is made. `resume` is the pass as it stood after its last window
// inside the head: a playing of the stream starts there, with the head as kept.
struct WholePass {
  std::vector<float> head;
  float peak = 0;
  LoopPass resume;
};

template <class Body>
WholePass wholePass(Body&& body) {
  WholePass p;
  p.head.assign(layout().headFrames * 2, 0.0f);
  for (LoopPass pass; !pass.done();) {
    route(
        pass.window(), [&](size_t at, float v) { p.head[at] += v; },
        [&](size_t at, float v) {
          p.peak = std::max(p.peak, std::abs(v));
          body(at, v);
        });
    if (pass.nextFrame() <= layout().headFrames) p.resume = pass;
  }
  for (float v : p.head) p.peak = std::max(p.peak, std::abs(v));
  return p;
}

// Stored 16-bit samples per unit of the mix before it is brought to level: the mix peaks near
// 0.56, so this leaves headroom for a louder arrangement, and bringing it to level after
// scales by about 1.3, which costs well under a bit.
constexpr float kFirstScale = 40000.0f;

int16_t toSample(float v) {
  const float c = std::clamp(v, -32767.0f, 32767.0f);
  return static_cast<int16_t>(c + (c < 0 ? -0.5f : 0.5f));
}

// How the mix becomes its samples: stored at `scale` per unit as it is made, then brought to
// level once the whole pass has found its peak. Both steps round, the stream's as the whole's.
struct Level {
  float scale = kFirstScale;
  float toLevel = 1;
  bool leveled = false;  // a silent mix stays as it is

  int16_t stored(float v) const { return toSample(v * scale); }
  int16_t heard(int16_t s) const { return leveled ? toSample(static_cast<float>(s) * toLevel) : s; }
  // Both at once: a sample of the mix as it is heard.
  int16_t sample(float v) const { return heard(stored(v)); }
};

Level levelFor(float peak) {
  Level l;
  // Louder than the headroom allows (the tune changed): stored at a scale that fits.
  if (peak * l.scale > 32767.0f) l.scale = 32000.0f / peak;
  l.leveled = peak > 1e-9f;
  if (l.leveled) l.toLevel = kClipPeak * 32767.0f / (peak * l.scale);
  return l;
}

// The loop, made a window at a time straight into its stored samples. Returns the mix's peak;
// the samples are exact only if peak × scale fits.
float renderLoop(std::vector<int16_t>& out, const Level& level) {
  out.assign(layout().loopFrames * 2, 0);
  const WholePass p = wholePass([&](size_t at, float v) { out[at] = level.stored(v); });
  for (size_t i = 0; i < p.head.size(); ++i) out[i] = level.stored(p.head[i]);
  return p.peak;
}

// What the streamed music keeps between playings: its level, its head in final samples, and
// the pass to go on from after the head's first windows.
class ShantySound final : public StreamedSound, public std::enable_shared_from_this<ShantySound> {
 public:
  ShantySound(const Level& level, std::vector<int16_t> head, const LoopPass& resume)
      : level_(level), head_(std::move(head)), resume_(resume) {}

  int sampleRate() const override { return kSampleRate; }
  int channels() const override { return 2; }
  size_t frames() const override { return layout().loopFrames; }
  std::unique_ptr<AudioStream> open() const override;

  const Level& level() const { return level_; }
  const std::vector<int16_t>& head() const { return head_; }
  const LoopPass& resume() const { return resume_; }

 private:
  Level level_;
  std::vector<int16_t> head_;
  LoopPass resume_;
};

// One playing: a window a piece, round the loop again and again.
class ShantyStream final : public AudioStream {
 public:
  explicit ShantyStream(std::shared_ptr<const ShantySound> sound) : sound_(std::move(sound)) {}

  std::vector<int16_t> next() override {
    const std::vector<int16_t>& head = sound_->head();
    if (position_ == 0) {
      pass_ = sound_->resume();
      position_ = pass_.nextFrame();
      // The windows before it lie inside the head: given as kept, without making them again.
      if (position_ > 0)
        return {head.begin(), head.begin() + static_cast<ptrdiff_t>(position_ * 2)};
    }
    const Signal w = pass_.window();
    const size_t end = std::min(w.origin() + w.frames(), layout().loopFrames);
    std::vector<int16_t> piece;
    piece.reserve((end - w.origin()) * 2);
    for (size_t at = w.origin() * 2, i = 0; at < end * 2; ++at, ++i)
      piece.push_back(at < head.size() ? head[at] : sound_->level().sample(w.samples()[i]));
    // What rings past the loop's end is in the head already; the next piece starts it again.
    position_ = end == layout().loopFrames ? 0 : end;
    return piece;
  }

 private:
  std::shared_ptr<const ShantySound> sound_;
  LoopPass pass_;
  size_t position_ = 0;  // the loop's frame the next piece starts at
};

std::unique_ptr<AudioStream> ShantySound::open() const {
  return std::make_unique<ShantyStream>(shared_from_this());
}

}  // namespace

PcmData shantyLoop() {
  std::vector<int16_t> samples;
  Level level;
  const float peak = renderLoop(samples, level);
  level = levelFor(peak);
  // Stored at another scale: once more, so the stored samples are exact.
  if (level.scale != kFirstScale && !AudioClip::cancelRequested()) renderLoop(samples, level);
  for (int16_t& v : samples) v = level.heard(v);
  return PcmData{kSampleRate, 2, std::move(samples)};
}

std::shared_ptr<const StreamedSound> shantyStream() {
  const WholePass p = wholePass([](size_t, float) {});
  if (AudioClip::cancelRequested()) return nullptr;
  const Level level = levelFor(p.peak);
  std::vector<int16_t> head(p.head.size());
  std::transform(p.head.begin(), p.head.end(), head.begin(),
                 [&](float v) { return level.sample(v); });
  return std::make_shared<const ShantySound>(level, std::move(head), p.resume);
}

}  // namespace tw::sounds
