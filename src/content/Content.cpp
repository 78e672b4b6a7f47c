#include "content/Content.h"

#include "content/gallery/GalleryScene.h"
#include "content/scenes/Scenes.h"

namespace tw::content {

void registerAll(Catalog& catalog) {
  registerSessionScenes(catalog);
  registerGallery(catalog);
}

}  // namespace tw::content
