#include <gtest/gtest.h>

#include <memory>

#include "UiTestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatcher.h"

namespace tw::test {
namespace {

TexturePtr texture(const char* name) {
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = t->height = 4;
  t->rgba.assign(64, 255);
  return t;
}

class UiDrawListTest : public UiTestWorld {
 protected:
  // Batches as (texture name or "-", quads).
  std::vector<std::pair<std::string, uint32_t>> batches() {
    ui->buildDrawList(world, {1080, 1920}, list);
    std::vector<std::pair<std::string, uint32_t>> out;
    uint32_t next = 0;
    for (const UiBatch& b : list.batches) {
      EXPECT_EQ(b.firstIndex, next) << "batches cover the indices in order";
      next += b.indexCount;
      out.emplace_back(b.texture ? b.texture->name : "-", b.indexCount / 6);
    }
    EXPECT_EQ(next, list.indices.size());
    return out;
  }
  UiDrawList list;
};

// A graphic joins an earlier batch of its texture and clip only past batches it does not
// overlap: the pixels come out as in sibling order, in fewer draws.
TEST_F(UiDrawListTest, SiblingOrderIsDrawingOrderWhereverThingsOverlap) {
  const TexturePtr a = texture("a"), b = texture("b");
  image("plain1", {100, 100}, {50, 50});
  image("plain2", {200, 100}, {50, 50});
  image("a1", {300, 100}, {50, 50}).sprite.texture = a;
  Image& parent = image("a2", {400, 100}, {50, 50});
  parent.sprite.texture = a;
  image("b1", {10, 10}, {20, 20}, &parent.transform()).sprite.texture = b;  // child: after parent
  image("a3", {500, 100}, {50, 50}).sprite.texture = a;  // clear of b1: joins a1 and a2
  image("a4", {400, 100}, {50, 50}).sprite.texture = a;  // over b1: must come after it
  Image& masked = image("masked", {700, 100}, {80, 80});
  masked.sprite.texture = a;
  world.build([&] { masked.gameObject().addComponent<RectMask>(); });
  image("inMask", {40, 40}, {20, 20}, &masked.transform()).sprite.texture = a;

  const std::vector<std::pair<std::string, uint32_t>> want = {
      {"-", 2}, {"a", 3}, {"b", 1}, {"a", 1}, {"a", 2}};  // the mask clips itself and its child
  EXPECT_EQ(batches(), want);
  EXPECT_EQ(list.batches[3].clip, glm::vec4(0));
  EXPECT_EQ(list.batches[4].clip, glm::vec4(660, 1780, 80, 80));
}

TEST_F(UiDrawListTest, HiddenThingsDrawNothing) {
  Image& inactive = image("inactive", {100, 100}, {50, 50});
  inactive.gameObject().setActive(false);
  image("disabled", {100, 100}, {50, 50}).setEnabled(false);
  image("clear", {100, 100}, {50, 50}).color.w = 0;
  Image& faded = image("faded", {100, 100}, {50, 50});
  image("fadedChild", {0, 0}, {10, 10}, &faded.transform());
  world.build([&] { faded.gameObject().addComponent<CanvasGroup>().alpha = 0; });
  image("offscreen", {-500, 100}, {50, 50});
  EXPECT_TRUE(batches().empty());
}

TEST_F(UiDrawListTest, GroupAlphaMultipliesAndButtonStatesTintTheirGraphic) {
  int clicks = 0;
  Button& b = button("Play", {540, 960}, {200, 100}, &clicks);
  b.getComponent<Image>()->color = {1, 0.5f, 1, 1};
  world.build([&] { b.gameObject().addComponent<CanvasGroup>().alpha = 0.5f; });
  batches();
  ASSERT_FALSE(list.vertices.empty());
  EXPECT_EQ(list.vertices[0].color, glm::vec4(1, 0.5f, 1, 0.5f));
  press({540, 960});
  batches();
  EXPECT_EQ(list.vertices[0].color, glm::vec4(0.78f, 0.39f, 0.78f, 0.5f));
  release({540, 960});
  b.interactable = false;
  batches();
  EXPECT_EQ(list.vertices[0].color, glm::vec4(0.78f, 0.39f, 0.78f, 0.25f));
  EXPECT_EQ(b.getComponent<Image>()->color, glm::vec4(1, 0.5f, 1, 1)) << "the design stays";
}

TEST_F(UiDrawListTest, TextAndImagesInterleaveInSiblingOrder) {
  if (!Fonts::regular()) GTEST_SKIP() << "no font installed";
  image("back", {540, 960}, {600, 200});
  world.build([&] {
    Text& t = UiFactory::text(world, "Label", canvas->transform(), "Hi");
    place(t, {540, 960}, {600, 200});
  });
  image("front", {540, 960}, {600, 200});  // over the glyphs: after them, not joined to "back"
  const auto got = batches();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], (std::pair<std::string, uint32_t>{"-", 1}));
  EXPECT_EQ(got[1].second, 2u);
  EXPECT_NE(got[1].first, "-");
  EXPECT_EQ(got[2], (std::pair<std::string, uint32_t>{"-", 1}));
  // Glyphs land inside the text's rectangle, on whole pixels.
  for (uint32_t i = list.batches[1].firstIndex; i < list.batches[1].firstIndex + 12; ++i) {
    const glm::vec2 p = list.vertices[list.indices[i]].position;
    EXPECT_TRUE((UiRect{240, 860, 600, 200}.contains(p))) << p.x << "," << p.y;
    EXPECT_EQ(p, glm::round(p));
  }
}

// A list whose batches point past its indices or vertices is left as it is, for the renderer to
// refuse whole, and is never read out of bounds.
TEST(UiBatchJoinerTest, ABrokenListIsLeftAlone) {
  const TexturePtr a = texture("a"), b = texture("b");
  // Three quads apart from each other: a, b, a; whole, the last would join the first.
  UiDrawList whole;
  for (float x : {0.0f, 100.0f, 200.0f})
    for (glm::vec2 corner : {glm::vec2(0, 0), {10, 0}, {10, 10}, {0, 10}})
      whole.vertices.push_back({glm::vec2(x, 0) + corner});
  for (uint32_t q = 0; q < 3; ++q)
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) whole.indices.push_back(q * 4 + i);
  whole.batches = {{a, {}, 0, 6}, {b, {}, 6, 6}, {a, {}, 12, 6}};
  UiDrawList joined = whole;
  UiBatchJoiner().join(joined);
  ASSERT_EQ(joined.batches.size(), 2u);

  UiDrawList pastVertices = whole;
  pastVertices.indices.back() = 99;
  UiDrawList pastIndices = whole;
  pastIndices.batches.back().firstIndex = 40;
  for (UiDrawList* broken : {&pastVertices, &pastIndices}) {
    const std::vector<uint32_t> indices = broken->indices;
    UiBatchJoiner().join(*broken);
    EXPECT_EQ(broken->batches.size(), 3u);
    EXPECT_EQ(broken->indices, indices);
  }
}

}  // namespace
}  // namespace tw::test
