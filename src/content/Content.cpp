/*
 * Passes one catalog through each content area's own register function in turn; a new area needs
 * its include and its call here, or registerAll leaves it out.
 */
#include "content/Content.h"

#include "content/gallery/GalleryScene.h"
#include "content/levels/LevelScenes.h"
#include "content/pets/PetScenes.h"
#include "content/run/RunScene.h"
#include "content/scenes/Scenes.h"
#include "content/ui/UiTemplates.h"

namespace tw::content {

void registerAll(Catalog& catalog) {
  registerSessionScenes(catalog);
  registerGallery(catalog);
  registerRunScene(catalog);
  registerMenuTemplates(catalog);
  registerRunTemplates(catalog);
  registerEndTemplates(catalog);
  registerLevelScenes(catalog);
  registerPetScenes(catalog);
}

}  // namespace tw::content
