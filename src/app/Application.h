#pragma once

namespace tw {
// Parses the command line, then runs the game in a window or headless. Returns the exit code.
int runApplication(int argc, char** argv);
}  // namespace tw
