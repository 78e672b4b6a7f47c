/*
 * Follows text from the string table to laid-out glyphs: lookup with language fallback, UTF-8
 * decoding, line layout, font loading and glyph packing. The table and the active language are
 * static state in Texts, so a test loads its table before reading and the fixture resets it around
 * each case. Layout tests measure the font first and derive boxes and expected positions from it,
 * so they do not depend on one font's metrics, and they are skipped when no font is installed. The
 * text element test adds the canvas, where the window's size decides the pixel size.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "UiTestWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Texts.h"
#include "engine/ui/Utf8.h"

namespace tw::test {
namespace {

// Starts each case with an empty table and an empty captured log, so that a message left by an
// earlier test cannot satisfy logged.
class TextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Texts::reset();
    log::clearCaptured();
  }
  void TearDown() override { Texts::reset(); }
  // Finds part anywhere in a captured line. Tests therefore rely on a message naming the key or
  // file concerned, not on its full wording.
  static bool logged(const std::string& part) {
    for (const std::string& line : log::takeCaptured())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(TextsTest, LooksUpTheActiveLanguageAndFallsBackStepByStep) {
  ASSERT_TRUE(Texts::loadFromString(R"({
      "both": {"english": "Retry", "spanish": "Reintentar"},
      "englishOnly": {"english": "Score"},
      "coins": {"english": "You earned {0} coins", "spanish": "Has ganado {0} monedas"}
    })",
                                    "test"));
  struct Case {
    const char* stored;
    const char* key;
    std::string want;
  };
  // Language names match exactly: "Spanish" with a capital, an empty name and an unknown one all
  // give English. A key that is not in the table comes back as its own text.
  const Case cases[] = {
      {"english", "both", "Retry"},        {"spanish", "both", "Reintentar"},
      {"spanish", "englishOnly", "Score"}, {"spanish", "missing", "missing"},
      {"Spanish", "both", "Retry"},        {"", "both", "Retry"},
      {"french", "both", "Retry"},
  };
  for (const Case& c : cases) {
    Texts::setLanguage(c.stored);
    EXPECT_EQ(Texts::get(c.key), c.want) << c.stored << " " << c.key;
  }
  // With a second argument, that text replaces the key as the last resort.
  EXPECT_EQ(Texts::get("missing", "Home"), "Home");
  Texts::setLanguage(Language::Spanish);
  EXPECT_EQ(Texts::format("coins", {"50"}), "Has ganado 50 monedas");
  EXPECT_TRUE(logged("missing"));
}

TEST_F(TextsTest, BadFilesAreReportedAndLeaveKeysOnScreen) {
  EXPECT_FALSE(Texts::loadFromString("{ \"a\": ", "broken.json"));
  EXPECT_TRUE(logged("broken.json"));
  EXPECT_EQ(Texts::get("a"), "a");
  // This is valid JSON but not an object of entries, so it is refused like the truncated text
  // above.
  EXPECT_FALSE(Texts::loadFromString("[1, 2]", "list.json"));
  EXPECT_FALSE(Texts::load("/nonexistent/texts.json"));
  EXPECT_TRUE(logged("/nonexistent/texts.json"));
  EXPECT_EQ(Texts::get("popup.yes", "Yes"), "Yes");
  // Bad entries are skipped, good ones still load.
  EXPECT_TRUE(Texts::loadFromString(R"({"n": 3, "s": {"spanish": "Sí"}, "ok": {"english": "OK"},
                                        "odd": {"english": "Yes", "spanish": 7}})",
                                    "mixed"));
  // With Spanish active, "s" still reads as its key: an entry without English is dropped even
  // though its Spanish is there. "odd" keeps its English because only its Spanish value has the
  // wrong type.
  Texts::setLanguage(Language::Spanish);
  EXPECT_EQ(Texts::get("ok"), "OK");
  EXPECT_EQ(Texts::get("s"), "s");
  EXPECT_EQ(Texts::get("odd"), "Yes");
  EXPECT_TRUE(logged("'n'"));
}

TEST_F(TextsTest, ShippedTableHasTheGamesEnglishAndASpanishForEveryEntry) {
  const std::string path = Texts::defaultPath();
  ASSERT_TRUE(Texts::load(path));
  EXPECT_EQ(Texts::get("popup.exitQuestion"), "Are you sure, you want to exit from the game?");
  EXPECT_EQ(Texts::format("message.coinsEarned", {"50"}), "You earned 50 coins");
  EXPECT_EQ(Texts::format("hud.healthPercent", {"12"}), "12%");
  EXPECT_EQ(Texts::format("hud.distanceKilometres", {"1.5"}), "1.5km");
  EXPECT_EQ(Texts::get("hud.manyUses"), "∞");
  EXPECT_EQ(Texts::get("trivia.enable"), "Enable Bible trivial");
  Texts::setLanguage(Language::Spanish);
  EXPECT_EQ(Texts::get("popup.exitQuestion"), "¿Seguro que quieres salir del juego?");
  // Any entry without its Spanish text would silently show English to Spanish players.
  EXPECT_FALSE(logged("skipped"));
  // Reads the raw file because get hides an absent Spanish text behind the English one. The quotes
  // in the search strings keep the same words inside a sentence from being counted.
  std::ifstream in(path);
  const std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all.find("\"spanish\": \"\""), std::string::npos);
  size_t entries = 0, spanish = 0;
  for (size_t at = all.find("\"english\""); at != std::string::npos;
       at = all.find("\"english\"", at + 1))
    ++entries;
  for (size_t at = all.find("\"spanish\""); at != std::string::npos;
       at = all.find("\"spanish\"", at + 1))
    ++spanish;
  // Without this floor, a file with no entries would pass the comparison below as 0 == 0.
  EXPECT_GT(entries, 40u);
  EXPECT_EQ(spanish, entries);
}

TEST_F(TextsTest, BoundTextFollowsTheLanguageAndKeepsItsOwnTextForUnknownKeys) {
  ASSERT_TRUE(Texts::loadFromString(
      R"({"hud.pause": {"english": "Paused", "spanish": "Pausa"},
          "earned": {"english": "You earned {0} coins", "spanish": "Has ganado {0} monedas"}})",
      "t"));
  Catalog catalog;
  World world{catalog};
  Text& paused = world.createObject("Paused").addComponent<Text>();
  paused.setKey("hud.pause");
  Text& earned = world.createObject("Earned").addComponent<Text>();
  earned.setKey("earned", {"25"});
  Text& custom = world.createObject("Custom").addComponent<Text>();
  custom.setText("Designer's words");
  // An unknown key leaves the text set before it in place, instead of showing the key as
  // Texts::get would.
  custom.setKey("no.such.key");
  EXPECT_EQ(paused.text(), "Paused");
  EXPECT_EQ(earned.text(), "You earned 25 coins");
  EXPECT_EQ(custom.text(), "Designer's words");
  // Nothing is called on the Text objects themselves. Bound ones give the new language on the next
  // read, and the argument 25 is kept and filled into the Spanish pattern.
  Texts::setLanguage(Language::Spanish);
  EXPECT_EQ(paused.text(), "Pausa");
  EXPECT_EQ(earned.text(), "Has ganado 25 monedas");
  paused.setText("Fixed");
  Texts::setLanguage(Language::English);
  EXPECT_EQ(paused.text(), "Fixed") << "setText ends the binding";
}

TEST(Utf8Test, DecodesAccentsAndSymbolsAndReplacesBrokenSequences) {
  EXPECT_EQ(Utf8::decode("¿Año? ¡Sí! ∞"), U"¿Año? ¡Sí! ∞");
  EXPECT_EQ(Utf8::encode(U"ñ∞"), "ñ∞");
  struct Case {
    std::string bytes;
    std::u32string want;
  };
  // The number of U+FFFD marks shows how much one error consumes: the overlong pair gives one per
  // byte, while the three-byte surrogate and the four-byte value past the range each collapse into
  // one.
  const Case cases[] = {
      {"a\xC3", U"a\uFFFD"},            // cut off at the end
      {"\xC3(", U"\uFFFD("},            // bad continuation keeps the next character
      {"\xC0\xAF", U"\uFFFD\uFFFD"},    // overlong
      {"\xED\xA0\x80", U"\uFFFD"},      // an encoded surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD"},  // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8::decode(c.bytes), c.want);
}

// Lays text out with the regular font. Skipping in SetUp also keeps the test body from running, so
// the tests may use font without checking it.
class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font = Fonts::regular();
    if (!font) GTEST_SKIP() << "no font installed";
  }
  // Covers the common case of wrapped text at 32 pixels. Tests that need truncation or no wrapping
  // fill in their own settings.
  TextLayoutResult lay(std::string_view s, glm::vec2 box, TextAnchor a = TextAnchor::UpperLeft,
                       int px = 32) {
    TextLayoutSettings st;
    st.pixelSize = px;
    st.box = box;
    st.alignment = a;
    return TextLayout::layout(*font, s, st);
  }
  Font* font = nullptr;
};

TEST_F(TextLayoutTest, TheFaceHasTheGamesSpanishLettersAndInfinity) {
  for (char32_t c : std::u32string(U"ñÑáéíóúü¿¡∞")) EXPECT_TRUE(font->hasGlyph(c)) << int(c);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
  // The box is far too wide to wrap in, so this is the word's natural width. Two and a half of
  // those hold two words and a space, but not three words.
  const float oneWord = lay("water", {10000, 100}).size.x;
  const TextLayoutResult r = lay("water water water water", {oneWord * 2.5f, 1000});
  ASSERT_EQ(r.lines.size(), 2u);
  // 5 + 1 + 5 glyphs: the space inside the line counts, the one at the break does not.
  EXPECT_EQ(r.lines[0].glyphCount, 11u);  // the space at the break goes
  for (const TextLine& l : r.lines) EXPECT_LE(l.width, oneWord * 2.5f);
  EXPECT_TRUE(r.fits);
  EXPECT_NEAR(r.glyphs[r.lines[1].firstGlyph].pen.y - r.glyphs[0].pen.y, font->lineHeight(32), 1);

  // A word wider than the line breaks between letters and no longer fits.
  const TextLayoutResult broken = lay("waterwaterwater", {oneWord * 1.5f, 1000});
  EXPECT_EQ(broken.lines.size(), 3u);
  for (const TextLine& l : broken.lines) EXPECT_LE(l.width, oneWord * 1.5f);
  EXPECT_FALSE(broken.fits);
  // Explicit breaks always start a line; without wrapping nothing else does.
  EXPECT_EQ(lay("a\nb\n\nc", {1000, 1000}).lines.size(), 4u);
  TextLayoutSettings st;
  st.pixelSize = 32;
  st.box = {oneWord, 1000};
  st.wrap = false;
  EXPECT_EQ(TextLayout::layout(*font, "water water", st).lines.size(), 1u);
}

TEST_F(TextLayoutTest, NineWayAlignmentPlacesTheBlockInTheBox) {
  const glm::vec2 box{600, 300};
  const TextLayoutResult base = lay("Score", box);
  // The upper-left layout supplies the block's width and height, from which the other anchors'
  // positions are worked out.
  const float w = base.lines[0].width, h = base.size.y;
  struct Case {
    TextAnchor a;
    float x, top;  // the first pen's x, the block's top
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},
      {TextAnchor::MiddleCenter, (box.x - w) / 2, (box.y - h) / 2},
      {TextAnchor::LowerRight, box.x - w, box.y - h},
      {TextAnchor::UpperRight, box.x - w, 0},
  };
  for (const Case& c : cases) {
    const TextLayoutResult r = lay("Score", box, c.a);
    EXPECT_NEAR(r.glyphs[0].pen.x, c.x, 1) << static_cast<int>(c.a);
    // The pen stands on the baseline, so taking off the ascent gives the top of the block.
    EXPECT_NEAR(r.glyphs[0].pen.y - font->ascent(32), c.top, 1) << static_cast<int>(c.a);
  }
}

TEST_F(TextLayoutTest, TruncationAndBestFit) {
  TextLayoutSettings st;
  st.pixelSize = 40;
  // Room for two and a half lines: truncation keeps whole lines only, so two of the four remain,
  // and fits reports the loss.
  st.box = {2000, font->lineHeight(40) * 2.5f};
  st.truncate = true;
  const TextLayoutResult cut = TextLayout::layout(*font, "one\ntwo\nthree\nfour", st);
  EXPECT_EQ(cut.lines.size(), 2u);
  EXPECT_FALSE(cut.fits);

  st.truncate = false;
  st.box = {300, 200};
  const std::string text = "You earned 50 coins";
  // The result must be the largest size that fits, so it is checked from both sides: the text fits
  // at size and no longer at size + 1.
  const int size = TextLayout::bestFitSize(*font, text, st, 10, 120);
  st.pixelSize = size;
  EXPECT_TRUE(TextLayout::layout(*font, text, st).fits);
  st.pixelSize = size + 1;
  EXPECT_FALSE(TextLayout::layout(*font, text, st).fits);
  // The text would fit at more than 12, so here the upper limit decides.
  EXPECT_EQ(TextLayout::bestFitSize(*font, text, st, 10, 12), 12);
  st.box = {1, 1};
  EXPECT_EQ(TextLayout::bestFitSize(*font, text, st, 10, 120), 10) << "nothing fits: the minimum";
}

class TextElementTest : public UiTestWorld {};

TEST_F(TextElementTest, PixelSizeFollowsTheWindowAndBestFitShrinksTheElement) {
  if (!Fonts::regular()) GTEST_SKIP() << "no font installed";
  Text* t = nullptr;
  world.build([&] {
    t = &UiFactory::text(world, "Title", canvas->transform(), "Bible trivia", 80);
    place(*t, {540, 960}, {1000, 200});
  });
  // Takes the geometry anew on each call, so a changed window or sizeDelta shows up in the next
  // layout.
  auto laid = [&] { return t->layout(t->getComponent<RectTransform>()->geometry()); };
  EXPECT_EQ(laid()->pixelSize, 80);
  setWindow({540, 960});
  // Half the window gives half the pixels: 80 × 540 / 1080 = 40. The element's own size is
  // unchanged.
  EXPECT_EQ(laid()->pixelSize, 40);
  t->getComponent<RectTransform>()->sizeDelta = {200, 200};
  t->bestFit = true;
  const TextLayoutResult* r = laid();
  EXPECT_LT(r->pixelSize, 40);
  EXPECT_TRUE(r->fits);
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

TEST(FontTest, ABrokenFontFileIsRefusedNotTrusted) {
  // A refused font comes back as null, so callers have to test the pointer before using it.
  EXPECT_EQ(Font::fromMemory({}, "empty"), nullptr);
  EXPECT_EQ(Font::fromMemory(std::vector<unsigned char>(64, 0xAB), "noise"), nullptr);
  EXPECT_EQ(Font::load("/nonexistent/font.ttf"), nullptr);
}

TEST(GlyphAtlasTest, FullPagesStartNewOnesAndPlacementsNeverOverlap) {
  GlyphAtlas atlas("test", 64);
  const std::vector<uint8_t> glyph(20 * 20, 200);
  std::vector<GlyphAtlas::Placement> placed;
  // Two 22-texel cells take 44 of the 64 in each direction and a third would need 66. That makes
  // four to a page, and twelve glyphs fill three pages.
  for (int i = 0; i < 12; ++i) placed.push_back(atlas.add(20, 20, glyph.data(), 20));
  EXPECT_EQ(atlas.pages().size(), 3u);  // four padded 22 × 22 cells fit a 64 × 64 page
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j) {
      // Texel rectangles are relative to their page, so equal coordinates on different pages are
      // no overlap.
      if (placed[i].page != placed[j].page) continue;
      const UiRect a = UiRect::fromVec4(placed[i].texels), b = UiRect::fromVec4(placed[j].texels);
      EXPECT_TRUE(UiRect::intersect(a, b).empty()) << i << " and " << j;
    }
  const Texture& page = *placed[0].page;
  // Both checks must hold before texel indexes the buffer. The rgba field holds a single channel
  // here, row by row, so a texel is at y × 64 + x.
  ASSERT_EQ(page.channels, 1);
  ASSERT_EQ(page.rgba.size(), 64u * 64u) << "a byte of coverage per texel";
  const auto texel = [&](int x, int y) {
    return page.rgba[static_cast<size_t>(y) * 64 + static_cast<size_t>(x)];
  };
  EXPECT_EQ(texel(static_cast<int>(placed[0].texels.x), static_cast<int>(placed[0].texels.y)), 200);
  EXPECT_EQ(texel(0, 0), 0) << "padding stays clear";
  // The refusal has to come before any copying: the buffer holds 400 bytes, and a glyph of 80 × 10
  // would read 800.
  EXPECT_EQ(atlas.add(80, 10, glyph.data(), 80).page, nullptr) << "too big for a page";
}

}  // namespace
}  // namespace tw::test
