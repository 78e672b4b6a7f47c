/*
 * Looks an object's tag up in the list it is handed and leaves the object alone when there is no
 * match.
 */
#include "game/hazards/CleanupTags.h"

#include <algorithm>

#include "engine/core/World.h"

namespace tw {

bool CleanupTags::removeIfListed(GameObject& o, std::span<const std::string_view> tags) {
  if (std::find(tags.begin(), tags.end(), o.tag()) == tags.end()) return false;
  o.world().destroy(o);
  return true;
}

}  // namespace tw
