#pragma once
// The game's two faces, DejaVu Sans and its bold, found at run time: the file named by the
// TW_FONT environment variable (its bold from TW_FONT_BOLD, or a "-Bold" sibling), then the
// game's own assets, then the usual font folders of Linux distributions. Without a face the
// game logs one warning and draws no text; it does not stop.
#include <string>
#include <vector>

namespace tw {

class Font;

class Fonts {
 public:
  // Loaded on first use and kept for the process; null when no face is found.
  static Font* regular();
  // The bold face, or the regular one when no bold face is found.
  static Font* bold();
  // Where the face is looked for, in order.
  static std::vector<std::string> candidates(bool bold);
};

}  // namespace tw
