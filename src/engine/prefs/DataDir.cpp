/*
 * Settles on one data folder, from the argument or else the environment and the user database, and
 * reports a failed creation only in the log.
 */
#include "engine/prefs/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace tw {
namespace {

std::filesystem::path homeDir() {
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return home;
  // getpwuid's record is in static storage that later calls may overwrite, so the path is copied
  // out at once.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

}  // namespace

std::filesystem::path resolveDataDir(const std::filesystem::path& dataDir) {
  std::filesystem::path dir = dataDir;
  if (dir.empty()) {
    // The XDG base directory rules ignore a relative $XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    dir = (xdg && xdg[0] == '/') ? std::filesystem::path(xdg) / "tidewright"
                                 : homeDir() / ".local" / "share" / "tidewright";
  }
  std::error_code ec;
  // An existing folder leaves ec clear; the error_code overload reports filesystem errors without
  // throwing.
  std::filesystem::create_directories(dir, ec);
  if (ec) log::warn("prefs: cannot create the data folder {}: {}", dir.string(), ec.message());
  return dir;
}

}  // namespace tw
