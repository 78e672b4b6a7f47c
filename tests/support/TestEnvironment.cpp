// Every test runs against the headless drivers unless the caller chose others: no window
// system, no sound card, the same results on a developer's desk and in CI.
#include <cstdlib>

namespace {

const bool kHeadlessDrivers = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  return true;
}();

}  // namespace
