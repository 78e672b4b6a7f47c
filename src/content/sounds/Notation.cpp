/*
 * Turns one bar of tune text into notes or chords: the bar is split at whitespace and each token
 * is read on its own. Both readers share pitchClass, which eats the front of the view it is given
 * and leaves the remainder for its caller. An unreadable note still takes a place in the result,
 * while an unreadable chord is dropped.
 */
#include "content/sounds/Notation.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"

namespace tw::sounds {
namespace {

// The views point into s, so its text must outlive them.
std::vector<std::string_view> tokens(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    const size_t start = i;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// Reads a note letter with its accidental from the front of s; advances s past them.
std::optional<int> pitchClass(std::string_view& s) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (s.empty() || s[0] < 'A' || s[0] > 'G') return std::nullopt;
  int pc = kLetters[s[0] - 'A'];
  s.remove_prefix(1);
  if (!s.empty() && (s[0] == '#' || s[0] == 'b')) {
    pc += s[0] == '#' ? 1 : -1;
    s.remove_prefix(1);
  }
  // Adding 12 first keeps the remainder from going negative: Cb is 0 - 1 = -1, which wraps to 11.
  return (pc + 12) % 12;
}

std::optional<int> number(std::string_view s) {
  int v = 0;
  const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Parsing stops at the first non-digit, so without the end check "2x" would pass as 2.
  if (err != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<ScoreNote> parseNote(std::string_view token) {
  ScoreNote note;
  std::string_view pitch = token;
  if (const size_t colon = token.find(':'); colon != std::string_view::npos) {
    const auto len = number(token.substr(colon + 1));
    if (!len || *len < 1 || *len > 48) return std::nullopt;
    note.eighths = *len;
    pitch = token.substr(0, colon);
  }
  if (pitch == "r") return note;
  const auto pc = pitchClass(pitch);
  // Must follow pitchClass, which has cut the letter and accidental: "F#5" leaves "5", giving 12 *
  // 6 + 6 = 78.
  const auto octave = number(pitch);
  if (!pc || !octave || *octave < 0 || *octave > 8) return std::nullopt;
  note.midi = 12 * (*octave + 1) + *pc;
  return note;
}

}  // namespace

std::vector<int> ChordSymbol::tones() const {
  // Bm has root 11, so its tones are 11, 2 and 6.
  std::vector<int> t{root, (root + (minor ? 3 : 4)) % 12, (root + 7) % 12};
  if (seventh) t.push_back((root + 10) % 12);
  return t;
}

std::vector<ScoreNote> parseBar(std::string_view bar) {
  std::vector<ScoreNote> notes;
  for (std::string_view token : tokens(bar)) {
    if (auto n = parseNote(token)) {
      notes.push_back(*n);
    } else {
      log::error("tune: cannot read note '{}' in bar '{}'; playing a rest", token, bar);
      // One eighth long whatever length the token gave, so the bar's sum may change.
      notes.push_back(ScoreNote{});
    }
  }
  return notes;
}

std::vector<ChordSymbol> parseChords(std::string_view bar) {
  std::vector<ChordSymbol> chords;
  for (std::string_view token : tokens(bar)) {
    std::string_view rest = token;
    const auto pc = pitchClass(rest);
    ChordSymbol c;
    if (pc) {
      c.root = *pc;
      if (!rest.empty() && rest[0] == 'm') {
        c.minor = true;
        rest.remove_prefix(1);
      }
      if (!rest.empty() && rest[0] == '7') {
        c.seventh = true;
        rest.remove_prefix(1);
      }
    }
    // Leftover text refuses the whole chord: "Em7" is used up, "E7m" leaves an "m".
    if (!pc || !rest.empty()) {
      log::error("tune: cannot read chord '{}' in bar '{}'", token, bar);
      continue;
    }
    chords.push_back(c);
  }
  return chords;
}

int eighthsIn(const std::vector<ScoreNote>& notes) {
  int n = 0;
  for (const ScoreNote& note : notes) n += note.eighths;
  return n;
}

}  // namespace tw::sounds
