#pragma once
// Everything a scene editor would hold: scenes by name and templates by path.

namespace tw {

class Catalog;

namespace content {
// The scene a launch starts in: it holds the launch-long objects and moves on to the menu.
inline constexpr const char* kLaunchScene = "Launch";
inline constexpr const char* kMenuScene = "Menu";

void registerAll(Catalog& catalog);
}  // namespace content

}  // namespace tw
