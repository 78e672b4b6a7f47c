#pragma once
// The state a headless run reports on `dump`: one JSON object per call. A field whose owner
// does not exist (yet) is null.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tw {

class Game;

// `watched` tags get a `watch` block: every active object with that tag, where it is and whether
// its collider still acts (a script sees an obstacle sink or a creature leap).
nlohmann::ordered_json dumpState(Game& game, const std::vector<std::string>& watched = {});

// Where a finger would press each clickable button, in window pixels: {"Name": [x, y]} (the
// top-most of a repeated name). A page's test driver taps them as a player would.
nlohmann::ordered_json buttonPoints(Game& game);

// One line of text for a dump. Stored keys, values and log lines may hold any bytes (a
// hand-edited or damaged store): bytes that are not UTF-8 print as U+FFFD instead of aborting.
std::string dumpText(const nlohmann::ordered_json& dump);

}  // namespace tw
