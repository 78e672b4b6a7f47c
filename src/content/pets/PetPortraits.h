#pragma once
// Pictures for the pet shop's cards, drawn by code in the icons' style: each pet's face in its
// coat colours. Drawn on first use and cached; an index out of range gives the cat.
#include "engine/render/Texture.h"

namespace tw::content::pets {

Sprite portrait(int pet);
// The arrow of the first visit's hints, pointing down or up.
Sprite hintArrow(bool down);

}  // namespace tw::content::pets
