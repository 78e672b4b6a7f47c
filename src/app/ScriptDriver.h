#pragma once
// Plays the game from a script, one command per line (see the README for the commands).
// Every command that acts runs through the same input path a player's fingers do.
//
// A line goes through three steps: ScriptReader takes it from the stream with a bound on its
// length, parseScriptLine() turns it into a ScriptCommand and checks everything that needs no
// game (words, numbers, limits), and the driver runs it, checking what only a running game knows
// (scenes, buttons, objects on screen). The first two steps are fuzzed on their own.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"
#include "engine/prefs/PrefStore.h"

namespace tw {

class Game;

// Splits a stream into lines. A line longer than kMaxLine bytes is an error as soon as the
// limit is passed, so a stream without line ends (a device, a binary file) cannot fill memory.
class ScriptReader {
 public:
  static constexpr size_t kMaxLine = 4096;
  enum class Read { Line, TooLong, End };

  explicit ScriptReader(std::istream& in) : in_(in) {}
  // The next line, without its line end (and without a "\r" before it).
  Read next(std::string& line);

 private:
  std::istream& in_;
};

struct ScriptCommand {
  enum class Kind {
    None,  // a blank line or a comment
    Quit,
    Dump,
    Scene,
    Frames,
    Seconds,
    Swipe,
    Tap,
    Press,
    Slider,
    Back,
    Pointer,
    PrefsSet,
    PrefsDelete,
    Autoplay,
    Watch,
    Service,       // name: "ads" or "games"; mode: the test mode
    ClockAdvance,  // seconds: how far the device clock moves (negative: back)
    Key,           // key: pressed and released, one frame each
  };
  Kind kind = Kind::None;
  std::string name;  // scene, object, button or stored key
  PrefValue value;   // prefs set
  int frames = 0;
  double seconds = 0;
  float sliderValue = 0;
  InputEvent::Type pointer = InputEvent::Type::PointerDown;
  glm::vec2 vector{0.0f};  // the pointer's position, a swipe's direction
  bool on = false;         // autoplay
  std::string mode;        // service
  Key key = Key::Unknown;  // key
};

// A word from outside (a script, the command line) as an error message shows it: in quotes,
// control and non-ASCII bytes escaped, cut short when long, so bad input never floods a terminal.
std::string quotedWord(std::string_view word);

// Parses one line. Returns the reason it is wrong (what follows "script:LINE: "), or an empty
// string and the command in `out`. Words from the line appear in a reason escaped and shortened.
std::string parseScriptLine(std::string_view line, int frameLimit, ScriptCommand& out);

class ScriptDriver {
 public:
  // The most frames one command (frames, seconds) may run, unless setFrameLimit says otherwise.
  static constexpr int kMaxFramesPerCommand = 100'000'000;

  ScriptDriver(Game& game, std::ostream& out, std::ostream& err);

  // Runs every line of `in` (as it arrives, for a pipe). Returns the exit code: 0 at the end
  // of the script or on `quit`, 2 on a script error, after printing "script:LINE: reason", and
  // 128 + the signal when SIGTERM or SIGINT stopped it.
  int run(std::istream& in);

  // The most frames one command (frames, seconds) may run; more is a script error. Fuzzing
  // and untrusted scripts set it low so a single line cannot keep the game busy for days.
  void setFrameLimit(int maxFramesPerCommand) { frameLimit_ = maxFramesPerCommand; }

 private:
  enum class Outcome { Continue, Quit };
  struct ScriptError {
    std::string reason;
  };

  Outcome execute(const ScriptCommand& c);
  void step(int frames = 1);
  void pointer(InputEvent::Type type, float x, float y);
  void commandSeconds(double seconds);
  void commandSwipe(glm::vec2 direction);
  void commandTap(const std::string& name);
  void commandPress(const std::string& name);
  void commandSlider(const ScriptCommand& c);
  void commandPrefs(const ScriptCommand& c);
  void commandService(const ScriptCommand& c);
  void commandClock(const ScriptCommand& c);
  void commandKey(Key key);

  Game& game_;
  std::ostream& out_;
  std::ostream& err_;
  int frameLimit_;
  std::vector<std::string> watched_;  // tags the dumps follow, in the order asked
};

}  // namespace tw
