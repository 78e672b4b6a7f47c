#pragma once
// The intro story's pictures, drawn by code in the game's low-poly look: flat-coloured facets,
// each a shade lighter or darker than its neighbour, as the models are lit. Square pictures, so
// the same page reads on a phone held upright and on a desktop window lying down.
#include <string_view>

#include "engine/render/Texture.h"

namespace tw::content::intro {

inline constexpr int kSlideCount = 4;  // the flood, the ark, the animals, the dove
inline constexpr int kSlideSize = 640;

// The slide's picture (drawn on first use, then cached); a blank picture for an index out of
// range.
TexturePtr slide(int index);
// The caption's text key of each slide.
std::string_view captionKey(int index);

}  // namespace tw::content::intro
