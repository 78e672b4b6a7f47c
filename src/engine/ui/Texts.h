#pragma once
// The texts players read, in English and Spanish, from assets/texts/texts.json:
//   { "popup.exitQuestion": { "english": "Are you sure, ...", "spanish": "¿Seguro ...?" }, ... }
// The game sets the language from its stored choice ("spanish" means Spanish, anything else
// English); the toolkit never reads the store itself. A key missing in Spanish falls back to
// English, a key missing altogether to the caller's fallback or the key itself, so a broken or
// missing file costs words on screen, never the game. Every problem is logged once.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tw {

enum class Language { English, Spanish };

class Texts {
 public:
  static Language languageFromStored(std::string_view stored);
  static void setLanguage(Language language);
  static void setLanguage(std::string_view stored) { setLanguage(languageFromStored(stored)); }
  static Language language();

  // The entry for the active language. The table is loaded from the default file on first use.
  static std::string get(std::string_view key);
  static std::string get(std::string_view key, std::string_view fallback);
  // The entry with {0}, {1}, ... replaced by the arguments.
  static std::string format(std::string_view key, std::initializer_list<std::string_view> args);
  static std::string substitute(std::string_view pattern, std::span<const std::string_view> args);

  // Replaces the table. False (and a log line; the table is then empty) for a missing or
  // malformed file; entries that are not pairs of strings are skipped with a log line.
  static bool load(const std::string& path);
  static bool loadFromString(std::string_view json, std::string_view origin);
  static std::string defaultPath();

  // Moves on whenever the language or the table changes; bound texts re-resolve on a change.
  static uint64_t revision();
  // Back to English and the default file (tests, a new session).
  static void reset();
};

}  // namespace tw
