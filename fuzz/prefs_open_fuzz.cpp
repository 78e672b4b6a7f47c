// libFuzzer target: opens a preference store from arbitrary bytes through the checks of a file
// open (PrefStore::openImage), reads every entry back, then changes and saves the store, so the
// save path meets the same hostile file.
//
// Random bytes almost never get past SQLite's header check, so the mutator now and then starts
// again from one of a few small valid stores (512-byte pages keep them within libFuzzer's default
// input size) and mutates that instead. A run needs no corpus to reach deep.
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

std::vector<uint8_t> imageOf(const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db, "PRAGMA page_size=512", nullptr, nullptr, nullptr);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_int64 size = 0;
  unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
  std::vector<uint8_t> out(bytes, bytes + size);
  sqlite3_free(bytes);
  sqlite3_close(db);
  return out;
}

const std::vector<std::vector<uint8_t>>& seeds() {
  static const std::vector<std::vector<uint8_t>> all = {
      // What the game writes, with every kind of value and one that spills to overflow pages.
      imageOf("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID;"
              "INSERT INTO prefs VALUES ('coins', 2500), ('musicvalue', 0.5), ('language', "
              "'english'), ('nan', NULL), ('big', 1099511627776), ('huge', 1e300), ('blob', "
              "x'00ff10'), ('LastRewarded', '638712345678901234'), ('long', "
              "printf('%.1500c', 'x'));"),
      // A hand-made table: no STRICT, a rowid, an index.
      imageOf("CREATE TABLE prefs(key, value); CREATE INDEX byValue ON prefs(value);"
              "INSERT INTO prefs VALUES ('a', 1), (2, 'b'), (NULL, 3), ('c', 4.5), ('a', 'dup');"),
      // Something that is not a store.
      imageOf("CREATE TABLE other(x); CREATE VIEW prefs AS SELECT 1 AS key, 2 AS value;"),
  };
  return all;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
  const auto& images = seeds();
  if (size < 100 || seed % 16 == 0) {
    const std::vector<uint8_t>& image = images[seed / 16 % images.size()];
    if (image.size() <= maxSize) {
      std::memcpy(data, image.data(), image.size());
      size = image.size();
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    tw::log::setConsoleLevel(tw::log::Level::Error);
    return true;
  }();
  (void)quiet;

  tw::PrefStore store = tw::PrefStore::openImage({data, size});
  const std::vector<tw::PrefEntry> entries = store.entries();
  for (const tw::PrefEntry& e : entries) {
    bool same = false;
    switch (e.type()) {
      case tw::PrefType::Int:
        same = store.getInt(e.key, 0) == std::get<int32_t>(e.value);
        break;
      case tw::PrefType::Float: {
        float got = store.getFloat(e.key, 0.0f), want = std::get<float>(e.value);
        same = std::memcmp(&got, &want, sizeof got) == 0;
        break;
      }
      case tw::PrefType::String:
        same = store.getString(e.key) == std::get<std::string>(e.value);
        break;
    }
    if (!same || !store.hasKey(e.key)) __builtin_trap();
  }
  if (!entries.empty()) store.deleteKey(entries.front().key);
  store.setInt("coins", 10);
  store.setString("language", "spanish");
  store.save();
  tw::log::clearCaptured();
  return 0;
}
