#include "engine/prefs/PrefStore.h"

// Opening, in one path for files and images:
//   0. The shape: a file (or image) as long as its header declares, and a WAL that can belong to
//      it (shapeProblem). SQLite itself would read a cut file's missing bytes as zeros.
//   1. Connect: sqlite3_open_v2 for a file, sqlite3_deserialize for an image. Nothing is read yet.
//      A file that cannot be written (the system says so up front, or SQLite does on opening) is
//      connected read-only instead, read into memory, and let go of: its progress is played, and
//      nothing is ever written there.
//   2. validate(): PRAGMA integrity_check, the schema (empty, or a plain "prefs" table and nothing
//      that runs code), every row into memory; only then, for a file, the WAL journal and
//      synchronous=FULL, and the table of a new store. Nothing is written before the checks pass.
//      A failure is Damaged (the bytes are wrong: not a database, corrupt, failed check, wrong
//      schema, wrong length) or Unavailable (the file cannot be used now: locked, no permission,
//      no folder, out of memory or disk, I/O error).
//   3. Damaged files are renamed aside and a fresh file is opened in their place; Unavailable ones
//      are left alone and the store runs in memory. Warnings about single values collected in step
//      2 are logged only once the store is accepted, so a rejected file logs exactly one line.

#include <sqlite3.h>

#include <unistd.h>
#include <cfloat>
#include <cmath>

#include <cerrno>
#include <cstdio>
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

// The first 16 bytes of every SQLite database file, the terminating zero included.
constexpr char kMagic[] = "SQLite format 3";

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
  int code = SQLITE_OK;  // SQLite's result, when it gave the failure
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
    out_.code = rc;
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

// What a connection may do besides reading: a file takes the journal settings and a new table, an
// image only the table, a read-only file nothing.
enum class Mode { File, Image, ReadOnly };

// Checks a freshly connected database and reads it into memory.
Opened validate(sqlite3* db, Mode mode) {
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
  if (mode == Mode::File &&
      !(v.run("PRAGMA journal_mode=WAL") && v.run("PRAGMA synchronous=FULL"))) {
    return out;
  }
  if (empty && mode != Mode::ReadOnly) v.createTable();
  return out;
}

uint32_t bigEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
  return v;
}

uint64_t sizeOf(const fs::path& p) {
  std::error_code ec;
  const uintmax_t n = fs::file_size(p, ec);
  return ec ? 0 : static_cast<uint64_t>(n);
}

std::vector<uint8_t> headOf(const fs::path& p, size_t n) {
  std::vector<uint8_t> out(n);
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return {};
  out.resize(std::fread(out.data(), 1, n, f));
  std::fclose(f);
  return out;
}

// SQLite reads past the end of a file as zeros, so a store cut short by a few bytes opens and
// passes its integrity check with values from nowhere. The header says how long the file must be.
// A WAL that holds whole frames (a save not yet copied back, or a copy interrupted by a kill) may
// stand in for pages of the main file, so then only whole pages are asked for; a half-written
// last frame is what a kill during a save leaves, and SQLite ignores it. Returns the reason the
// file is damaged, or nothing. Files that are not SQLite databases are left to SQLite's own check.
std::string shapeProblem(std::span<const uint8_t> header, uint64_t size, uint64_t walSize,
                         std::span<const uint8_t> walHeader, bool hotJournal) {
  if (size == 0 || header.size() < 100 || std::memcmp(header.data(), kMagic, sizeof kMagic) != 0)
    return {};
  uint32_t pageSize = bigEndian(&header[16], 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
    return fmt::format("its header declares a page size of {}", pageSize);
  if (size % pageSize != 0)
    return fmt::format("it is {} bytes long, not a whole number of {}-byte pages", size, pageSize);

  bool walFrames = false;
  if (walSize > 0) {
    if (walHeader.size() < 32) return fmt::format("its WAL is {} bytes, cut short", walSize);
    const uint32_t magic = bigEndian(&walHeader[0], 4);
    if (magic != 0x377f0682 && magic != 0x377f0683) return "its WAL has no valid header";
    const uint32_t walPage = bigEndian(&walHeader[8], 4);
    if (walPage != pageSize)
      return fmt::format("its WAL holds {}-byte pages, the file {}-byte ones", walPage, pageSize);
    walFrames = (walSize - 32) / (24 + uint64_t{pageSize}) > 0;
  }
  // The page count in the header is trusted by SQLite only while the two counters agree.
  const uint32_t pages = bigEndian(&header[28], 4);
  const bool countValid = pages != 0 && bigEndian(&header[24], 4) == bigEndian(&header[92], 4);
  if (countValid && !walFrames && !hotJournal && uint64_t{pages} * pageSize != size)
    return fmt::format("it is {} bytes long, but its header declares {} pages of {} bytes", size,
                       pages, pageSize);
  return {};
}

std::string fileShapeProblem(const fs::path& file) {
  const fs::path wal = withSuffix(file, "-wal"), journal = withSuffix(file, "-journal");
  const uint64_t walSize = sizeOf(wal);
  return shapeProblem(headOf(file, 100), sizeOf(file), walSize,
                      walSize > 0 ? headOf(wal, 32) : std::vector<uint8_t>{}, sizeOf(journal) > 0);
}

struct Connection {
  sqlite3* db = nullptr;
  Opened opened;
};

enum class Access { ReadWrite, ReadOnly };

Connection connectFile(const fs::path& file, Access access = Access::ReadWrite) {
  Connection c;
  if (std::string shape = fileShapeProblem(file); !shape.empty()) {
    c.opened.fail(Failure::Damaged, shape);
    return c;
  }
  int rc;
  if (access == Access::ReadWrite) {
    rc = sqlite3_open_v2(file.c_str(), &c.db,
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  } else {
    // A WAL file needs its shared-memory index, which a read-only folder cannot take; with no
    // WAL to replay, the file is read as it stands. The name goes in a URI, so it is escaped.
    std::string uri = "file:";
    for (unsigned char ch : file.string()) {
      if (std::isalnum(ch) || ch == '/' || ch == '.' || ch == '-' || ch == '_')
        uri += static_cast<char>(ch);
      else
        uri += fmt::format("%{:02X}", ch);
    }
    uri += sizeOf(withSuffix(file, "-wal")) > 0 ? "?mode=ro" : "?immutable=1";
    rc = sqlite3_open_v2(uri.c_str(), &c.db,
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  }
  if (rc != SQLITE_OK) {
    // Nothing has been read yet: the file could not be reached.
    c.opened.code = rc;
    c.opened.fail(Failure::Unavailable, c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc));
  } else {
    c.opened = validate(c.db, access == Access::ReadWrite ? Mode::File : Mode::ReadOnly);
  }
  return c;
}

// Why the store cannot be written where it is, or nothing when it can (as far as the system
// says before trying).
std::string unwritable(const fs::path& file) {
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ec;
  const bool exists = fs::exists(file, ec);
  // The folder too: SQLite writes its journals beside the file.
  for (const fs::path& p : exists ? std::vector<fs::path>{file, dir} : std::vector<fs::path>{dir})
    if (::access(p.c_str(), W_OK) != 0 && errno != ENOENT)
      return fmt::format("{}: {}", p.string(), std::strerror(errno));
  return {};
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
  // A store that cannot be written is still read, so the player sees the progress it holds
  // instead of a fresh game; the connection goes at once and nothing is ever written.
  auto readOnly = [&](const std::string& why) {
    Connection r = connectFile(file, Access::ReadOnly);
    discard(r.db);
    if (r.opened.failure == Failure::None) {
      for (const std::string& note : r.opened.notes) log::warn(note);
      log::warn(
          "prefs: {} cannot be written ({}); playing with the progress saved there, but "
          "progress will not be saved",
          file.string(), why);
      return PrefStore({}, nullptr, std::move(r.opened.values));
    }
    log::warn(
        "prefs: {} cannot be written ({}) nor read ({}); starting with defaults, and "
        "progress will not be saved",
        file.string(), why, r.opened.reason);
    return inMemory();
  };

  std::error_code ec;
  const bool exists = fs::exists(file, ec);
  if (const std::string why = unwritable(file); !why.empty()) {
    if (exists) return readOnly(why);
    log::warn("prefs: cannot create {} ({}); progress will not be saved", file.string(), why);
    return inMemory();
  }

  Connection c = connectFile(file);
  if (c.opened.failure == Failure::None) return accept(c);
  discard(c.db);
  if (c.opened.failure == Failure::Unavailable) {
    switch (c.opened.code & 0xff) {
      case SQLITE_READONLY:
      case SQLITE_CANTOPEN:
      case SQLITE_PERM:
      case SQLITE_AUTH:
        if (exists) return readOnly(c.opened.reason);
        break;
      default:
        break;
    }
    log::warn(
        "prefs: cannot open {} ({}); preferences stay in memory and progress will not be "
        "saved",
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
  if (std::string shape = shapeProblem(bytes, bytes.size(), 0, {}, false); !shape.empty()) {
    opened.fail(Failure::Damaged, shape);
  } else if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             nullptr) != SQLITE_OK) {
    opened.fail(Failure::Unavailable, "cannot open an in-memory database");
  } else {
    auto size = static_cast<sqlite3_int64>(bytes.size());
    // SQLite owns (and may grow) the copy; it frees it with the connection, also on failure.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.empty() ? 1 : bytes.size()));
    if (copy && !bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
    // A file saved in WAL mode says so in header bytes 18 and 19; an image has no WAL beside it,
    // so read it as a rollback-journal database.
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
      opened = validate(db, Mode::Image);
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
      clearAll_(std::exchange(other.clearAll_, false)),
      saveError_(std::move(other.saveError_)) {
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
    saveError_ = std::exchange(other.saveError_, {});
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
  std::string error;
  if (write(error)) {
    dirty_.clear();
    clearAll_ = false;
    saveError_.clear();
    return true;
  }
  sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  // A full disk fails every save until space comes back: one line per cause, not one per coin.
  if (error != saveError_) {
    log::warn("prefs: saving {} failed: {}; the changes are kept for the next save",
              path_.empty() ? std::string("the store") : path_.string(), error);
    saveError_ = std::move(error);
  }
  return false;
}

bool PrefStore::write(std::string& error) {
  sqlite3* db = db_.get();
  // The message is taken where the call failed: later calls (a statement's finalize) replace it.
  auto fail = [&] {
    error = sqlite3_errmsg(db);
    return false;
  };
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
  if (clearAll_ && sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail();
  Statement upsert(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
  Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert.prepared() || !remove.prepared()) return fail();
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
    if (sqlite3_step(s) != SQLITE_DONE) return fail();
  }
  return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK || fail();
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
