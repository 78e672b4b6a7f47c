#include "content/Content.h"

#include "content/gallery/GalleryScene.h"
#include "content/scenes/Scenes.h"
#include "content/ui/UiTemplates.h"

namespace tw::content {

void registerAll(Catalog& catalog) {
  registerSessionScenes(catalog);
<<<<<<< HEAD
  registerMenuTemplates(catalog);
  registerRunTemplates(catalog);
  registerEndTemplates(catalog);
=======
  registerGallery(catalog);
>>>>>>> main
}

}  // namespace tw::content
