#pragma once
// A text element. Its string is either set directly or bound to a key of the text table, in
// which case it follows the language: every draw re-resolves it when the table's revision has
// moved. Sizes are in canvas units; the face is rendered at the matching whole pixel size so
// glyphs stay crisp at any window size.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace tw {

class Font;

class Text : public Behaviour<Text, Graphic> {
 public:
  Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

  int fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;       // break lines at the rectangle's width
  bool truncate = false;  // hide the lines that do not fit its height
  float lineSpacing = 1;
  bool bestFit = false;  // shrink down to minSize until the text fits
  int minSize = 10;
  int maxSize = 0;    // 0: fontSize
  bool bold = false;  // the bold face when one is found

  // Every text's size is multiplied by this (the player's text size, 1 to kMaxSizeScale). A
  // text grows only as far as it still fits its rectangle, and never below its own size, so a
  // larger setting never cuts off what fitted before.
  static constexpr float kMaxSizeScale = 2;
  static void setSizeScale(float scale);
  static float sizeScale();

  // The shown string; for a bound text, the entry in the current language.
  const std::string& text() const;
  // Sets the string and ends any binding to the table.
  void setText(std::string value);
  // Binds to a table entry, with {0}, {1}, ... filled from args. The string set before stays
  // as the fallback for a key the table lacks.
  void setKey(std::string key, std::vector<std::string> args = {});
  const std::string& key() const { return key_; }

  Font* font() const;
  // The layout at the given geometry, cached while nothing that shapes it changes.
  const TextLayoutResult* layout(const UiGeometry& geometry) const;

  void populate(UiBatcher& out, const UiGeometry& geometry, const glm::vec4& color) override;

 private:
  // What a layout depends on besides the text, which is compared in place (no copy per frame).
  struct CacheKey {
    TextLayoutSettings settings;
    bool bestFit = false;
    int minPx = 0, maxPx = 0;
    float scale = 1;
    Font* font = nullptr;
    bool operator==(const CacheKey& o) const;
  };

  mutable std::string text_;
  std::string key_;
  std::vector<std::string> args_;
  std::string fallback_;
  mutable uint64_t resolvedRevision_ = 0;
  mutable CacheKey cacheKey_;
  mutable std::string cachedText_;
  mutable TextLayoutResult cache_;
  mutable bool cached_ = false;
};

}  // namespace tw
