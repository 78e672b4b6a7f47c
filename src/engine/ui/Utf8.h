#pragma once
// UTF-8 to code points for text layout. Texts come from data files and players' names, so a
// broken sequence becomes U+FFFD rather than a crash or a lost line.
#include <string>
#include <string_view>

namespace tw {

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;
  static std::u32string decode(std::string_view text);
  static std::string encode(std::u32string_view text);
};

}  // namespace tw
