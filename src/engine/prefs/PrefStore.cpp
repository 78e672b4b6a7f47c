#include "engine/prefs/PrefStore.h"

// Opening, in one path for files and images:
//   1. Connect: sqlite3_open_v2 for a file, sqlite3_deserialize for an image. Nothing is read yet.
//   2. validate(): PRAGMA integrity_check, the schema (empty, or a plain "prefs" table and nothing
//      that runs code), every row into memory; only then, for a file, the WAL journal and
//      synchronous=FULL, and the table of a new store. Nothing is written before the checks pass.
//      A failure is Damaged (the bytes are wrong: not a database, corrupt, failed check, wrong
//      schema) or Unavailable (the file cannot be used now: locked, no permission, no folder, out
//      of memory or disk, I/O error).
//   3. Damaged files are renamed aside and a fresh file is opened in their place; Unavailable ones
//      are left alone and the store runs in memory. Warnings about single values collected in step
//      2 are logged only once the store is accepted, so a rejected file logs exactly one line.

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/DataDir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID";

enum class Failure { None, Damaged, Unavailable };

// Whether a failed call blames the file's bytes, or only our access to it (locks, permissions,
// memory, the disk), in which case the file stays where it is.
Failure classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
      return Failure::Unavailable;
    default:
      return Failure::Damaged;
  }
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool prepared() const { return rc_ == SQLITE_OK; }
  int prepareResult() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// Text from a file (a key, an error that quotes the schema) as it may appear in one log line:
// control and non-ASCII bytes escaped, cut after max bytes.
std::string escaped(std::string_view text, size_t max, bool quoted = false) {
  std::string out = quoted ? "\"" : "";
  for (size_t i = 0; i < text.size() && i < max; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n' && !quoted) {
      out += ' ';
    } else if (c < 0x20 || c >= 0x7f || c == '\\' || (quoted && c == '"')) {
      out += fmt::format("\\x{:02x}", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  if (quoted) out += '"';
  if (text.size() > max) out += "...";
  return out;
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
  return buf;
}

bool pathTaken(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

fs::path withSuffix(const fs::path& p, const char* suffix) {
  return fs::path(p.string() + suffix);
}

struct Opened {
  Failure failure = Failure::None;
  std::string reason;
  std::map<std::string, PrefValue, std::less<>> values;
  // Warnings about single values, logged only if the store is accepted.
  std::vector<std::string> notes;

  bool fail(Failure f, std::string_view why) {
    failure = f;
    reason = escaped(why, 300);
    return false;
  }
};

class Validator {
 public:
  Validator(sqlite3* db, Opened& out) : db_(db), out_(out) {}

  // Runs one statement that returns at most one row; the first column of that row, if any, goes
  // to firstColumn.
  bool run(const char* sql, std::string* firstColumn = nullptr) {
    Statement s(db_, sql);
    if (!s.prepared()) return error(s.prepareResult(), sql);
    int rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW && firstColumn) {
      const unsigned char* text = sqlite3_column_text(s.get(), 0);
      int n = sqlite3_column_bytes(s.get(), 0);
      firstColumn->assign(text ? reinterpret_cast<const char*>(text) : "", static_cast<size_t>(n));
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return error(rc, sql);
    return true;
  }

  bool error(int rc, const char* what) {
    return out_.fail(classify(rc), fmt::format("{}: {}", what, sqlite3_errmsg(db_)));
  }

  // Accepts an empty database (a new file: empty is set) or one with a plain prefs table.
  bool checkSchema(bool& empty) {
    std::string objects, codeRunning, prefsTables;
    if (!run("SELECT count(*) FROM sqlite_schema", &objects)) return false;
    empty = objects == "0";
    if (empty) return true;
    // A store is tables and indexes. Triggers, views and virtual tables would run code from the
    // file on every read or save.
    if (!run("SELECT count(*) FROM sqlite_schema WHERE type IN ('trigger', 'view') "
             "OR sql LIKE 'CREATE VIRTUAL%'",
             &codeRunning) ||
        !run("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs' "
             "COLLATE NOCASE",
             &prefsTables)) {
      return false;
    }
    if (codeRunning != "0")
      return out_.fail(Failure::Damaged, "holds triggers, views or virtual tables");
    if (prefsTables != "1") return out_.fail(Failure::Damaged, "has no prefs table");
    return true;
  }

  bool createTable() {
    if (sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    return error(sqlite3_errcode(db_), "creating the prefs table");
  }

  bool load() {
    Statement s(db_, "SELECT key, value FROM prefs");
    if (!s.prepared()) return error(s.prepareResult(), "reading the prefs table");
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      const unsigned char* keyText = sqlite3_column_text(s.get(), 0);
      if (!keyText) continue;  // A NULL key, possible only in a hand-made table.
      std::string key(reinterpret_cast<const char*>(keyText),
                      static_cast<size_t>(sqlite3_column_bytes(s.get(), 0)));
      out_.values.insert_or_assign(std::move(key), readValue(s.get()));
    }
    if (rc != SQLITE_DONE) return error(rc, "reading the prefs table");
    return true;
  }

 private:
  PrefValue readValue(sqlite3_stmt* s) {
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(s, 1);
        constexpr auto lo = std::numeric_limits<int32_t>::min();
        constexpr auto hi = std::numeric_limits<int32_t>::max();
        if (v >= lo && v <= hi) return static_cast<int32_t>(v);
        int32_t nearest = v < lo ? lo : hi;
        note(s,
             fmt::format("the integer {}, outside the 32-bit range; it reads as {}", v, nearest));
        return nearest;
      }
      case SQLITE_FLOAT: {
        double v = sqlite3_column_double(s, 1);
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) {
          float nearest = v > 0 ? FLT_MAX : -FLT_MAX;
          note(s, fmt::format("the real {}, outside the float range; it reads as {}", v, nearest));
          return nearest;
        }
        return static_cast<float>(v);
      }
      case SQLITE_NULL:
        return std::numeric_limits<float>::quiet_NaN();
      default: {  // Text, or a blob in a hand-made table: the string of its bytes.
        const unsigned char* text = sqlite3_column_text(s, 1);
        return std::string(text ? reinterpret_cast<const char*>(text) : "",
                           static_cast<size_t>(sqlite3_column_bytes(s, 1)));
      }
    }
  }

  void note(sqlite3_stmt* s, std::string what) {
    std::string_view key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                         static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    out_.notes.push_back(fmt::format("prefs: key {} holds {}", escaped(key, 60, true), what));
  }

  sqlite3* db_;
  Opened& out_;
};

// Checks a freshly connected database and reads it into memory. onDisk adds the journal settings
// that only a file has.
Opened validate(sqlite3* db, bool onDisk) {
  Opened out;
  Validator v(db, out);
  sqlite3_extended_result_codes(db, 1);
  // The file may be hostile: no writes to the schema, no functions with side effects run from it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // No memory mapping: a mapped file that shrinks under us would raise SIGBUS.
  std::string integrity;
  if (!v.run("PRAGMA mmap_size=0") || !v.run("PRAGMA cell_size_check=ON") ||
      !v.run("PRAGMA integrity_check", &integrity)) {
    return out;
  }
  if (integrity != "ok") {
    out.fail(Failure::Damaged, "integrity check: " + integrity);
    return out;
  }
  bool empty = false;
  if (!v.checkSchema(empty) || (!empty && !v.load())) return out;
  // Only a sound file is written to, so a rejected one goes aside as it was found.
  if (onDisk && !(v.run("PRAGMA journal_mode=WAL") && v.run("PRAGMA synchronous=FULL"))) return out;
  if (empty) v.createTable();
  return out;
}

struct Connection {
  sqlite3* db = nullptr;
  Opened opened;
};

Connection connectFile(const fs::path& file) {
  Connection c;
  int rc =
      sqlite3_open_v2(file.c_str(), &c.db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // Nothing has been read yet: the file could not be reached.
    c.opened.fail(Failure::Unavailable, c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc));
  } else {
    c.opened = validate(c.db, true);
  }
  return c;
}

// Closes a connection to a rejected file without a checkpoint, so its WAL stays as it was and goes
// aside with it.
void discard(sqlite3* db) {
  if (!db) return;
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db);
}

// Renames a damaged store and its journals to "<name>.corrupt-<UTC time>[-N]". Returns the new
// name, or an empty path with the reason in error.
fs::path moveAside(const fs::path& file, std::string& error) {
  const std::string base = file.string() + ".corrupt-" + utcStamp();
  fs::path aside = base;
  auto taken = [](const fs::path& p) {
    return pathTaken(p) || pathTaken(withSuffix(p, "-wal")) || pathTaken(withSuffix(p, "-journal"));
  };
  for (int n = 2; taken(aside); ++n) aside = base + "-" + std::to_string(n);

  std::error_code ec;
  // Journals first: a crash between the renames must never leave an old journal beside a fresh
  // store, where SQLite would replay it. An empty one (opening the file may have made it) holds
  // nothing worth keeping.
  for (const char* journal : {"-wal", "-journal"}) {
    fs::path from = withSuffix(file, journal);
    if (!pathTaken(from)) continue;
    if (fs::file_size(from, ec) == 0 && !ec) {
      fs::remove(from, ec);
    } else {
      fs::rename(from, withSuffix(aside, journal), ec);
    }
    if (ec) {
      error = fmt::format("cannot move {} aside: {}", from.string(), ec.message());
      return {};
    }
  }
  // The shared-memory index is rebuilt from the WAL; an old one is only in the way.
  fs::remove(withSuffix(file, "-shm"), ec);
  fs::rename(file, aside, ec);
  if (ec) {
    error = fmt::format("cannot rename it: {}", ec.message());
    return {};
  }
  return aside;
}

}  // namespace

void PrefStore::DbCloser::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

PrefStore::PrefStore(fs::path path, Db db, Values values)
    : path_(std::move(path)), db_(std::move(db)), values_(std::move(values)) {}

PrefStore PrefStore::open(const fs::path& file) {
  auto accept = [&](Connection& c) {
    for (const std::string& note : c.opened.notes) log::warn(note);
    return PrefStore(file, Db(c.db), std::move(c.opened.values));
  };

  Connection c = connectFile(file);
  if (c.opened.failure == Failure::None) return accept(c);
  discard(c.db);
  if (c.opened.failure == Failure::Unavailable) {
    log::warn("prefs: cannot open {} ({}); preferences stay in memory and are not saved",
              file.string(), c.opened.reason);
    return inMemory();
  }

  std::string moveError;
  fs::path aside = moveAside(file, moveError);
  if (aside.empty()) {
    log::warn("prefs: {} is damaged ({}) and {}; preferences stay in memory and are not saved",
              file.string(), c.opened.reason, moveError);
    return inMemory();
  }
  Connection fresh = connectFile(file);
  if (fresh.opened.failure != Failure::None) {
    discard(fresh.db);
    log::warn(
        "prefs: {} was damaged ({}) and is now {}, but a fresh store cannot start there ({}); "
        "preferences stay in memory and are not saved",
        file.string(), c.opened.reason, aside.string(), fresh.opened.reason);
    return inMemory();
  }
  log::warn("prefs: {} was damaged ({}); it is now {} and a fresh store starts", file.string(),
            c.opened.reason, aside.string());
  return accept(fresh);
}

PrefStore PrefStore::openInDataDir(const fs::path& dataDir) {
  return open(resolveDataDir(dataDir) / kFileName);
}

PrefStore PrefStore::inMemory() {
  return PrefStore({}, nullptr, {});
}

PrefStore PrefStore::openImage(std::span<const uint8_t> bytes) {
  sqlite3* db = nullptr;
  Opened opened;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    opened.fail(Failure::Unavailable, "cannot open an in-memory database");
  } else {
    auto size = static_cast<sqlite3_int64>(bytes.size());
    // SQLite owns (and may grow) the copy; it frees it with the connection, also on failure.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.empty() ? 1 : bytes.size()));
    if (copy && !bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
    // A file saved in WAL mode says so in header bytes 18 and 19; an image has no WAL beside it,
    // so read it as a rollback-journal database.
    constexpr char kMagic[] = "SQLite format 3";
    if (copy && bytes.size() >= 100 && std::memcmp(copy, kMagic, sizeof kMagic) == 0) {
      if (copy[18] == 2) copy[18] = 1;
      if (copy[19] == 2) copy[19] = 1;
    }
    int rc =
        copy ? sqlite3_deserialize(db, "main", copy, size, size,
                                   SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE)
             : SQLITE_NOMEM;
    if (rc != SQLITE_OK) {
      opened.fail(Failure::Unavailable, sqlite3_errstr(rc));
    } else {
      opened = validate(db, false);
    }
  }
  if (opened.failure != Failure::None) {
    sqlite3_close_v2(db);
    log::warn("prefs: the store image is damaged ({}); starting with defaults", opened.reason);
    return inMemory();
  }
  for (const std::string& note : opened.notes) log::warn(note);
  return PrefStore({}, Db(db), std::move(opened.values));
}

PrefStore::PrefStore(PrefStore&& other) noexcept
    : path_(std::move(other.path_)),
      db_(std::move(other.db_)),
      values_(std::move(other.values_)),
      dirty_(std::move(other.dirty_)),
      clearAll_(std::exchange(other.clearAll_, false)) {
  other.path_.clear();
  other.values_.clear();
  other.dirty_.clear();
}

PrefStore& PrefStore::operator=(PrefStore&& other) noexcept {
  if (this != &other) {
    close();
    path_ = std::exchange(other.path_, {});
    db_ = std::move(other.db_);
    values_ = std::exchange(other.values_, {});
    dirty_ = std::exchange(other.dirty_, {});
    clearAll_ = std::exchange(other.clearAll_, false);
  }
  return *this;
}

PrefStore::~PrefStore() {
  close();
}

int PrefStore::getInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : def;
}

float PrefStore::getFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string PrefStore::getString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

bool PrefStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PrefStore::set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (it->second == value) {
    return;  // Already in the file, or already waiting for the next save.
  } else {
    it->second = std::move(value);
  }
  if (db_) dirty_.emplace(key);
}

void PrefStore::setInt(std::string_view key, int value) {
  set(key, int32_t{value});
}
void PrefStore::setFloat(std::string_view key, float value) {
  set(key, value);
}
void PrefStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

void PrefStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (db_) dirty_.emplace(key);
}

void PrefStore::deleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = db_ != nullptr;
}

bool PrefStore::save() {
  if (dirty_.empty() && !clearAll_) return true;
  if (write()) {
    dirty_.clear();
    clearAll_ = false;
    return true;
  }
  log::warn("prefs: saving {} failed: {}; the changes are kept for the next save",
            path_.empty() ? std::string("the store") : path_.string(), sqlite3_errmsg(db_.get()));
  sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool PrefStore::write() {
  sqlite3* db = db_.get();
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  if (clearAll_ && sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  Statement upsert(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
  Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert.prepared() || !remove.prepared()) return false;
  for (const std::string& key : dirty_) {
    auto it = values_.find(key);
    sqlite3_stmt* s = it == values_.end() ? remove.get() : upsert.get();
    sqlite3_reset(s);
    // Bound parameters only: keys and values of any content go in as they are.
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (it != values_.end()) {
      const PrefValue& v = it->second;
      if (const auto* i = std::get_if<int32_t>(&v)) {
        sqlite3_bind_int(s, 2, *i);
      } else if (const auto* f = std::get_if<float>(&v)) {
        sqlite3_bind_double(s, 2, static_cast<double>(*f));  // NaN is stored as NULL.
      } else {
        const auto& str = std::get<std::string>(v);
        sqlite3_bind_text64(s, 2, str.data(), str.size(), SQLITE_STATIC, SQLITE_UTF8);
      }
    }
    if (sqlite3_step(s) != SQLITE_DONE) return false;
  }
  return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void PrefStore::close() {
  if (!db_) return;
  save();
  db_.reset();
  path_.clear();
  dirty_.clear();
  clearAll_ = false;
}

std::vector<PrefEntry> PrefStore::entries() const {
  std::vector<PrefEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back({key, value});
  return out;
}

}  // namespace tw
