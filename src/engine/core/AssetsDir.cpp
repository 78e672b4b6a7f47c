#include "engine/core/AssetsDir.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace tw {
namespace fs = std::filesystem;

namespace {

// Where the install rules put the assets, seen from the executable's folder; builds that never
// install (the fuzzers' or a bare compile) keep the usual PREFIX/bin to PREFIX/share layout.
#ifdef TW_INSTALLED_ASSETS_FROM_BINDIR
constexpr const char* kInstalledAssetsFromBin = TW_INSTALLED_ASSETS_FROM_BINDIR;
#else
constexpr const char* kInstalledAssetsFromBin = "../share/tidewright/assets";
#endif

bool isDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// Empty where the platform cannot say (the folder then plays no part in the lookup).
fs::path executableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

}  // namespace

fs::path installedAssetsFromBin() {
  return kInstalledAssetsFromBin;
}

fs::path findAssetsDir(const fs::path& executableDir, const fs::path& sourceTreeAssets,
                       const fs::path& fromBin) {
  if (!executableDir.empty()) {
    for (const fs::path& p : {executableDir / "assets", executableDir / fromBin,
                              executableDir / ".." / "share" / "tidewright" / "assets"})
      if (isDir(p)) return p.lexically_normal();
  }
  return sourceTreeAssets;
}

const fs::path& assetsDir() {
  static const fs::path dir = [] {
    const char* env = std::getenv("TW_ASSETS");
    fs::path found =
        env && *env ? fs::path(env) : findAssetsDir(executableDir(), TW_SOURCE_ASSETS_DIR);
    // One line that says which copy of the data a launch reads: an installed game that reads
    // the build tree's, or the reverse, is otherwise invisible.
    log::info("assets from {}", found.string());
    return found;
  }();
  return dir;
}

}  // namespace tw
