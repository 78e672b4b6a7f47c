/*
 * Looks texts up in one process-wide table, which the first lookup fills from the default file. A
 * lookup tries the active language, then English, then the caller's fallback, and placeholders are
 * filled in afterwards on the returned copy. Changes of table or language raise a revision
 * counter, so a holder of resolved text can tell when to ask again.
 */
#include "engine/ui/Texts.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/AssetsDir.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"

namespace tw {
namespace {

struct Entry {
  std::string english;
  std::string spanish;
};

struct State {
  std::map<std::string, Entry, std::less<>> table;
  bool loaded = false;
  Language language = Language::English;
  uint64_t revision = 1;
  std::set<std::string, std::less<>> reported;  // keys already logged as missing
};

State& state() {
  static State s;
  return s;
}

void ensureLoaded() {
  // A failed load sets loaded too, so a missing file is tried once rather than at each lookup.
  if (!state().loaded) Texts::load(Texts::defaultPath());
}

// The pointer leads into the table and holds only until the next load or reset.
const Entry* find(std::string_view key) {
  ensureLoaded();
  const auto& t = state().table;
  auto it = t.find(key);
  if (it != t.end()) return &it->second;
  // insert reports true only for a key not yet in the set, which keeps repeated lookups from
  // repeating the warning.
  if (state().reported.insert(std::string(key)).second) log::warn("no text for key '{}'", key);
  return nullptr;
}

// The initialiser matters for its side effect, handing reset to the static registry; the value
// itself is not read.
[[maybe_unused]] const bool kRegistered = registerStaticReset(&Texts::reset);

}  // namespace

Language Texts::languageFromStored(std::string_view stored) {
  return stored == "spanish" ? Language::Spanish : Language::English;
}

void Texts::setLanguage(Language language) {
  State& s = state();
  if (s.language == language) return;
  s.language = language;
  ++s.revision;
}

Language Texts::language() {
  return state().language;
}

std::string Texts::get(std::string_view key) {
  return get(key, key);
}

std::string Texts::get(std::string_view key, std::string_view fallback) {
  const Entry* e = find(key);
  if (!e) return std::string(fallback);
  if (state().language == Language::Spanish && !e->spanish.empty()) return e->spanish;
  // An entry whose English string is empty gives the fallback as a missing key does, but without a
  // warning.
  return e->english.empty() ? std::string(fallback) : e->english;
}

std::string Texts::substitute(std::string_view pattern, std::span<const std::string_view> args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // {n} with a single digit; anything else is kept as written.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
      // "{1} of {0}" with the arguments a and b gives "b of a"; with a alone, "{1}" stays as
      // written. Inserted text is not scanned again, so an argument that itself contains "{0}"
      // comes out unchanged.
      const auto n = static_cast<size_t>(pattern[i + 1] - '0');
      if (n < args.size()) {
        out += args[n];
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

std::string Texts::format(std::string_view key, std::initializer_list<std::string_view> args) {
  return substitute(get(key), std::span<const std::string_view>(args.begin(), args.size()));
}

bool Texts::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    State& s = state();
    s.table.clear();
    s.loaded = true;
    ++s.revision;
    log::error("texts file '{}' cannot be opened; texts show their keys", path);
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return loadFromString(buffer.str(), path);
}

bool Texts::loadFromString(std::string_view json, std::string_view origin) {
  State& s = state();
  // Cleared before parsing, so malformed input leaves an empty table rather than the old one, and
  // the revision moves either way.
  s.table.clear();
  s.reported.clear();
  s.loaded = true;
  ++s.revision;
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log::error("texts file '{}' is not a JSON object of texts; texts show their keys", origin);
    return false;
  }
  for (const auto& [key, value] : doc.items()) {
    const auto english = value.is_object() ? value.find("english") : value.end();
    if (!value.is_object() || english == value.end() || !english->is_string()) {
      log::warn("texts file '{}': entry '{}' has no English string; skipped", origin, key);
      continue;
    }
    Entry e{english->get<std::string>(), {}};
    // A Spanish value of the wrong type does not cost the entry: its Spanish stays empty, which
    // get answers in English.
    if (auto spanish = value.find("spanish"); spanish != value.end()) {
      if (spanish->is_string())
        e.spanish = spanish->get<std::string>();
      else
        log::warn("texts file '{}': entry '{}' has a Spanish value that is not a string", origin,
                  key);
    }
    s.table.emplace(key, std::move(e));
  }
  return true;
}

std::string Texts::defaultPath() {
  return (assetsDir() / "texts" / "texts.json").string();
}

uint64_t Texts::revision() {
  return state().revision;
}

void Texts::reset() {
  State& s = state();
  s.table.clear();
  s.reported.clear();
  s.loaded = false;
  s.language = Language::English;
  // Counts on instead of going back to 1, so a revision remembered from before the reset does not
  // match.
  ++s.revision;
}

}  // namespace tw
