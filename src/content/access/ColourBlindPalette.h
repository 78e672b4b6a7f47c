#pragma once
// The colour-blind-safe look of what a run asks the player to tell apart. In the game's own
// palette the explosive red of hazards, the red magnet and the red first-aid cross sit on one
// hue with wood, and to a red-green colour-blind eye they melt into the logs and each other.
// The safe palette keeps the shapes and moves the colours onto brightness: hazards go dark,
// the pickups bright, each pickup on its own hue, and all of them stand off the water.
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace tw {
struct Vertex;
}

namespace tw::content::access {

struct PaletteRole {
  std::string_view role;  // what the colour tells the player
  glm::vec4 standard;     // the game's own colour for it
  glm::vec4 safe;         // the colour-blind-safe one
};

// Every role the safe palette moves.
std::span<const PaletteRole> paletteRoles();
// Colours the roles must stand out from: the water and the wood of the track.
std::span<const glm::vec4> paletteBackdrops();

// Moves each vertex of a standard role colour to its safe colour (glow and alpha kept).
void recolourSafe(std::vector<Vertex>& vertices);

}  // namespace tw::content::access
