/*
 * Prepends the template folder to the configured name and places one copy at start; an empty name
 * places nothing.
 */
#include "game/menus/LoadUIObject.h"

#include "engine/core/Log.h"
#include "game/menus/ScreenUI.h"

namespace tw {

void LoadUIObject::start() {
  if (uiObject.empty()) {
    log::warn("LoadUIObject on '{}' names no screen", gameObject().name());
    return;
  }
  screens::place(world(), "Prefabs/" + uiObject, screens::Placement::UnderCanvas);
}

}  // namespace tw
