#pragma once
// The icon drawers, grouped by file, listed for the catalogue.
#include <string_view>
#include <vector>

namespace tw::icons {

class IconCanvas;
using DrawFn = void (*)(IconCanvas&);

struct IconEntry {
  std::string_view name;
  DrawFn draw;
};

std::vector<IconEntry> gameIcons();
std::vector<IconEntry> controlIcons();

}  // namespace tw::icons
