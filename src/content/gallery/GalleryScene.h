#pragma once

namespace tw {
class Catalog;
namespace content {
inline constexpr const char* kGalleryScene = "Gallery";
// Every model on the water under the sky, with a strip of UI samples: how we review the art.
void registerGallery(Catalog& catalog);
}  // namespace content
}  // namespace tw
