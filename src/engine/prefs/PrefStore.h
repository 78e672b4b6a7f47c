#pragma once
// The player's preferences: 32-bit integers, reals and strings by key, each read with a default.
//
// Every entry lives in memory (one sorted map), so a read is a map lookup and never touches the
// disk. Changes wait until save(), which writes all of them in one SQLite transaction (WAL journal,
// synchronous=FULL): a process killed at any moment leaves the state of its last completed save.
// The file holds one table, prefs(key TEXT PRIMARY KEY, value ANY), and the SQLite type of a value
// is the type of its entry, so the store can be read and edited with the sqlite3 shell. SQLite
// keeps a NaN real as NULL; a NULL value reads back as a NaN real.
//
// Opening never throws. A file that is not a store, is damaged (shorter or longer than its header
// declares, a WAL that does not belong to it) or fails PRAGMA integrity_check is renamed aside to
// "<name>.corrupt-<UTC time>" (with its journal) and a fresh store starts. A file that can be read
// but not written (a read-only folder or disk) is read into memory and never written: the player
// keeps what it holds, and nothing more is saved. A file that cannot be reached at all (no folder,
// locked) leaves a store in memory only. Every one of these gets exactly one warning line.
//
// All calls come from one thread.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace tw {

enum class PrefType { Int, Float, String };

// The alternative's index is its PrefType.
using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;

  PrefType type() const { return static_cast<PrefType>(value.index()); }
  bool operator==(const PrefEntry&) const = default;
};

class PrefStore {
 public:
  static constexpr const char* kFileName = "prefs.db";

  // Opens (or creates) the store in this file. Never throws; see the top of this file.
  static PrefStore open(const std::filesystem::path& file);
  // open(resolveDataDir(dataDir) / kFileName).
  static PrefStore openInDataDir(const std::filesystem::path& dataDir = {});
  // A store that keeps everything in memory: save() succeeds and writes nothing.
  static PrefStore inMemory();
  // Opens a store from the bytes of a store file (sqlite3_deserialize), through the same checks
  // as open(). A damaged image gives an empty store and one warning. Saves go to the image's
  // in-memory copy, not to any file.
  static PrefStore openImage(std::span<const uint8_t> bytes);

  PrefStore(PrefStore&& other) noexcept;
  PrefStore& operator=(PrefStore&& other) noexcept;
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;
  // Saves, like close().
  ~PrefStore();

  // A key stored with another type reads as the default.
  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0.0f) const;
  std::string getString(std::string_view key, std::string_view def = {}) const;
  bool hasKey(std::string_view key) const;

  // Setting a key replaces its value and its type.
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes every change since the last save in one transaction. On failure (disk full, file
  // locked) it logs a warning, keeps the changes for the next save and returns false.
  bool save();
  // Saves and lets go of the file. The store keeps answering from memory; later changes are not
  // written anywhere.
  void close();

  // Every entry, ordered by the bytes of its key.
  std::vector<PrefEntry> entries() const;
  // The file behind the store; empty when nothing is written to a file.
  const std::filesystem::path& path() const { return path_; }

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;
  using Values = std::map<std::string, PrefValue, std::less<>>;

  PrefStore(std::filesystem::path path, Db db, Values values);
  void set(std::string_view key, PrefValue value);
  bool write(std::string& error);

  std::filesystem::path path_;
  Db db_;
  Values values_;
  // Keys changed since the last save; those no longer in values_ were deleted.
  std::set<std::string, std::less<>> dirty_;
  // deleteAll() was called since the last save: the table is emptied before dirty_ is written.
  bool clearAll_ = false;
  // Why the last save failed, empty after a good one: the same failure is logged once.
  std::string saveError_;
};

}  // namespace tw
