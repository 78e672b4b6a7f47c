#pragma once
// Plays the game from a script, one command per line (see the README for the commands).
// Every command that acts runs through the same input path a player's fingers do.
#include <iosfwd>
#include <string>
#include <string_view>

namespace tw {

class Game;

class ScriptDriver {
 public:
  ScriptDriver(Game& game, std::ostream& out, std::ostream& err);

  // Runs every line of `in` (as it arrives, for a pipe). Returns the exit code: 0 at the end
  // of the script or on `quit`, 2 on a script error, after printing "script:LINE: reason".
  int run(std::istream& in);

  // The most frames one command (frames, seconds) may run; more is a script error. Fuzzing
  // and untrusted scripts set it low so a single line cannot keep the game busy for days.
  void setFrameLimit(int maxFramesPerCommand) { frameLimit_ = maxFramesPerCommand; }

 private:
  enum class Outcome { Continue, Quit };
  struct ScriptError {
    std::string reason;
  };

  Outcome execute(std::string_view line);
  void step(int frames = 1);
  void pointer(int type, float x, float y);
  void commandSeconds(std::string_view arg);
  void commandSwipe(std::string_view dir);
  void commandTap(std::string_view name);
  void commandPress(std::string_view name);
  void commandSlider(std::string_view args);
  void commandPrefs(std::string_view args);

  Game& game_;
  std::ostream& out_;
  std::ostream& err_;
  int frameLimit_;
};

}  // namespace tw
