#pragma once
// The ambience's pictures, painted by code once and shared: the cave rock's two coats, the
// flowing lava and the torch's flare in ten frames.
#include <vector>

#include "engine/render/Texture.h"

namespace tw::content::ambience {

inline constexpr int kFlareFrames = 10;

const TexturePtr& lavaRock();
const TexturePtr& snowRock();
const TexturePtr& lavaFlow();
const std::vector<TexturePtr>& flareFrames();

}  // namespace tw::content::ambience
