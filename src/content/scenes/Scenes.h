#pragma once

namespace tw {
class Catalog;
namespace content {
// The launch scene and the menu.
void registerSessionScenes(Catalog& catalog);
}  // namespace content
}  // namespace tw
