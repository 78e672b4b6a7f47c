#include "content/Content.h"

#include "content/scenes/Scenes.h"

namespace tw::content {

void registerAll(Catalog& catalog) {
  registerSessionScenes(catalog);
}

}  // namespace tw::content
