#pragma once
// Where the game's data files (texts, question banks, fonts) are. The game must find them
// wherever it is put: unpacked into one folder, installed under a prefix, or run from a
// development build tree. First that exists wins:
//   1. $TW_ASSETS, when set (tools and tests that bring their own data);
//   2. assets/ beside the executable (a game unpacked into one folder);
//   3. the installed assets seen from the executable's folder: PREFIX/share/tidewright/assets
//      from PREFIX/bin, or wherever the build's install layout puts them relative to each other;
//   4. ../share/tidewright/assets from the executable's folder (the usual layout, for builds
//      installed by other means);
//   5. the source tree's assets/ (a development build, and the tests run from it).
// When none exists the last is returned anyway: each reader then reports its missing file and
// falls back as it does for any missing file.
#include <filesystem>

namespace tw {

// The folder, looked up once per process.
const std::filesystem::path& assetsDir();

// The path from the installed executable's folder to the installed assets, as the build's
// install layout has it ("../share/tidewright/assets" in the usual one).
std::filesystem::path installedAssetsFromBin();

// The lookup itself, for a given executable folder, install layout and development fallback
// ($TW_ASSETS is read by assetsDir() only).
std::filesystem::path findAssetsDir(
    const std::filesystem::path& executableDir, const std::filesystem::path& sourceTreeAssets,
    const std::filesystem::path& fromBin = installedAssetsFromBin());

}  // namespace tw
