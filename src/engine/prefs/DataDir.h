#pragma once
// Where the player's data lives (preferences, the local leaderboard).
#include <filesystem>

namespace tw {

// The folder that holds the player's data: dataDir when given, else $XDG_DATA_HOME/tidewright
// (when that is an absolute path), else ~/.local/share/tidewright. Creates the folder; when that
// fails it logs a warning and still returns the path (a store opened there then stays in memory).
std::filesystem::path resolveDataDir(const std::filesystem::path& dataDir = {});

}  // namespace tw
