#pragma once
// Runs the real game binary headless with a script on stdin and captures what it prints.
#include <string>
#include <vector>

namespace tw::test {

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::vector<std::string> dumps;  // stdout lines that are JSON objects
};

RunResult runGame(const std::vector<std::string>& args, const std::string& script);
// The same with another copy of the game (an installed or moved one).
RunResult runGameAt(const std::string& executable, const std::vector<std::string>& args,
                    const std::string& script);

}  // namespace tw::test
