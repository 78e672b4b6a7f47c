#pragma once

namespace tw {
class Catalog;
namespace content {
// The pet arena, "PetShop", and the interface it carries ("Prefabs/PetArena").
void registerPetScenes(Catalog& catalog);
void registerPetTemplates(Catalog& catalog);
}  // namespace content
}  // namespace tw
