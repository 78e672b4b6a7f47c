#include "content/Content.h"

#include "content/gallery/GalleryScene.h"
#include "content/scenes/Scenes.h"
#include "content/ui/UiTemplates.h"

namespace tw::content {

void registerAll(Catalog& catalog) {
  registerSessionScenes(catalog);
  registerGallery(catalog);
  registerMenuTemplates(catalog);
  registerRunTemplates(catalog);
  registerEndTemplates(catalog);
}

}  // namespace tw::content
