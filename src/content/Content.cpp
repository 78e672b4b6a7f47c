#include "content/Content.h"

#include "content/run/RunScene.h"
#include "content/scenes/Scenes.h"

namespace tw::content {

void registerAll(Catalog& catalog) {
  registerSessionScenes(catalog);
  registerRunScene(catalog);
}

}  // namespace tw::content
