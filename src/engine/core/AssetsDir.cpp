#include "engine/core/AssetsDir.h"

#include <cstdlib>
#include <system_error>

namespace tw {
namespace fs = std::filesystem;

namespace {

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

fs::path findAssetsDir(const fs::path& executableDir, const fs::path& sourceTreeAssets) {
  if (!executableDir.empty()) {
    for (const fs::path& p :
         {executableDir / "assets", executableDir / ".." / "share" / "tidewright" / "assets"})
      if (isDir(p)) return p.lexically_normal();
  }
  return sourceTreeAssets;
}

const fs::path& assetsDir() {
  static const fs::path dir = [] {
    if (const char* env = std::getenv("TW_ASSETS"); env && *env) return fs::path(env);
    return findAssetsDir(executableDir(), TW_SOURCE_ASSETS_DIR);
  }();
  return dir;
}

}  // namespace tw
