#pragma once
// The signals a desktop game answers. SIGTERM and SIGINT (a session logging out, Ctrl-C, a
// supervisor) ask the game to stop: the frame loop and the script driver end at the next frame
// and the game saves and quits as when its window closes. SIGUSR1 is a second launch on the same
// data folder asking the running game to bring its window to the front.
//
// The handlers only set flags; everything else happens on the main thread when it polls them.
#include <signal.h>

namespace tw::signals {

// Installs the handlers for its lifetime and puts the previous ones back after. Install it after
// nothing else: SDL is told to leave these signals alone (it would turn SIGTERM into a quit event
// that a headless game never reads). No SA_RESTART, so a blocking read of a script from a pipe
// returns at once when a stop arrives.
class Handlers {
 public:
  Handlers();
  ~Handlers();
  Handlers(const Handlers&) = delete;
  Handlers& operator=(const Handlers&) = delete;

 private:
  struct sigaction previous_[3];
};

// The stop signal received while handlers were installed (SIGTERM, SIGINT), or 0.
int stopRequested();
// True once after each SIGUSR1.
bool takeRaiseRequest();

}  // namespace tw::signals
