/*
 * Turns UTF-8 bytes into code points and back without ever failing: what cannot be represented
 * becomes kReplacement. Decoding sizes each sequence from its lead byte, folds in the continuation
 * bytes, then rejects values that are well formed but not allowed.
 */
#include "engine/ui/Utf8.h"

namespace tw {
namespace {

// Length of the sequence a lead byte starts and the bits it carries; 0 for a stray byte.
int sequenceLength(unsigned char lead, char32_t& bits) {
  if (lead < 0x80) return bits = lead, 1;
  // C0 and C1 are left out because they could only start overlong forms of ASCII; leads above F4
  // would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return bits = lead & 0x1F, 2;
  if (lead >= 0xE0 && lead <= 0xEF) return bits = lead & 0x0F, 3;
  if (lead >= 0xF0 && lead <= 0xF4) return bits = lead & 0x07, 4;
  return 0;
}

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
  std::u32string out;
  // Each code point uses up at least one byte, so the byte count is an upper bound.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const int n = sequenceLength(static_cast<unsigned char>(text[i]), cp);
    int used = 1;
    // A sequence cut off by the end of the text consumes only its lead, so E2 82 at the end gives
    // two replacements.
    bool ok = n > 0 && i + static_cast<size_t>(n) <= text.size();
    for (int k = 1; ok && k < n; ++k) {
      const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      cp = (cp << 6) | (c & 0x3F);
      used = k + 1;
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (ok && ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
               (cp >= 0xD800 && cp <= 0xDFFF)))
      ok = false;
    out.push_back(ok ? cp : kReplacement);
    // A failed sequence skips only the bytes that fitted it, so E2 82 41 gives one replacement and
    // still keeps the 'A'.
    i += ok ? static_cast<size_t>(n) : static_cast<size_t>(used);
  }
  return out;
}

std::string Utf8::encode(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) {
    // Replaced before the length is chosen, so the output is always valid UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace tw
