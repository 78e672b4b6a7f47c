/*
 * Paints each pet's face and the hint arrows from simple shapes and hands them out as full-icon
 * sprites. One table row per pet gives the colours and features, and a single routine reads the
 * row and paints from back to front. The first request for a portrait paints the whole set; later
 * requests only pick from it. The row index also selects the pet's entry in the sheet, so both
 * tables must keep the same order.
 */
#include "content/pets/PetPortraits.h"

#include <array>
#include <cmath>
#include <string>

#include "content/icons/IconCanvas.h"
#include "content/icons/Icons.h"
#include "content/models/Palette.h"
#include "content/pets/PetSheet.h"

namespace tw::content::pets {
namespace {

using glm::vec2;
using icons::IconCanvas;
namespace sdf = icons::sdf;
namespace pal = tw::palette;

enum class Ears { Pointed, Floppy, Side, Horns, Comb, None };

// Flags left out of a row stay false. A beak replaces the muzzle, so that colour goes unread for
// birds, and the ear colour goes unread for Comb and None.
struct Face {
  glm::vec4 coat, ear, muzzle, nose;
  Ears ears;
  bool beak = false;
  bool wool = false;
  bool spots = false;
};

// In the order of the sheet: cat, chicken, dog, cow, duck, goat, pig, pony, puppy, sheep.
const std::array<Face, kPetCount>& faces() {
  static const std::array<Face, kPetCount> f = {{
      {pal::hex(0xe8913a), pal::hex(0xb5621f), pal::hex(0xf6d7b0), pal::pink, Ears::Pointed},
      {pal::paintWhite, pal::paintRed, pal::paintWhite, pal::beak, Ears::Comb, true},
      {pal::hex(0xa8703f), pal::woodDark, pal::woodLight, pal::eye, Ears::Floppy},
      {pal::paintWhite, pal::paintWhite, pal::pink, pal::hex(0xc96b78), Ears::Side, false, false,
       true},
      {pal::paintYellow, pal::paintYellow, pal::paintYellow, pal::hex(0xf08a24), Ears::None, true},
      {pal::hex(0xe6e0d4), pal::stoneBrown, pal::hex(0xd8d0c0), pal::hex(0x8d7f70), Ears::Horns},
      {pal::pink, pal::hex(0xe58a93), pal::hex(0xe58a93), pal::hex(0xc96b78), Ears::Pointed},
      {pal::hex(0x9a5b34), pal::hex(0x3d2618), pal::hex(0x7a4426), pal::hex(0x3d2618),
       Ears::Pointed},
      {pal::hex(0xf1dcb5), pal::hex(0x8a5a33), pal::paintWhite, pal::eye, Ears::Floppy},
      {pal::paintBlack, pal::paintBlack, pal::hex(0x3a3a3a), pal::hex(0x555555), Ears::Side, false,
       true},
  }};
  return f;
}

void drawFace(IconCanvas& c, const Face& f) {
  // The canvas has y growing downwards, and x = 64 is the line the face is mirrored about.
  const vec2 head{64, 68};
  // Ears behind the head.
  for (float s : {-1.0f, 1.0f}) {
    switch (f.ears) {
      case Ears::Pointed:
        // The sign s mirrors each ear: the outer tip lands at x = 18 for -1 and at x = 110 for 1.
        c.styled(sdf::polygon({{64 + s * 20, 40}, {64 + s * 46, 14}, {64 + s * 44, 52}}), f.ear, 3);
        break;
      case Ears::Floppy:
        c.styled(sdf::roundedBox({64 + s * 40, 66}, {11, 26}, 10), f.ear, 3);
        break;
      case Ears::Side:
        c.styled(sdf::roundedBox({64 + s * 44, 52}, {18, 8}, 7), f.ear, 3);
        break;
      case Ears::Horns:
        c.styled(sdf::segment({64 + s * 14, 34}, {64 + s * 30, 10}, 6), f.ear, 3);
        break;
      case Ears::Comb:
      case Ears::None:
        break;
    }
  }
  // The comb's circles sit at x = 52, 64 and 76, level with the top of the head (68 - 38 = 30).
  // The head is painted later and hides their lower parts.
  if (f.ears == Ears::Comb)
    for (int i = 0; i < 3; ++i)
      c.styled(sdf::circle({52.0f + 12 * static_cast<float>(i), 30}, 10), pal::paintRed, 3);
  if (f.wool)
    for (int i = 0; i < 8; ++i) {
      // Eight puffs stand 45 degrees apart on an ellipse, the first at (102, 62). They must come
      // before the head, which then leaves only a woolly rim showing.
      const float a = 6.2832f * static_cast<float>(i) / 8;
      c.styled(sdf::circle({64 + 38 * std::cos(a), 62 + 34 * std::sin(a)}, 17), pal::paintWhite, 3);
    }
  c.styled(sdf::circle(head, 38), f.coat);
  if (f.spots) c.fill(sdf::circle({46, 50}, 12), pal::paintBlack);
  // Eyes with a glint.
  for (float s : {-1.0f, 1.0f}) {
    c.fill(sdf::circle({64 + s * 15, 60}, 7), pal::eye);
    // The glint is shifted two left and three up in both eyes rather than mirrored, so the light
    // seems to come from one side.
    c.fill(sdf::circle({62 + s * 15, 57}, 2.5f), pal::paintWhite);
  }
  if (f.beak) {
    // Having no ears also selects the shorter beak, with its tip at 92 instead of 98.
    c.styled(sdf::polygon({{50, 78}, {78, 78}, {64, f.ears == Ears::None ? 92.0f : 98.0f}}), f.nose,
             3);
    if (f.ears == Ears::Comb) c.styled(sdf::roundedBox({64, 104}, {5, 8}, 4), pal::paintRed, 2);
  } else {
    c.styled(sdf::roundedBox({64, 86}, {18, 13}, 10), f.muzzle, 3);
    c.fill(sdf::roundedBox({64, 81}, {7, 4}, 3), f.nose);
  }
}

void arrow(IconCanvas& c, bool down) {
  // The head's wide edge stays at 64 either way; only tip and tail swap ends. The shaft is centred
  // between edge and tail, at 37 pointing down and 91 pointing up.
  const float tip = down ? 118.0f : 10.0f, base = down ? 64.0f : 64.0f,
              tail = down ? 10.0f : 118.0f;
  c.styled(sdf::unite(sdf::polygon({{22, base}, {106, base}, {64, tip}}),
                      sdf::roundedBox({64, (base + tail) / 2}, {18, 30}, 6)),
           pal::gold, 5);
}

Sprite whole(const TexturePtr& t) {
  return {t, {0, 0, icons::kIconSize, icons::kIconSize}};
}

}  // namespace

Sprite portrait(int pet) {
  static const std::array<TexturePtr, kPetCount> cache = [] {
    std::array<TexturePtr, kPetCount> out;
    for (size_t i = 0; i < out.size(); ++i) {
      IconCanvas c(icons::kIconSize);
      drawFace(c, faces()[i]);
      out[i] = c.toTexture("Portrait_" + std::string(kPets[i].status));
    }
    return out;
  }();
  // Both -1 and 10 fall back to 0. The test comes before the cast because a negative number would
  // turn into a huge index.
  const size_t i = pet >= 0 && pet < kPetCount ? static_cast<size_t>(pet) : 0;
  return whole(cache[i]);
}

Sprite hintArrow(bool down) {
  // Both arrows are painted on the first call, whichever direction it asks for.
  static const TexturePtr up = [] {
    IconCanvas c(icons::kIconSize);
    arrow(c, false);
    return c.toTexture("HintArrowUp");
  }();
  static const TexturePtr dn = [] {
    IconCanvas c(icons::kIconSize);
    arrow(c, true);
    return c.toTexture("HintArrowDown");
  }();
  return whole(down ? dn : up);
}

}  // namespace tw::content::pets
