/*
 * Defines the shared colours as compile-time constants, each unpacked by hex() from a 24-bit
 * literal into four floats. mix() blends two of them, which the tree and bush builders use to vary
 * their greens from seed to seed. Being inline constexpr, a constant is one object however many
 * sources include it, and it has its value before any run-time initialisation, so other static
 * data can be built from it.
 */
#pragma once
// The one palette of the game's art. Models and icons both draw from it, so a coin on the water
// and the coin on the HUD are the same gold. Values are display colours (sRGB), alpha 1.
#include <cstdint>

#include <glm/vec4.hpp>

namespace tw::palette {

// Red comes from bits 16-23, green from 8-15 and blue from 0-7, each divided by 255: 0xd9a066
// gives 217, 160 and 102, so about 0.85, 0.63 and 0.40. Bits above 23 are masked away, so alpha
// can't be packed into the literal and has its own argument.
constexpr glm::vec4 hex(uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
          alpha};
}

// Blends alpha along with the colour and does not clamp t: 0 gives a, 1 gives b, and values
// outside that range overshoot. Halfway from pine to leafDark, red is (47 + 59) / 2 = 53, or about
// 0.21. The blend works on the display values directly, not on linear light.
constexpr glm::vec4 mix(const glm::vec4& a, const glm::vec4& b, float t) {
  return a + (b - a) * t;
}

// Wood, from fresh planks to tarred hulls.
inline constexpr glm::vec4 woodLight = hex(0xd9a066);
inline constexpr glm::vec4 wood = hex(0xb0743f);
inline constexpr glm::vec4 woodDark = hex(0x7a4a26);
inline constexpr glm::vec4 woodTar = hex(0x4a2e1c);
inline constexpr glm::vec4 bark = hex(0x6b4a2f);
inline constexpr glm::vec4 rope = hex(0xcfb580);

// Cloth and paint.
inline constexpr glm::vec4 canvas = hex(0xf4ecd6);
inline constexpr glm::vec4 sailRed = hex(0xc8473a);
inline constexpr glm::vec4 paintRed = hex(0xd64541);
inline constexpr glm::vec4 paintBlue = hex(0x3f6fb5);
inline constexpr glm::vec4 paintYellow = hex(0xf2c94c);
inline constexpr glm::vec4 paintGreen = hex(0x4f9d69);
inline constexpr glm::vec4 paintWhite = hex(0xf7f5ef);
inline constexpr glm::vec4 paintBlack = hex(0x2b2b33);
inline constexpr glm::vec4 robe = hex(0x8c5a3c);
inline constexpr glm::vec4 robeLight = hex(0xe8d8b0);
inline constexpr glm::vec4 skin = hex(0xf0c09a);
inline constexpr glm::vec4 beard = hex(0xe9e6df);

// Water, from river teal to deep sea.
inline constexpr glm::vec4 waterTeal = hex(0x2fb5b0);
inline constexpr glm::vec4 waterLight = hex(0x7fdcd3);
inline constexpr glm::vec4 seaBlue = hex(0x2a7fc4);
inline constexpr glm::vec4 seaDeep = hex(0x1d5a96);
inline constexpr glm::vec4 foam = hex(0xf2fbff);
inline constexpr glm::vec4 ice = hex(0xdff4fb);
inline constexpr glm::vec4 iceShadow = hex(0x9fd3e6);

// Land.
inline constexpr glm::vec4 grass = hex(0x7cc45a);
inline constexpr glm::vec4 grassDark = hex(0x4f9a3e);
inline constexpr glm::vec4 leaf = hex(0x5fae48);
inline constexpr glm::vec4 leafDark = hex(0x3b7d3a);
// One end of the blend in pineTree(), whose other end is leafDark; changing either shifts the
// whole range of pine greens.
inline constexpr glm::vec4 pine = hex(0x2f7350);
inline constexpr glm::vec4 earth = hex(0x9b7048);
inline constexpr glm::vec4 sand = hex(0xf0d9a0);
inline constexpr glm::vec4 sandDark = hex(0xd9bb7c);

// Mountains and caves.
inline constexpr glm::vec4 stoneLight = hex(0xb3ada3);
inline constexpr glm::vec4 stone = hex(0x8d877f);
inline constexpr glm::vec4 stoneBrown = hex(0x8a6f58);
inline constexpr glm::vec4 stoneDark = hex(0x4d4850);
inline constexpr glm::vec4 caveStone = hex(0x3a3440);
inline constexpr glm::vec4 caveDeep = hex(0x26222c);
inline constexpr glm::vec4 lava = hex(0xff7a1a);
inline constexpr glm::vec4 lavaHot = hex(0xffd23f);
inline constexpr glm::vec4 ember = hex(0xe0401c);

// Shiny things.
inline constexpr glm::vec4 gold = hex(0xffc933);
inline constexpr glm::vec4 goldDark = hex(0xd9930d);
inline constexpr glm::vec4 metal = hex(0xaab4bf);
inline constexpr glm::vec4 metalDark = hex(0x5c6670);
inline constexpr glm::vec4 lightning = hex(0xfff6a8);
inline constexpr glm::vec4 magnetRed = hex(0xe0413a);

// Animals.
inline constexpr glm::vec4 sharkGrey = hex(0x7d8fa3);
inline constexpr glm::vec4 belly = hex(0xeef1f4);
inline constexpr glm::vec4 whaleBlue = hex(0x3d5f8c);
inline constexpr glm::vec4 octopus = hex(0xb0509a);
inline constexpr glm::vec4 crocGreen = hex(0x5b7f3a);
inline constexpr glm::vec4 dolphin = hex(0x6fa3d6);
inline constexpr glm::vec4 eye = hex(0x1e1c22);
inline constexpr glm::vec4 pink = hex(0xf2a1a8);
inline constexpr glm::vec4 beak = hex(0xf5a623);

// Interface.
inline constexpr glm::vec4 uiPanel = hex(0xfff4dc);
inline constexpr glm::vec4 uiPanelEdge = hex(0x9c6b3f);
inline constexpr glm::vec4 uiButton = hex(0x33b7a8);
inline constexpr glm::vec4 uiButtonDark = hex(0x1e7f74);
inline constexpr glm::vec4 uiOutline = hex(0x3a2a20);
// The only entry that passes its own alpha: black at 35 percent, so it needs blending to show as
// intended.
inline constexpr glm::vec4 uiShadow = hex(0x000000, 0.35f);
inline constexpr glm::vec4 heartRed = hex(0xe8434f);
inline constexpr glm::vec4 fallback = hex(0xff00ff);

}  // namespace tw::palette
