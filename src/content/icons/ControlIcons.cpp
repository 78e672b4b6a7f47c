// Icons of the menus and controls, and the panel and button backdrops they sit on.
#include <cmath>
#include <numbers>

#include "content/icons/IconCanvas.h"
#include "content/icons/IconFamilies.h"
#include "content/icons/Icons.h"
#include "content/models/Palette.h"

namespace tw::icons {

namespace {
namespace pal = tw::palette;
using namespace sdf;
using glm::vec2;

// Angles run from +x towards +y, and y points down, so kPi is left, 1.5 * kPi is straight up and 2
// * kPi is right again. An arc from kPi to 2 * kPi is therefore the upper half of a circle.
constexpr float kPi = std::numbers::pi_v<float>;
const glm::vec4 kGlyph = pal::paintWhite;

void pause(IconCanvas& c) {
  c.styled(unite(roundedBox({44, 64}, {13, 42}, 6), roundedBox({84, 64}, {13, 42}, 6)), kGlyph);
}

void play(IconCanvas& c) {
  c.styled(grow(polygon({{40, 26}, {100, 64}, {40, 102}}), 5), kGlyph);
}

void home(IconCanvas& c) {
  const Sdf roof = grow(polygon({{64, 18}, {112, 60}, {16, 60}}), 3);
  const Sdf walls = roundedBox({64, 84}, {34, 28}, 3);
  const Sdf chimney = roundedBox({90, 34}, {7, 14}, 1);
  // The parts are united first so that one outline runs round the whole house; styled one by one,
  // the later parts would draw their outlines across the earlier ones.
  c.styled(unite(unite(roof, walls), chimney), kGlyph);
  c.fill(roundedBox({64, 94}, {10, 18}, 3), pal::uiButtonDark);
}

void settings(IconCanvas& c) {
  // Each tooth spans y 8 to 32 while the disc's top is at y 28, so its foot sinks into the disc
  // and no gap shows. unite keeps its own copy of the shape so far, which is why gear can be
  // reassigned in the loop.
  Sdf gear = circle({64, 64}, 36);
  for (int i = 0; i < 8; ++i)
    gear = unite(
        gear, rotated(roundedBox({64, 20}, {9, 12}, 3), {64, 64}, kPi / 4 * static_cast<float>(i)));
  c.styled(subtract(gear, circle({64, 64}, 15)), pal::metal);
}

void info(IconCanvas& c) {
  c.styled(circle({64, 64}, 50), pal::paintBlue);
  c.fill(circle({64, 38}, 8), kGlyph);
  c.fill(roundedBox({64, 78}, {7, 24}, 3), kGlyph);
}

void leaderboard(IconCanvas& c) {
  // The bars share a base at y 112 and stand 2 pixels apart. The 4-pixel outline fills these gaps,
  // so they read as dark dividers.
  const Sdf bars =
      unite(unite(roundedBox({64, 78}, {16, 34}, 3), roundedBox({30, 90}, {16, 22}, 3)),
            roundedBox({98, 96}, {16, 16}, 3));
  c.styled(bars, pal::paintYellow);
  c.fill(roundedBox({64, 64}, {6, 10}, 2), pal::goldDark);
}

void share(IconCanvas& c) {
  const vec2 a(38, 64), b(92, 34), d(92, 94);
  const Sdf links = unite(segment(a, b, 6), segment(a, d, 6));
  c.styled(unite(unite(links, circle(a, 17)), unite(circle(b, 17), circle(d, 17))), kGlyph);
}

void video(IconCanvas& c) {
  const Sdf body = roundedBox({54, 64}, {38, 28}, 8);
  const Sdf lens = polygon({{92, 64}, {116, 42}, {116, 86}});
  c.styled(unite(body, lens), pal::heartRed);
  c.fill(polygon({{44, 48}, {70, 64}, {44, 80}}), kGlyph);
}

void trivia(IconCanvas& c) {
  // The pages mirror each other about x 64 with a 4-pixel gap. Growing both by 2 closes it, and
  // the spine is painted over the seam.
  const Sdf left = polygon({{14, 30}, {62, 38}, {62, 106}, {14, 98}});
  const Sdf right = polygon({{66, 38}, {114, 30}, {114, 98}, {66, 106}});
  c.styled(grow(unite(left, right), 2), pal::paintWhite);
  c.fill(roundedBox({64, 72}, {3, 34}, 1), pal::uiPanelEdge);
  for (int i = 0; i < 4; ++i) {
    const float y = 52 + 12 * static_cast<float>(i);
    c.fill(segment({24, y}, {52, y + 3}, 1.6f), pal::stone);
  }
  // The question mark of the quiz on the right page.
  c.fill(arc({90, 58}, 10, kPi, kPi * 2.4f, 4), pal::paintBlue);
  // The hook's arc ends at 0.4 * kPi, near (93, 67.5), so a stem from (92, 68) overlaps it and the
  // stroke looks unbroken.
  c.fill(segment({92, 68}, {90, 76}, 4), pal::paintBlue);
  c.fill(circle({90, 88}, 4.5f), pal::paintBlue);
}

void lock(IconCanvas& c) {
  // The half ring ends at (40, 50) and (88, 50), where the straight legs take over. The body
  // starts at y 54 and must be drawn second to hide their feet.
  c.styled(unite(arc({64, 50}, 24, kPi, 2 * kPi, 8),
                 unite(segment({40, 50}, {40, 62}, 8), segment({88, 50}, {88, 62}, 8))),
           pal::metal);
  c.styled(roundedBox({64, 84}, {40, 30}, 8), pal::gold);
  c.fill(unite(circle({64, 80}, 8), roundedBox({64, 94}, {4, 10}, 2)), pal::uiOutline);
}

void check(IconCanvas& c) {
  c.styled(polyline({{26, 66}, {52, 92}, {104, 34}}, 10), pal::paintGreen);
}

void close(IconCanvas& c) {
  c.styled(unite(segment({32, 32}, {96, 96}, 10), segment({96, 32}, {32, 96}, 10)), pal::heartRed);
}

// A road-sign turn: up from the bottom, bending over into a head that points left. The
// right turn is its mirror image.
Sdf turnLeftShape() {
  const Sdf stem = segment({88, 112}, {88, 64}, 9);
  // Runs from (60, 36), where its round end reaches under the head's base at x 56, to (88, 64),
  // the top of the stem.
  const Sdf bend = arc({60, 64}, 28, kPi * 1.5f, kPi * 2.0f, 9);
  const Sdf head = polygon({{20, 36}, {56, 10}, {56, 62}});
  return unite(unite(stem, bend), head);
}

void turnLeft(IconCanvas& c) {
  c.styled(turnLeftShape(), pal::paintYellow);
}

void turnRight(IconCanvas& c) {
  const Sdf left = turnLeftShape();
  // Mirrors the sample point, not the shape: the head's tip at (20, 36) shows at (108, 36). The
  // 128 is the canvas width, so this holds for that size only.
  c.styled([left](vec2 p) { return left({128 - p.x, p.y}); }, pal::paintYellow);
}

void swipeHand(IconCanvas& c) {
  // Motion marks behind the finger.
  for (int i = 0; i < 3; ++i) {
    const float y = 24 + 12 * static_cast<float>(i);
    c.fill(segment({14, y}, {34 - 4 * static_cast<float>(i), y}, 3), pal::hex(0xffffff, 0.9f));
  }
  // A corner radius equal to the half width makes the fingertip a full half circle.
  const Sdf finger = roundedBox({60, 42}, {9, 30}, 9);
  const Sdf palm = roundedBox({72, 86}, {26, 26}, 12);
  const Sdf thumb = rotated(roundedBox({42, 80}, {8, 18}, 8), {42, 80}, -0.6f);
  const Sdf knuckles = unite(roundedBox({80, 62}, {8, 14}, 8), roundedBox({96, 66}, {7, 12}, 7));
  c.styled(unite(unite(finger, palm), unite(thumb, knuckles)), pal::skin);
  c.fill(roundedBox({72, 116}, {22, 6}, 3), pal::paintBlue);
}

// Backdrops: flat in the middle so they stretch, with all their detail within the border.
void panel(IconCanvas& c) {
  // The outer corner curve ends 6 + 24 = 30 pixels from the canvas edge and the inner one 14 + 18
  // = 32, so a stretch border narrower than 32 would distort them.
  const Sdf outer = roundedBox({64, 64}, {58, 58}, 24);
  c.shadow(outer, {0, 3}, 5, pal::uiShadow);
  c.fill(outer, pal::uiPanelEdge);
  c.fill(roundedBox({64, 64}, {50, 50}, 18), pal::uiPanel);
}

void button(IconCanvas& c) {
  const Sdf outer = roundedBox({64, 64}, {58, 54}, 22);
  c.shadow(outer, {0, 4}, 5, pal::uiShadow);
  c.fill(outer, pal::uiButtonDark);
  // The face starts 4 pixels below the rim's top but stops 12 above its bottom, which gives the
  // raised look. The gradient is over by y 30, leaving one flat colour below it that can stretch.
  c.fillGradient(roundedBox({64, 60}, {52, 46}, 18), pal::mix(pal::uiButton, glm::vec4(1), 0.2f),
                 pal::uiButton, 14, 30);
  c.fill(roundedBox({64, 26}, {36, 4}, 4), pal::hex(0xffffff, 0.35f));
}

void roundButton(IconCanvas& c) {
  c.shadow(circle({64, 64}, 56), {0, 4}, 5, pal::uiShadow);
  c.fill(circle({64, 64}, 56), pal::uiButtonDark);
  c.fillGradient(circle({64, 60}, 49), pal::mix(pal::uiButton, glm::vec4(1), 0.25f), pal::uiButton,
                 12, 110);
  c.fill(rotated(roundedBox({44, 34}, {16, 6}, 6), {44, 34}, -0.6f), pal::hex(0xffffff, 0.4f));
}

}  // namespace

// The drawing functions are private to this file, so a new icon can be reached only once it is
// paired with a name here.
std::vector<IconEntry> controlIcons() {
  return {{"Pause", pause},       {"Play", play},           {"Home", home},
          {"Settings", settings}, {"Info", info},           {"Leaderboard", leaderboard},
          {"Share", share},       {"Video", video},         {"Trivia", trivia},
          {"Lock", lock},         {"Check", check},         {"Close", close},
          {"TurnLeft", turnLeft}, {"TurnRight", turnRight}, {"SwipeHand", swipeHand},
          {"Panel", panel},       {"Button", button},       {"RoundButton", roundButton}};
}

}  // namespace tw::icons
