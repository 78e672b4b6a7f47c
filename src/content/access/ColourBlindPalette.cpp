/*
 * Keeps one static table of standard and safe colours, both listed for callers as a view and used
 * to repaint vertices in place.
 */
#include "content/access/ColourBlindPalette.h"

#include <array>

#include "content/models/Palette.h"
#include "engine/render/Mesh.h"

namespace tw::content::access {
namespace {

namespace pal = tw::palette;

// Checked under simulated deuteranopia and protanopia by the palette's test.
const std::array<PaletteRole, 4> kRoles{{
    {"hazard", pal::paintRed, pal::hex(0x1f1a24)},
    {"coin", pal::gold, pal::hex(0xffd23a)},
    {"magnet", pal::magnetRed, pal::hex(0xf5f5f5)},
    {"firstAid", pal::heartRed, pal::hex(0xc2185b)},
}};

const std::array<glm::vec4, 3> kBackdrops{pal::waterTeal, pal::seaBlue, pal::wood};

bool sameRgb(const glm::vec4& a, const glm::vec4& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

std::span<const PaletteRole> paletteRoles() {
  return kRoles;
}

std::span<const glm::vec4> paletteBackdrops() {
  return kBackdrops;
}

void recolourSafe(std::vector<Vertex>& vertices) {
  for (Vertex& v : vertices) {
    for (const PaletteRole& r : kRoles) {
      // The match is exact on red, green and blue: a colour even slightly shaded away from the
      // table's value stays as it is.
      if (!sameRgb(v.color, r.standard)) continue;
      v.color = {r.safe.x, r.safe.y, r.safe.z, v.color.w};
      // Without this stop, a safe colour equal to a later row's standard one would be moved twice.
      break;
    }
  }
}

}  // namespace tw::content::access
