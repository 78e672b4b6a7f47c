#include "content/Content.h"

#include "content/gallery/GalleryScene.h"
#include "content/run/RunScene.h"
#include "content/scenes/Scenes.h"

namespace tw::content {

void registerAll(Catalog& catalog) {
  registerSessionScenes(catalog);
  registerGallery(catalog);
  registerRunScene(catalog);
}

}  // namespace tw::content
