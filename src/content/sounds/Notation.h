#pragma once
// The little notation our tunes are written in, one bar to a string.
//   Notes:  "A4:2 D5 F#5:2 E5" — pitch (letter, # or b, octave) or r for a rest, then ':' and
//           the length in eighth notes (1 when left out).
//   Chords: "D", "Bm", "A7", or two to a bar ("G A"), each taking half of it.
// A malformed token is logged and read as a rest (or as no chord), so a typo in a tune is
// heard as a gap and reported, never as a crash.
#include <string_view>
#include <vector>

namespace tw::sounds {

struct ScoreNote {
  int midi = -1;  // -1 for a rest
  int eighths = 1;
};

struct ChordSymbol {
  int root = 0;  // pitch class, 0 = C
  bool minor = false;
  bool seventh = false;
  // Pitch classes of the chord, root first.
  std::vector<int> tones() const;
};

std::vector<ScoreNote> parseBar(std::string_view bar);
std::vector<ChordSymbol> parseChords(std::string_view bar);
int eighthsIn(const std::vector<ScoreNote>& notes);

}  // namespace tw::sounds
