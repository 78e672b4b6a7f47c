// The four pictures of the intro story. Each is painted from polygons in a 100 x 100 page
// (x right, y down), drawn twice as fine as the texture and averaged down, so the facet edges
// are smooth without blurring the flat colours.
#include "content/intro/IntroArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "content/models/Palette.h"

namespace tw::content::intro {
namespace {

namespace pal = tw::palette;
using glm::vec2;
using glm::vec4;
using Poly = std::vector<vec2>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kFine = 2;  // samples per texel along each axis

vec4 shade(const vec4& c, float amount) {
  return {std::clamp(c.x * amount, 0.0f, 1.0f), std::clamp(c.y * amount, 0.0f, 1.0f),
          std::clamp(c.z * amount, 0.0f, 1.0f), c.w};
}

// A square canvas addressed in page units from 0 to 100. It has no depth, so each shape covers
// what was painted before it and the painters work from back to front. It starts opaque black and
// stays opaque, as fill writes an alpha of 1 whatever the colour's own.
class Page {
 public:
  Page() : size_(kSlideSize * kFine), px_(static_cast<size_t>(size_ * size_), vec4(0, 0, 0, 1)) {}

  // Fills a simple polygon (either winding), blending by the colour's alpha.
  void fill(const Poly& poly, const vec4& c) {
    if (poly.size() < 3) return;
    const float k = static_cast<float>(size_) / 100.0f;
    float top = 1e9f, bottom = -1e9f;
    for (const vec2& p : poly) {
      top = std::min(top, p.y * k);
      bottom = std::max(bottom, p.y * k);
    }
    // Rows are clipped here and columns below, so shapes may run off the page: the sea's foot at
    // 100.5 becomes 1286.4 and stops at row 1279.
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<float> xs;
    for (int y = y0; y <= y1; ++y) {
      const float sy = static_cast<float>(y) + 0.5f;
      xs.clear();
      for (size_t i = 0; i < poly.size(); ++i) {
        const vec2 a = poly[i] * k, b = poly[(i + 1) % poly.size()] * k;
        // Only edges with ends on different sides of the row's middle count. A vertex exactly on
        // it is taken as above, so an outline passing through gives one crossing, not two, and the
        // total stays even. Horizontal edges are skipped too, which keeps the division below from
        // dividing by zero.
        if ((a.y <= sy) == (b.y <= sy)) continue;
        xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t i = 0; i + 1 < xs.size(); i += 2) {
        // Both ends round alike and the right one is left out. Two shapes sharing an upright edge
        // at 12.8 meet at 13, with no gap and no sample blended twice.
        const int xa = std::max(0, static_cast<int>(std::lround(xs[i])));
        const int xb = std::min(size_, static_cast<int>(std::lround(xs[i + 1])));
        for (int x = xa; x < xb; ++x) {
          vec4& d = px_[static_cast<size_t>(y * size_ + x)];
          d = vec4(glm::mix(glm::vec3(d), glm::vec3(c), c.w), 1);
        }
      }
    }
  }

  void tri(vec2 a, vec2 b, vec2 c, const vec4& colour) { fill({a, b, c}, colour); }
  void quad(vec2 a, vec2 b, vec2 c, vec2 d, const vec4& colour) { fill({a, b, c, d}, colour); }
  void rect(float x0, float y0, float x1, float y1, const vec4& c) {
    quad({x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, c);
  }
  // A faceted disc: a fan of triangles, alternately lit and shaded.
  void disc(vec2 centre, vec2 radius, int sides, const vec4& c, float turn = 0) {
    for (int i = 0; i < sides; ++i) {
      const float a0 = turn + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
      const float a1 = turn + 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
      tri(centre, centre + radius * vec2(std::cos(a0), std::sin(a0)),
          centre + radius * vec2(std::cos(a1), std::sin(a1)), shade(c, i % 2 ? 0.93f : 1.05f));
    }
  }
  // A band of sky or sea from y0 to y1 as a row of facets shading from `from` to `to`.
  void bands(float y0, float y1, int rows, const vec4& from, const vec4& to) {
    for (int r = 0; r < rows; ++r) {
      const float t0 = static_cast<float>(r) / static_cast<float>(rows);
      const float t1 = static_cast<float>(r + 1) / static_cast<float>(rows);
      const vec4 c = glm::mix(from, to, (t0 + t1) * 0.5f);
      const float ya = y0 + (y1 - y0) * t0, yb = y0 + (y1 - y0) * t1;
      for (int i = 0; i < 5; ++i) {
        const float xa = 20.0f * static_cast<float>(i), xb = xa + 20;
        // The extra 0.2 units reach under the next row and column, so rounding leaves no black
        // line between facets. This relies on painting downwards and to the right.
        tri({xa, ya}, {xb, ya}, {xa, yb + 0.2f}, shade(c, 1.02f));
        tri({xb, ya}, {xb + 0.2f, yb + 0.2f}, {xa, yb + 0.2f}, shade(c, 0.97f));
      }
    }
  }
  // Sea from y to the foot, its top a row of wave crests.
  void sea(float y, float crest, const vec4& c, int waves = 7) {
    rect(0, y, 100, 100.5f, c);
    const float w = 100.0f / static_cast<float>(waves);
    for (int i = 0; i < waves; ++i) {
      const float x = w * static_cast<float>(i);
      // Each wave is a lit triangle with a darker one over its right side. Their bases reach 0.1
      // into the water to close the seam.
      tri({x, y + 0.1f}, {x + w * 0.5f, y - crest}, {x + w, y + 0.1f}, shade(c, 1.12f));
      tri({x + w * 0.5f, y - crest}, {x + w, y + 0.1f}, {x + w * 0.7f, y + 0.1f}, shade(c, 0.9f));
    }
  }

  TexturePtr toTexture(std::string name) const {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = t->height = kSlideSize;
    t->rgba.resize(static_cast<size_t>(kSlideSize * kSlideSize * 4));
    for (int y = 0; y < kSlideSize; ++y)
      for (int x = 0; x < kSlideSize; ++x) {
        // Averages the 2 x 2 samples under one texel. Half white and half black comes to 0.5, then
        // 127.5, which rounds to 128.
        vec4 sum(0);
        for (int j = 0; j < kFine; ++j)
          for (int i = 0; i < kFine; ++i)
            sum += px_[static_cast<size_t>((y * kFine + j) * size_ + x * kFine + i)];
        sum /= static_cast<float>(kFine * kFine);
        for (int ch = 0; ch < 4; ++ch)
          t->rgba[static_cast<size_t>((y * kSlideSize + x) * 4 + ch)] =
              static_cast<uint8_t>(std::lround(std::clamp(sum[ch], 0.0f, 1.0f) * 255));
      }
    return t;
  }

 private:
  // Samples along each side. It has to stay declared before px_, whose length is worked out from
  // it during construction.
  int size_;
  std::vector<vec4> px_;
};

// The ark as the game's boat grown large: a tarred hull of planks under a long cabin with the
// boat's red roof.
void ark(Page& p, vec2 at, float scale) {
  // Places a point of the drawing, where (0, 0) is the middle of the deck. At (52, 70) and scale
  // 1.25, the right-hand tip (36, -6) lands on (97, 62.5).
  auto P = [&](float x, float y) { return at + vec2(x, y) * scale; };
  p.quad(P(-30, 0), P(30, 0), P(24, 9), P(-24, 9), pal::woodDark);
  p.quad(P(-30, 0), P(30, 0), P(28, 4), P(-28, 4), pal::wood);
  p.tri(P(30, 0), P(36, -6), P(28, 4), pal::woodLight);
  p.tri(P(-30, 0), P(-36, -6), P(-28, 4), shade(pal::wood, 0.9f));
  p.rect(P(-20, -10).x, P(-20, -10).y, P(20, 0).x, P(20, 0).y, pal::woodLight);
  for (int w = 0; w < 4; ++w) {
    const float x = -15 + 10.0f * static_cast<float>(w);
    p.rect(P(x - 2, -7).x, P(x, -7).y, P(x + 2, -3).x, P(x, -3).y, pal::woodTar);
  }
  p.tri(P(-24, -10), P(0, -19), P(0, -10), pal::sailRed);
  p.tri(P(0, -19), P(24, -10), P(0, -10), shade(pal::sailRed, 0.82f));
}

// A stylised animal side-on: a body, a head on a neck, four legs. `h` is the body's height.
enum class Feature { None, Trunk, Wool, Spots };
// Sizes in page units. The animals are written by position, so the order matters: 8, 5, 12, 9
// means body width, body height, neck and legs.
struct Beast {
  vec4 colour;
  float bodyW, bodyH, neckH, legH;
  Feature feature = Feature::None;
};
// Everything is built up from foot, the ground point below the body's middle. The first giraffe,
// with its foot at y 72, legs of 9 and a body 5 high, gets its body centre at 60.5, its shoulder
// at 59 and its head at 47. A facing of 1 puts the neck on the right, -1 on the left.
void beast(Page& p, vec2 foot, const Beast& b, float facing) {
  const float f = facing;
  const vec2 body = foot - vec2(0, b.legH + b.bodyH * 0.5f);
  p.quad(body + vec2(-b.bodyW / 2, -b.bodyH / 2), body + vec2(b.bodyW / 2, -b.bodyH / 2),
         body + vec2(b.bodyW / 2, b.bodyH / 2), body + vec2(-b.bodyW / 2, b.bodyH / 2), b.colour);
  p.tri(body + vec2(-b.bodyW / 2, b.bodyH / 2), body + vec2(b.bodyW / 2, b.bodyH / 2),
        body + vec2(0, -b.bodyH / 2), shade(b.colour, 0.88f));
  for (float lx : {-0.38f, -0.2f, 0.2f, 0.38f}) {
    const float x = body.x + lx * b.bodyW;
    p.rect(x - 0.5f, body.y + b.bodyH / 2 - 0.2f, x + 0.5f, foot.y, shade(b.colour, 0.75f));
  }
  const vec2 shoulder = body + vec2(f * b.bodyW * 0.42f, -b.bodyH * 0.3f);
  const vec2 head = shoulder + vec2(f * 1.5f, -b.neckH);
  p.quad(shoulder + vec2(-0.9f, 0), shoulder + vec2(0.9f, 0), head + vec2(0.7f, 0),
         head + vec2(-0.7f, 0), shade(b.colour, 0.95f));
  p.quad(head + vec2(-1.4f, -1.2f), head + vec2(1.4f, -1.2f), head + vec2(f * 3.2f, 0.8f),
         head + vec2(-f * 0.8f, 1.0f), shade(b.colour, 1.08f));
  p.disc(head + vec2(f * 0.6f, -0.4f), {0.35f, 0.35f}, 6, pal::paintBlack);
  switch (b.feature) {
    case Feature::Trunk:
      // A broad ear behind the eye and the trunk hanging from the face.
      p.disc(head + vec2(-f * 1.2f, 0.3f), {1.6f, 2.0f}, 6, shade(b.colour, 0.85f));
      p.quad(head + vec2(f * 2.4f, 0.2f), head + vec2(f * 3.4f, 0.4f), head + vec2(f * 3.0f, 5.0f),
             head + vec2(f * 2.2f, 4.8f), shade(b.colour, 0.92f));
      break;
    case Feature::Wool:
      // Puffs sit a fifth of the body's width apart. On the sheep that is 1.2 units against a
      // radius of 1.6, so they overlap into one fleece.
      for (int i = 0; i < 5; ++i)
        p.disc(body + vec2((static_cast<float>(i) - 2) * b.bodyW * 0.2f, -b.bodyH * 0.35f),
               vec2(b.bodyH * 0.4f), 6, shade(b.colour, i % 2 ? 0.95f : 1.04f));
      break;
    case Feature::Spots:
      for (int i = 0; i < 4; ++i)
        p.disc(
            body + vec2((static_cast<float>(i) - 1.5f) * b.bodyW * 0.22f, (i % 2 ? 0.8f : -0.8f)),
            {0.9f, 0.7f}, 5, pal::woodDark);
      p.disc(shoulder + vec2(f * 0.8f, -b.neckH * 0.5f), {0.5f, 0.5f}, 5, pal::woodDark);
      break;
    case Feature::None:
      break;
  }
}

void mountain(Page& p, float x, float base, float w, float h, const vec4& c, bool snow) {
  const vec2 top(x, base - h);
  p.tri({x - w / 2, base}, top, {x, base}, c);
  p.tri(top, {x + w / 2, base}, {x, base}, shade(c, 0.8f));
  if (snow) {
    // A quarter of the way down, the slopes are 0.125 * w from the middle, so corners at 0.12 * w
    // keep the snow just inside them. The cap's middle ends higher, at 0.2 * h, which notches its
    // lower edge.
    p.tri(top, top + vec2(-w * 0.12f, h * 0.25f), top + vec2(0, h * 0.2f), pal::paintWhite);
    p.tri(top, top + vec2(0, h * 0.2f), top + vec2(w * 0.12f, h * 0.25f), pal::ice);
  }
}

// Faces right, with `at` on the body. The near wing goes over the far one, and the branch comes
// last so that it lies across the beak.
void dove(Page& p, vec2 at, float s) {
  auto P = [&](float x, float y) { return at + vec2(x, y) * s; };
  p.tri(P(-6, 0), P(6, -1), P(0, 2.5f), pal::paintWhite);                  // body
  p.tri(P(-1, -0.5f), P(3, -0.5f), P(-4, -9), pal::ice);                   // far wing
  p.tri(P(-2, 0), P(3, 0), P(5, -10), pal::paintWhite);                    // near wing
  p.tri(P(-6, 0), P(-10, -2), P(-9, 2.5f), shade(pal::paintWhite, 0.9f));  // tail
  // P scales points only, so the disc's radius needs its own factor of s.
  p.disc(P(6, -1.2f), vec2(1.6f) * s, 6, pal::paintWhite);
  p.tri(P(7.2f, -1.6f), P(9.5f, -0.8f), P(7.2f, -0.4f), pal::paintYellow);  // beak
  // The olive branch.
  p.quad(P(8.5f, -0.6f), P(13, 1), P(13, 1.5f), P(8.5f, 0), pal::bark);
  for (int i = 0; i < 3; ++i) {
    const float x = 9.8f + 1.4f * static_cast<float>(i);
    p.tri(P(x, 0), P(x + 1.2f, -1.6f), P(x + 1.8f, 0.2f), pal::leaf);
    p.tri(P(x + 0.4f, 0.6f), P(x + 1.8f, 2.2f), P(x + 1.6f, 0.5f), pal::leafDark);
  }
}

// Painted from the sky forwards. The hills stand at y 64, below the first sea's 62, so the water
// hides their feet. Each later sea starts lower and is darker, which brings it nearer.
void flood(Page& p) {
  p.bands(0, 62, 6, pal::hex(0x2c3440), pal::hex(0x5b6a7a));
  // Storm clouds.
  for (int i = 0; i < 6; ++i) {
    const float x = 8 + 17.0f * static_cast<float>(i);
    p.disc({x, 10 + 4.0f * static_cast<float>(i % 2)}, {13, 7}, 7, pal::hex(0x3a4350));
  }
  // Rain.
  for (int i = 0; i < 28; ++i) {
    const float x = 3.7f * static_cast<float>(i);
    // The remainder runs 0, 2, 4, 1, 3 and repeats, so neighbouring streaks start at 16, 34, 52,
    // 25 and 43. The rain looks scattered yet is the same on each run.
    const float y = 16 + 9.0f * static_cast<float>((i * 7) % 5);
    p.quad({x, y}, {x + 0.5f, y}, {x - 2.5f, y + 9}, {x - 3, y + 9}, pal::hex(0xb8c7d6, 0.55f));
  }
  // The lightning.
  p.fill({{70, 14}, {76, 14}, {71, 27}, {76, 27}, {64, 46}, {67, 31}, {62, 31}}, pal::paintYellow);
  // Hills going under.
  mountain(p, 18, 64, 44, 22, pal::stoneBrown, false);
  mountain(p, 80, 64, 36, 14, pal::stone, false);
  p.disc({30, 53}, {4, 6}, 5, pal::pine);
  p.disc({24, 56}, {3, 4}, 5, pal::leafDark);
  p.sea(62, 4, pal::seaDeep, 8);
  p.sea(74, 3, shade(pal::seaDeep, 0.85f), 6);
  p.sea(88, 3, shade(pal::seaDeep, 0.7f), 5);
}

void building(Page& p) {
  p.bands(0, 70, 5, pal::hex(0xf3b77a), pal::hex(0xf7dfb0));
  p.disc({78, 24}, {9, 9}, 10, pal::hex(0xfff1c4));
  // Both mountains stand at y 70. The grass painted next rises from 70 on the left to 66 on the
  // right and covers their feet.
  mountain(p, 20, 70, 50, 30, pal::hex(0x8f9db0), true);
  mountain(p, 55, 70, 40, 20, pal::hex(0x7f8da0), false);
  p.quad({0, 70}, {100, 66}, {100, 100.5f}, {0, 100.5f}, pal::grass);
  p.tri({0, 78}, {60, 70}, {0, 100.5f}, pal::grassDark);
  // The ark on its stocks, and Noah's ladder.
  ark(p, {52, 70}, 1.25f);
  // The posts and the ladder are in page units, not the ark's, so they stay behind if the ark is
  // moved or scaled.
  p.rect(22, 69, 25, 79, pal::woodDark);
  p.rect(78, 69, 81, 79, pal::woodDark);
  p.quad({86, 56}, {88, 56}, {96, 82}, {94, 82}, pal::woodDark);
  // Noah with his hammer.
  p.quad({88, 84}, {92, 84}, {93, 95}, {87, 95}, pal::robe);
  p.disc({90, 81}, {2.2f, 2.4f}, 6, pal::skin);
  // The beard overlaps both the face and the robe, so it has to follow them.
  p.tri({88, 82}, {92, 82}, {90, 86.5f}, pal::beard);
  p.quad({92, 86}, {97, 80}, {97.6f, 80.6f}, {92.6f, 86.6f}, pal::bark);
  p.rect(96, 78.5f, 99, 81, pal::stoneDark);
  // Planks waiting.
  for (int i = 0; i < 3; ++i)
    p.quad({4, 92 - 2.2f * static_cast<float>(i)}, {30, 90 - 2.2f * static_cast<float>(i)},
           {30, 92 - 2.2f * static_cast<float>(i)}, {4, 94 - 2.2f * static_cast<float>(i)},
           i % 2 ? pal::wood : pal::woodLight);
}

void animals(Page& p) {
  p.bands(0, 68, 5, pal::hex(0x8fd0f0), pal::hex(0xd8f0f7));
  p.disc({18, 16}, {10, 5}, 7, pal::paintWhite);
  p.disc({70, 12}, {12, 5}, 7, pal::paintWhite);
  p.quad({0, 66}, {100, 62}, {100, 100.5f}, {0, 100.5f}, pal::grass);
  p.tri({100, 70}, {30, 100.5f}, {100, 100.5f}, pal::grassDark);
  ark(p, {68, 58}, 1.0f);
  // The ramp up to the door, and the pairs on their way.
  p.quad({30, 84}, {60, 58}, {63, 59}, {34, 86}, pal::woodLight);
  // The doorway's foot at 58 is the deck line of the ark placed above; the two have to move
  // together, along with the ramp.
  p.rect(58, 49, 64, 58, pal::woodTar);
  const Beast giraffe{pal::paintYellow, 8, 5, 12, 9, Feature::Spots};
  const Beast elephant{pal::stone, 12, 8, 2, 5, Feature::Trunk};
  const Beast sheep{pal::paintWhite, 6, 4, 1.5f, 3, Feature::Wool};
  // Painted in order of foot height down the page, 72 to 95, so nearer animals cover those behind.
  beast(p, {49, 72}, giraffe, 1);
  beast(p, {41, 80}, giraffe, 1);
  beast(p, {22, 88}, elephant, 1);
  beast(p, {9, 92}, elephant, 1);
  beast(p, {78, 92}, sheep, -1);
  beast(p, {89, 95}, sheep, -1);
}

void doveSlide(Page& p) {
  p.bands(0, 64, 5, pal::hex(0x5db8ea), pal::hex(0xbfe6f5));
  p.disc({82, 16}, {8, 8}, 10, pal::paintYellow);
  for (int r = 0; r < 12; ++r) {
    const float a = 2 * kPi * static_cast<float>(r) / 12;
    // The point c repeats the sun's centre and has to move with it. Turning d by a right angle
    // gives each ray its width: 2.4 at 10 units out, narrowing to a tip at 14. The sun's radius of
    // 8 leaves a small gap.
    const vec2 c(82, 16), d(std::cos(a), std::sin(a));
    p.tri(c + d * 10.0f + vec2(-d.y, d.x) * 1.2f, c + d * 14.0f,
          c + d * 10.0f - vec2(-d.y, d.x) * 1.2f, pal::hex(0xffe9a0));
  }
  // The rainbow: bands of facets along an arc.
  const std::array<vec4, 5> rainbow{pal::paintRed, pal::hex(0xf29a3a), pal::paintYellow,
                                    pal::paintGreen, pal::paintBlue};
  for (size_t b = 0; b < rainbow.size(); ++b) {
    // Bands step inwards by 3, each starting where the last ended, from 44 down to 29.
    const float r0 = 44 - 3.0f * static_cast<float>(b), r1 = r0 - 3;
    for (int i = 0; i < 14; ++i) {
      // From pi to 2 pi the sine is negative, which with y down is the upper half of the circle.
      // The centre lies on the horizon at 64, where the sea painted later covers the rainbow's
      // feet.
      const float a0 = kPi + kPi * static_cast<float>(i) / 14,
                  a1 = kPi + kPi * static_cast<float>(i + 1) / 14;
      const vec2 c(40, 64);
      p.quad(c + r0 * vec2(std::cos(a0), std::sin(a0)), c + r0 * vec2(std::cos(a1), std::sin(a1)),
             c + r1 * vec2(std::cos(a1), std::sin(a1)), c + r1 * vec2(std::cos(a0), std::sin(a0)),
             shade(rainbow[b], i % 2 ? 0.95f : 1.05f));
    }
  }
  mountain(p, 88, 64, 30, 12, pal::grassDark, false);
  p.sea(64, 3, pal::seaBlue, 7);
  p.sea(80, 2, shade(pal::seaBlue, 0.85f), 6);
  // Comes after both seas so that the whole hull shows above the water.
  ark(p, {42, 74}, 0.9f);
  dove(p, {62, 34}, 1.6f);
}

using Painter = void (*)(Page&);
// Indexed by slide, in the same order as kCaptions. An extra entry fails to compile, but a missing
// one becomes a null painter or an empty key, so change kSlideCount and both lists together.
constexpr std::array<Painter, kSlideCount> kPainters{flood, building, animals, doveSlide};
constexpr std::array<std::string_view, kSlideCount> kCaptions{"intro.flood", "intro.ark",
                                                              "intro.animals", "intro.dove"};

}  // namespace

// Each picture is painted once and kept until the program ends. The page's 1280 x 1280 samples,
// about 26 MB, last only for the painting. The map has no lock, so calls have to come from one
// thread.
TexturePtr slide(int index) {
  static std::map<int, TexturePtr> cache;
  // Bad indexes fold to -1 and so share one cached black picture.
  if (index < 0 || index >= kSlideCount) index = -1;
  if (auto it = cache.find(index); it != cache.end()) return it->second;
  Page page;
  if (index >= 0) kPainters[static_cast<size_t>(index)](page);
  TexturePtr t = page.toTexture("IntroSlide" + std::to_string(index));
  cache[index] = t;
  return t;
}

// An index out of range gives an empty view, so callers have to be ready for a slide with no
// caption.
std::string_view captionKey(int index) {
  if (index < 0 || index >= kSlideCount) return {};
  return kCaptions[static_cast<size_t>(index)];
}

}  // namespace tw::content::intro
