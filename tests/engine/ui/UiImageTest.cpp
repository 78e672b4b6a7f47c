/*
 * Checks the geometry an image produces for its filled, sliced and aspect-preserving modes. Each
 * test changes settings on one shared image, rebuilds the draw list and measures the resulting
 * vertices, by bounding box for straight-edged shapes and by area and centroid for radial ones.
 * Positions are in window pixels with y growing downwards, and the 1080 by 1920 window keeps one
 * canvas unit equal to one pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "UiTestWorld.h"

namespace tw::test {
namespace {

// Total area and centroid of a draw list's triangles, in window pixels.
struct Coverage {
  float area = 0;
  glm::vec2 centroid{0};
};
// Overlapping triangles count twice, so a fill that draws some part again shows up as too much
// area.
Coverage coverage(const UiDrawList& list) {
  Coverage c;
  glm::vec2 weighted{0};
  for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
    const glm::vec2 a = list.vertices[list.indices[i]].position;
    const glm::vec2 b = list.vertices[list.indices[i + 1]].position;
    const glm::vec2 d = list.vertices[list.indices[i + 2]].position;
    // Half the cross product of two edges. The absolute value makes the result independent of
    // winding order.
    const float t = std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    c.area += t;
    // A triangle's centroid is the mean of its corners, and weighting by area lets large triangles
    // pull harder.
    weighted += t * (a + b + d) / 3.0f;
  }
  // An empty list would divide by zero, so its centroid stays at the origin.
  if (c.area > 0) c.centroid = weighted / c.area;
  return c;
}

UiRect bounds(const UiDrawList& list) {
  std::vector<glm::vec2> p;
  for (const UiVertex& v : list.vertices) p.push_back(v.position);
  return p.empty() ? UiRect{} : UiRect::bounds(p.data(), static_cast<int>(p.size()));
}

class UiImageTest : public UiTestWorld {
 protected:
  UiImageTest() {
    auto tex = std::make_shared<Texture>();
    tex->width = 100;
    tex->height = 50;
    bar = &image("Bar", {540, 960}, {200, 100});  // window pixels x 440..640, y 910..1010
    // The sprite covers the whole 100 by 50 texture, so texture coordinates run from 0 to 1 and
    // its shape matches the 200 by 100 image.
    bar->sprite = {tex, {0, 0, 100, 50}};
  }
  // Refills the same list on each call, so the returned reference shows the latest draw and not a
  // snapshot.
  const UiDrawList& draw() {
    ui->buildDrawList(world, {1080, 1920}, list);
    return list;
  }
  Image* bar = nullptr;
  UiDrawList list;
};

TEST_F(UiImageTest, LinearFillsShrinkFromTheirOriginWithMatchingTextureCoordinates) {
  bar->type = Image::Type::Filled;
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    UiRect want;
    float u0, u1, v0, v1;  // texture span of the drawn part
  };
  using M = Image::FillMethod;
  // A quarter of the 200 pixel width is 50. From origin 1 the strip ends at the right edge, 640,
  // so it starts at 590 and shows the last quarter of the texture.
  const Case cases[] = {
      {M::Horizontal, 0, 0.25f, {440, 910, 50, 100}, 0, 0.25f, 0, 1},
      {M::Horizontal, 1, 0.25f, {590, 910, 50, 100}, 0.75f, 1, 0, 1},
      {M::Vertical, 0, 0.5f, {440, 960, 200, 50}, 0, 1, 0.5f, 1},  // bottom half: lower texels
      {M::Vertical, 1, 0.5f, {440, 910, 200, 50}, 0, 1, 0, 0.5f},
      {M::Horizontal, 0, 7.0f, {440, 910, 200, 100}, 0, 1, 0, 1},  // clamped to full
  };
  for (const Case& c : cases) {
    bar->fillMethod = c.method;
    bar->fillOrigin = c.origin;
    bar->fillAmount = c.amount;
    const UiRect r = bounds(draw());
    EXPECT_NEAR(r.x, c.want.x, 1e-3f);
    EXPECT_NEAR(r.y, c.want.y, 1e-3f);
    EXPECT_NEAR(r.width, c.want.width, 1e-3f);
    EXPECT_NEAR(r.height, c.want.height, 1e-3f);
    // The ranges start inside out, so the first vertex replaces both ends as long as coordinates
    // lie within 0 to 1.
    float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (const UiVertex& v : list.vertices) {
      u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
      v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
    }
    EXPECT_NEAR(u0, c.u0, 1e-4f);
    EXPECT_NEAR(u1, c.u1, 1e-4f);
    EXPECT_NEAR(v0, c.v0, 1e-4f);
    EXPECT_NEAR(v1, c.v1, 1e-4f);
  }
  // NaN is worth its own case, since it fails every ordered comparison and can slip through a
  // plain clamp.
  for (float empty : {0.0f, -1.0f, NAN}) {
    bar->fillAmount = empty;
    EXPECT_TRUE(draw().vertices.empty()) << empty;
  }
}

TEST_F(UiImageTest, RadialFillSweepsFromItsOriginInTheChosenDirection) {
  // In a square, each eighth of a turn from the middle of a side covers an eighth of the area: 45
  // degrees cuts a triangle of 100 * 100 / 2 = 5000 out of 40000.
  place(*bar, {540, 960}, {200, 200});  // a square: window pixels 440..640 × 860..1060
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Radial360;
  struct Case {
    int origin;
    bool clockwise;
    float amount;
    float areaShare;
    glm::vec2 centroidSide;  // sign of the centroid's offset from the centre, 0 = on it
  };
  // Window y grows downwards: the bottom of the image is +y.
  const Case cases[] = {
      {0, true, 0.25f, 0.25f, {-1, 1}},  // from the bottom, clockwise: the lower-left quarter
      {0, false, 0.25f, 0.25f, {1, 1}},  // counter-clockwise: the lower-right quarter
      {2, true, 0.5f, 0.5f, {1, 0}},     // from the top, clockwise: the right half
      {3, true, 0.125f, 0.125f, {-1, -1}}, {1, true, 1.0f, 1.0f, {0, 0}},
      {0, true, 0.75f, 0.75f, {-1, -1}},
  };
  // Area alone cannot tell a sweep from its mirror image, so the centroid's side is checked too.
  // Three quarters clockwise from the bottom leaves out the lower right, which pushes the centroid
  // up and left.
  for (const Case& c : cases) {
    bar->fillOrigin = c.origin;
    bar->fillClockwise = c.clockwise;
    bar->fillAmount = c.amount;
    const Coverage cov = coverage(draw());
    EXPECT_NEAR(cov.area, 200 * 200 * c.areaShare, 1) << c.origin << " " << c.amount;
    const glm::vec2 off = cov.centroid - glm::vec2(540, 960);
    for (int k = 0; k < 2; ++k) {
      if (c.centroidSide[k] == 0)
        EXPECT_NEAR(off[k], 0, 0.5f);
      else
        EXPECT_GT(off[k] * c.centroidSide[k], 1) << c.origin << " " << c.amount << " axis " << k;
    }
  }
}

TEST_F(UiImageTest, SlicedKeepsItsBordersAndShrinksThemWhenTooSmall) {
  bar->type = Image::Type::Sliced;
  bar->border = {10, 10, 10, 10};
  draw();
  // A three by three grid of quads, with six indices each.
  EXPECT_EQ(list.indices.size(), 9u * 6);
  // The bottom-left corner quad is the border's size, with the texture's corner texels.
  EXPECT_EQ(list.vertices[0].position, glm::vec2(440, 1010));
  // Vertex 2 is the corner opposite vertex 0. Its texture position is 10 / 100 = 0.1 across and 1
  // - 10 / 50 = 0.8 down, as v grows downwards.
  EXPECT_EQ(list.vertices[2].position, glm::vec2(450, 1000));
  EXPECT_NEAR(list.vertices[2].uv.x, 0.1f, 1e-5f);
  EXPECT_NEAR(list.vertices[2].uv.y, 0.8f, 1e-5f);

  bar->fillCenter = false;
  EXPECT_EQ(draw().indices.size(), 8u * 6);
  place(*bar, {540, 960}, {10, 100});  // narrower than both side borders together
  const UiRect r = bounds(draw());
  EXPECT_NEAR(r.width, 10, 1e-3f);
  // The two borders want 20 pixels but have 10, so each shrinks to 5 and they meet without
  // crossing.
  EXPECT_NEAR(list.vertices[2].position.x - list.vertices[0].position.x, 5, 1e-3f);
}

TEST_F(UiImageTest, PreserveAspectFitsTheSpriteCentred) {
  place(*bar, {540, 960}, {200, 200});
  bar->preserveAspect = true;  // a 2:1 sprite in a square
  const UiRect r = bounds(draw());
  EXPECT_NEAR(r.width, 200, 1e-3f);
  EXPECT_NEAR(r.height, 100, 1e-3f);
  // The 2:1 sprite takes the full width and half the height. The spare 100 pixels are split
  // evenly, so the top moves from 860 to 910.
  EXPECT_NEAR(r.y, 910, 1e-3f);
}

}  // namespace
}  // namespace tw::test
