#pragma once
// The state a headless run reports on `dump`: one JSON object per call. A field whose owner
// does not exist (yet) is null.
#include <nlohmann/json_fwd.hpp>

namespace tw {

class Game;

nlohmann::ordered_json dumpState(Game& game);

}  // namespace tw
