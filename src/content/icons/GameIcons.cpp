// Icons of things in the run: pickups, weapons, powers and the speed gauge. Drawn on a
// 128-pixel canvas, y down, shapes kept inside a 10-pixel margin for outline and shadow.
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "content/icons/IconCanvas.h"
#include "content/icons/IconFamilies.h"
#include "content/models/Palette.h"

namespace tw::icons {

namespace {
namespace pal = tw::palette;
using namespace sdf;
using glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;

// Walks round the centre in half steps from the top (-kPi / 2, as y points down), using the outer
// radius at even i and the inner at odd i. Five points give ten corners 36 degrees apart: with
// centre (64, 66) and radii 26 and 11, the first is (64, 40) and the second about (70.5, 57.1).
std::vector<vec2> starPoints(vec2 c, float outer, float inner, int points = 5) {
  std::vector<vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float a = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
    v.push_back(c + (i % 2 ? inner : outer) * vec2(std::cos(a), std::sin(a)));
  }
  return v;
}

// A white gleam in the upper left, the light source of every icon.
void gleam(IconCanvas& c, vec2 at, float size) {
  // The corner radius equals the half height, so the ends are fully round. The gleam is
  // see-through and has no outline, so it must be drawn after the shape it lies on.
  c.fill(rotated(roundedBox(at, {size, size * 0.45f}, size * 0.45f), at, -0.7f),
         pal::hex(0xffffff, 0.55f));
}

void coin(IconCanvas& c) {
  c.styled(circle({64, 64}, 50), pal::gold);
  c.fill(arc({64, 64}, 40, 0, 2 * kPi, 3), pal::goldDark);
  c.fill(grow(polygon(starPoints({64, 66}, 26, 11)), 1), pal::goldDark);
  c.fill(polygon(starPoints({64, 64}, 25, 10)), pal::hex(0xffe27a));
  gleam(c, {42, 38}, 12);
}

Sdf heartShape() {
  // The polygon's side corners (21, 60) and (107, 60) lie on the rims of the circles, 25.9 from
  // their centres, so the lobes run into the point without a step. Its top at (64, 40) stays below
  // the notch the circles form at y 31.4.
  return unite(unite(circle({44, 48}, 26), circle({84, 48}, 26)),
               polygon({{21, 60}, {64, 112}, {107, 60}, {64, 40}}));
}

void heart(IconCanvas& c) {
  c.styled(heartShape(), pal::heartRed);
  gleam(c, {40, 42}, 11);
}

// A positive inset shrinks the shape from every side, so the face drawn with 9 over the one drawn
// with 0 leaves a gold rim 9 pixels wide.
Sdf shieldShape(float inset) {
  return grow(
      polygon({{22, 22}, {64, 12}, {106, 22}, {104, 62}, {88, 92}, {64, 114}, {40, 92}, {24, 62}}),
      -inset);
}

void shield(IconCanvas& c) {
  c.styled(shieldShape(0), pal::gold);
  c.fillGradient(shieldShape(9), pal::hex(0x5b8ed6), pal::paintBlue, 20, 110);
  c.fill(polygon(starPoints({64, 58}, 24, 10)), pal::paintWhite);
  gleam(c, {42, 34}, 9);
}

void magnet(IconCanvas& c) {
  // The half ring is 28 pixels wide about radius 30, so limbs centred at x 34 and 94 with a half
  // width of 14 carry straight on from its ends.
  const Sdf body =
      unite(arc({64, 56}, 30, kPi, 2 * kPi, 14),
            unite(roundedBox({34, 78}, {14, 22}, 2), roundedBox({94, 78}, {14, 22}, 2)));
  c.styled(body, pal::magnetRed);
  c.fillGradient(roundedBox({34, 98}, {14, 10}, 3), pal::paintWhite, pal::metal, 88, 108);
  c.fillGradient(roundedBox({94, 98}, {14, 10}, 3), pal::paintWhite, pal::metal, 88, 108);
  c.fill(arc({64, 56}, 30, kPi * 1.15f, kPi * 1.45f, 4), pal::hex(0xffffff, 0.5f));
}

void multiplier(IconCanvas& c) {
  c.styled(circle({64, 64}, 50), pal::hex(0x8e44ad));
  c.fill(arc({64, 64}, 42, 0, 2 * kPi, 3), pal::gold);
  const glm::vec4 ink = pal::paintWhite;
  c.fill(segment({34, 56}, {52, 80}, 5), ink);
  c.fill(segment({34, 80}, {52, 56}, 5), ink);
  c.fill(polyline({{64, 52}, {72, 45}, {84, 45}, {91, 53}, {89, 61}, {65, 82}, {93, 82}}, 5), ink);
}

void firstAid(IconCanvas& c) {
  c.styled(roundedBox({64, 68}, {48, 40}, 12), pal::paintWhite);
  c.fill(arc({64, 28}, 14, kPi, 2 * kPi, 5), pal::uiOutline);
  c.fill(roundedBox({64, 70}, {26, 9}, 3), pal::heartRed);
  c.fill(roundedBox({64, 70}, {9, 26}, 3), pal::heartRed);
}

// Head and fletching have fixed pixel sizes. The tail and tip must be different points, since dir
// is normalized, and more than 24 + 22 = 46 pixels apart to keep the two clear of each other.
void arrowShape(IconCanvas& c, vec2 tail, vec2 tip, float width, const glm::vec4& shaftColour) {
  const vec2 dir = glm::normalize(tip - tail), side(-dir.y, dir.x);
  // Stops 14 pixels short of the tip so that its round end stays beneath the head. From (24, 104)
  // to (106, 22) the shaft ends near (96, 32).
  const Sdf shaft = segment(tail, tip - dir * 14.0f, width);
  const Sdf head =
      polygon({tip, tip - dir * 24.0f + side * 13.0f, tip - dir * 24.0f - side * 13.0f});
  const Sdf fletch = polygon({tail + dir * 22.0f, tail + side * 12.0f - dir * 2.0f,
                              tail - dir * 4.0f, tail - side * 12.0f - dir * 2.0f});
  // One styled call gives the three parts a common outline; the head and fletching are then only
  // recoloured on top.
  c.styled(unite(unite(shaft, head), fletch), shaftColour, 3.5f);
  c.fill(head, pal::metal);
  c.fill(fletch, pal::paintRed);
}

void arrow(IconCanvas& c) {
  arrowShape(c, {24, 104}, {106, 22}, 4, pal::woodLight);
}

void ballista(IconCanvas& c) {
  const Sdf bow = arc({64, 76}, 44, kPi * 1.12f, kPi * 1.88f, 6);
  const Sdf stock = roundedBox({64, 78}, {8, 40}, 4);
  c.styled(unite(bow, stock), pal::wood);
  // The string goes over the bow and stock, and the bolt over the string, so the order of these
  // fills is their depth.
  c.fill(polyline({{24, 58}, {64, 96}, {104, 58}}, 1.5f), pal::rope);
  c.fill(segment({64, 92}, {64, 22}, 3), pal::woodDark);
  c.fill(polygon({{64, 10}, {55, 26}, {73, 26}}), pal::metal);
}

void cannon(IconCanvas& c) {
  const Sdf barrel = rotated(roundedBox({66, 56}, {42, 15}, 12), {66, 56}, -0.45f);
  c.styled(barrel, pal::metalDark);
  c.fill(rotated(roundedBox({104, 39}, {5, 17}, 3), {104, 39}, -0.45f), pal::paintBlack);
  c.styled(circle({52, 86}, 22), pal::wood);
  c.fill(circle({52, 86}, 7), pal::woodDark);
  c.fill(circle({98, 104}, 10), pal::paintBlack);
}

Sdf boltShape() {
  return polygon({{72, 8}, {30, 70}, {58, 70}, {46, 120}, {98, 50}, {68, 50}, {84, 8}});
}

void thunder(IconCanvas& c) {
  c.styled(boltShape(), pal::paintYellow);
  c.fill(polygon({{72, 14}, {40, 64}, {52, 64}, {76, 20}}), pal::hex(0xffffff, 0.5f));
}

void dolphin(IconCanvas& c) {
  const Sdf body = polygon({{14, 80},
                            {30, 62},
                            {58, 48},
                            {90, 46},
                            {104, 34},
                            {100, 52},
                            {112, 62},
                            {104, 70},
                            {86, 70},
                            {60, 76},
                            {40, 88},
                            {30, 104},
                            {22, 92},
                            {10, 96}});
  // The two base corners lie just inside the line of the back, so the union leaves no gap under
  // the fin.
  const Sdf fin = polygon({{54, 52}, {62, 26}, {76, 48}});
  c.styled(unite(body, fin), pal::dolphin);
  c.fill(polygon({{60, 74}, {86, 68}, {102, 70}, {82, 76}}), pal::belly);
  c.fill(circle({94, 56}, 3.5f), pal::eye);
}

void torch(IconCanvas& c) {
  c.styled(polygon({{54, 64}, {74, 64}, {68, 118}, {60, 118}}), pal::wood);
  c.fill(roundedBox({64, 66}, {14, 5}, 2), pal::woodDark);
  const Sdf flame = unite(circle({64, 44}, 18), polygon({{48, 40}, {66, 6}, {80, 40}}));
  c.styled(flame, pal::lava);
  c.fill(unite(circle({64, 48}, 10), polygon({{55, 46}, {65, 24}, {73, 46}})), pal::lavaHot);
}

void star(IconCanvas& c) {
  // Shrinking by 3 makes room for the 4-pixel outline, whose edge then lies only 1 pixel outside
  // the plain star. The centre sits at y 68 because a star reaches 54 up but only about 44 down.
  c.styled(grow(polygon(starPoints({64, 68}, 54, 24)), -3), pal::gold);
  gleam(c, {54, 58}, 7);
}

// The dial of the speed gauge: a coloured band from slow (green) to fast (red) across the
// upper 240 degrees, with ticks. The needle is its own icon, drawn over it.
void speedometer(IconCanvas& c) {
  c.styled(circle({64, 64}, 54), pal::hex(0x2b3440));
  // The scale starts at the lower left (135 degrees), passes over the top and ends at the lower
  // right (405, the same as 45), so each of the three bands covers 90 degrees.
  constexpr float kFrom = kPi * 0.75f, kSweep = kPi * 1.5f;
  const glm::vec4 bands[] = {pal::paintGreen, pal::paintYellow, pal::heartRed};
  for (int i = 0; i < 3; ++i) {
    const float a0 = kFrom + kSweep * static_cast<float>(i) / 3;
    c.fill(arc({64, 64}, 42, a0, a0 + kSweep / 3, 6), bands[i]);
  }
  // Counting up to and including 8 puts a tick at both ends. They are 33.75 degrees apart, and i =
  // 4 points straight up.
  for (int i = 0; i <= 8; ++i) {
    const float a = kFrom + kSweep * static_cast<float>(i) / 8;
    const vec2 d(std::cos(a), std::sin(a));
    c.fill(segment(vec2(64) + d * 26.0f, vec2(64) + d * 33.0f, 1.8f), pal::paintWhite);
  }
}

void needle(IconCanvas& c) {
  // Points straight up, the middle of the dial's sweep. The hub shares the dial's centre at (64,
  // 64), which is the point to turn it about.
  c.styled(polygon({{64, 12}, {74, 64}, {64, 78}, {54, 64}}), pal::heartRed, 2.5f);
  c.styled(circle({64, 64}, 11), pal::metal, 2.5f);
}

void ammo(IconCanvas& c) {
  // The bolts come first so that the crate, from y 54 down, hides their lower ends at y 60. A
  // wider dark stroke under each shaft serves as its outline.
  for (int i = 0; i < 3; ++i) {
    const float x = 42 + 22 * static_cast<float>(i);
    c.fill(segment({x, 60}, {x, 22}, 3.5f), pal::uiOutline);
    c.fill(segment({x, 60}, {x, 24}, 2), pal::woodLight);
    c.fill(polygon({{x, 10}, {x - 8, 24}, {x + 8, 24}}), pal::metal);
  }
  c.styled(roundedBox({64, 84}, {50, 30}, 6), pal::wood);
  for (float y : {72.0f, 96.0f}) c.fill(roundedBox({64, y}, {46, 2.5f}, 1), pal::woodDark);
  c.fill(segment({24, 60}, {104, 108}, 3), pal::woodDark);
}

}  // namespace

std::vector<IconEntry> gameIcons() {
  return {{"Coin", coin},
          {"Heart", heart},
          {"Shield", shield},
          {"Magnet", magnet},
          {"Multiplier", multiplier},
          {"FirstAid", firstAid},
          {"Ammo", ammo},
          {"Arrow", arrow},
          {"Ballista", ballista},
          {"Cannon", cannon},
          {"Thunder", thunder},
          {"Dolphin", dolphin},
          {"Torch", torch},
          {"Star", star},
          {"Speedometer", speedometer},
          {"Needle", needle}};
}

}  // namespace tw::icons
