#pragma once
// The state a headless run reports on `dump`: one JSON object per call. A field whose owner
// does not exist (yet) is null.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tw {

class Game;

nlohmann::ordered_json dumpState(Game& game);

// One line of text for a dump. Stored keys, values and log lines may hold any bytes (a
// hand-edited or damaged store): bytes that are not UTF-8 print as U+FFFD instead of aborting.
std::string dumpText(const nlohmann::ordered_json& dump);

}  // namespace tw
