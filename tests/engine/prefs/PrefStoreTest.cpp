/*
 * Checks PrefStore, a typed key-value store over an SQLite file, and the lookup of the data
 * folder. The usual path is to set values, let the store save or close, then open the same file
 * again and compare; damage tests write the file by hand first and look at what the open makes of
 * it. The tests share one log capture, so each count of warnings covers the lines since the last
 * clear or take. Files live in temporary folders, and cases that need a read-only folder or a full
 * disk run in a child process.
 */
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/PrefsTestFiles.h"

namespace tw {
namespace {

using test::TempDir;

// Lines the store logged since the last call.
size_t warningsLogged() {
  // Taking the lines also empties the capture, so each call counts anew and a second call right
  // after gives 0. It counts lines of any kind, which makes an expected 0 mean that the store
  // stayed silent.
  return log::takeCaptured().size();
}

// "prefs.db.corrupt-20261222T184500Z", maybe followed by "-2", "-3", ...
bool isAsideName(const std::string& name) {
  const std::string prefix = "prefs.db.corrupt-";
  // A 'd' stands for one digit here and other characters for themselves, giving dddddddd, T,
  // dddddd, Z: 16 characters. The name must hold at least the 17 of the prefix and these 16, or
  // the loop below would index past its end.
  const std::string shape = std::string(8, 'd') + "T" + std::string(6, 'd') + "Z";
  if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    char c = name[prefix.size() + i];
    if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i])
      return false;
  }
  // What remains may be nothing or a dash with digits: "-2" passes, a lone "-" fails on its size,
  // and "-2-wal" fails because a second dash is no digit.
  std::string rest = name.substr(prefix.size() + shape.size());
  return rest.empty() || (rest.size() > 1 && rest[0] == '-' &&
                          rest.find_first_not_of("0123456789", 1) == std::string::npos);
}

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { log::clearCaptured(); }
  std::filesystem::path file() const { return dir / PrefStore::kFileName; }

  TempDir dir;
};

TEST_F(PrefStoreTest, AbsentKeysReadAsTheirDefaults) {
  struct Kind {
    const char* name;
    std::function<PrefStore()> make;
  };
  const std::vector<Kind> kinds = {
      {"file", [&] { return PrefStore::open(file()); }},
      {"memory", [] { return PrefStore::inMemory(); }},
      {"empty image", [] { return PrefStore::openImage({}); }},
  };
  // The same reads must hold for each way to make a store. save is expected to succeed even where
  // there is no file behind it, so callers need not ask which kind they hold.
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    PrefStore store = kind.make();
    EXPECT_EQ(store.getInt("coins", 2500), 2500);
    EXPECT_EQ(store.getInt("coins"), 0);
    EXPECT_EQ(store.getFloat("musicvalue", 1.0f), 1.0f);
    EXPECT_EQ(store.getString("language", "english"), "english");
    EXPECT_EQ(store.getString("LastRewarded"), "");
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_TRUE(store.entries().empty());
    EXPECT_TRUE(store.save());
  }
  EXPECT_EQ(PrefStore::open(file()).path(), file());
  EXPECT_TRUE(PrefStore::inMemory().path().empty());
  EXPECT_EQ(warningsLogged(), 0u);
}

TEST_F(PrefStoreTest, AKeyReadAsAnotherTypeYieldsTheDefault) {
  struct Case {
    const char* name;
    std::function<void(PrefStore&)> set;
    // An empty optional means that this getter must give the caller's default. The defaults in
    // check (-1, -1.0f, "default") differ from each stored value, so a wrong conversion such as
    // the int 7 read as 7.0f would show.
    std::optional<int> asInt;
    std::optional<float> asFloat;
    std::optional<std::string> asString;
  };
  const std::vector<Case> cases = {
      {"int", [](PrefStore& s) { s.setInt("k", 7); }, 7, {}, {}},
      {"float", [](PrefStore& s) { s.setFloat("k", 7.0f); }, {}, 7.0f, {}},
      {"string", [](PrefStore& s) { s.setString("k", "7"); }, {}, {}, "7"},
      {"int then string",
       [](PrefStore& s) {
         s.setInt("k", 7);
         s.setString("k", "seven");
       },
       {},
       {},
       "seven"},
      {"string then float",
       [](PrefStore& s) {
         s.setString("k", "seven");
         s.setFloat("k", 0.5f);
       },
       {},
       0.5f,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto check = [&](const PrefStore& store) {
      EXPECT_TRUE(store.hasKey("k"));
      EXPECT_EQ(store.getInt("k", -1), c.asInt.value_or(-1));
      EXPECT_EQ(store.getFloat("k", -1.0f), c.asFloat.value_or(-1.0f));
      EXPECT_EQ(store.getString("k", "default"), c.asString.value_or("default"));
      ASSERT_EQ(store.entries().size(), 1u);
      EXPECT_EQ(store.entries()[0].type(), c.asInt     ? PrefType::Int
                                           : c.asFloat ? PrefType::Float
                                                       : PrefType::String);
    };
    // The temporary store closes at the end of this statement, and closing saves, so each case
    // starts from an empty file. Then check runs twice: on the store just changed, and on a fresh
    // open that sees only what reached the disk.
    PrefStore::open(file()).deleteAll();
    {
      PrefStore store = PrefStore::open(file());
      c.set(store);
      check(store);
    }
    check(PrefStore::open(file()));
  }
}

TEST_F(PrefStoreTest, ExtremeNumbersSurviveAReopen) {
  const std::vector<int> ints = {0, -1, 1, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max()};
  const std::vector<float> floats = {0.0f,
                                     -0.0f,
                                     1.0f / 3.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     FLT_MAX,
                                     -FLT_MAX,
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::quiet_NaN()};
  {
    PrefStore store = PrefStore::open(file());
    for (size_t i = 0; i < ints.size(); ++i) store.setInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) store.setFloat("f" + std::to_string(i), floats[i]);
  }
  PrefStore store = PrefStore::open(file());
  for (size_t i = 0; i < ints.size(); ++i)
    EXPECT_EQ(store.getInt("i" + std::to_string(i)), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) {
    float got = store.getFloat("f" + std::to_string(i), 42.0f);
    // NaN compares unequal even to itself and -0.0f equals 0.0f, so EXPECT_EQ alone would reject a
    // correct NaN and miss a lost minus sign.
    if (std::isnan(floats[i])) {
      EXPECT_TRUE(std::isnan(got)) << i;
    } else {
      EXPECT_EQ(got, floats[i]) << i;
      EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
  }
}

TEST_F(PrefStoreTest, ChangesReachTheFileOnlyWhenSaved) {
  {
    PrefStore store = PrefStore::open(file());
    store.setInt("coins", 100);
    store.setString("language", "spanish");
    store.setInt("tut", 1);
    ASSERT_TRUE(store.save());
    store.setInt("coins", 200);
    store.deleteKey("tut");

    // A copy of the files as they are now is what a crash would leave: the last save.
    for (const char* suffix : {"", "-wal"}) {
      // SQLite finds the log by the database's name plus "-wal", so the copy keeps that suffix.
      // The copy must include it, as a fresh save may so far stand only there.
      std::filesystem::copy_file(file().string() + suffix, (dir / "snapshot.db").string() + suffix);
    }
    PrefStore snapshot = PrefStore::open(dir / "snapshot.db");
    EXPECT_EQ(snapshot.getInt("coins"), 100);
    EXPECT_EQ(snapshot.getInt("tut"), 1);
    // Closing saves.
  }
  {
    PrefStore store = PrefStore::open(file());
    EXPECT_EQ(store.getInt("coins"), 200);
    EXPECT_FALSE(store.hasKey("tut"));
    EXPECT_EQ(store.getString("language"), "spanish");
    store.deleteAll();
    store.setInt("HD", 1);
    // close saves the deletion of all keys and the new "HD", then drops the file. "after" is set
    // too late to reach it, which is why the reopened store below holds one entry.
    store.close();
    EXPECT_TRUE(store.path().empty());
    // After close the store answers from memory and writes nothing.
    store.setInt("after", 1);
    EXPECT_TRUE(store.save());
  }
  PrefStore store = PrefStore::open(file());
  ASSERT_EQ(store.entries().size(), 1u);
  EXPECT_EQ(store.entries()[0], (PrefEntry{"HD", int32_t{1}}));
  EXPECT_EQ(warningsLogged(), 0u);
}

TEST_F(PrefStoreTest, KeysAndStringsOfAnyContentRoundTrip) {
  std::string allBytes;
  for (int c = 1; c < 256; ++c) allBytes += static_cast<char>(c);
  const std::vector<std::string> odd = {
      "",
      "'",
      "\"",
      "'); DROP TABLE prefs; --",
      "key with spaces and % _ ? ?1 :name @x $y",
      "espa\xc3\xb1ol \xe2\x9b\xb5",
      "\xff\xfe not UTF-8 \xc3",
      allBytes,
      std::string(100000, 'k'),
      std::string(3 << 20, 'v'),
  };
  {
    PrefStore store = PrefStore::open(file());
    // Each string serves once as a key and once as a value, so the ten strings give 20 entries.
    // The longest, 3 << 20 or 3145728 bytes, is far larger than a database page and has to be
    // spread over many.
    for (size_t i = 0; i < odd.size(); ++i) {
      store.setString(odd[i], "value of " + odd[i]);
      store.setString("value " + std::to_string(i), odd[i]);
    }
  }
  PrefStore store = PrefStore::open(file());
  EXPECT_EQ(store.entries().size(), 2 * odd.size());
  for (size_t i = 0; i < odd.size(); ++i) {
    EXPECT_EQ(store.getString(odd[i]), "value of " + odd[i]) << i;
    EXPECT_EQ(store.getString("value " + std::to_string(i)), odd[i]) << i;
  }
  EXPECT_EQ(test::integrityCheck(file()), "ok");
}

TEST_F(PrefStoreTest, AFailedSaveWritesNothingAndKeepsItsChanges) {
  // A hand-made table that refuses one value makes a save fail part way.
  ASSERT_EQ(test::execSql(file(),
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY, value ANY "
                          "CHECK (value IS NOT 13)) STRICT, WITHOUT ROWID;"),
            "");
  PrefStore store = PrefStore::open(file());
  store.setInt("a", 1);
  store.setInt("unlucky", 13);
  // The CHECK refuses 13, so the whole save has to be undone: a second store opened on the file
  // finds neither "unlucky" nor the harmless "a".
  EXPECT_FALSE(store.save());
  EXPECT_EQ(warningsLogged(), 1u);
  EXPECT_TRUE(PrefStore::open(file()).entries().empty());

  store.setInt("unlucky", 14);
  // "a" is not set again, so its arrival in the file proves that the failed save kept it as a
  // pending change.
  EXPECT_TRUE(store.save());
  const auto saved = PrefStore::open(file()).entries();
  EXPECT_EQ(saved, (std::vector<PrefEntry>{{"a", int32_t{1}}, {"unlucky", int32_t{14}}}));
}

TEST_F(PrefStoreTest, StoredNumbersOutsideTheirRangeReadAsTheNearestValue) {
  // 1099511627776 is 2^40 and 'max' is the largest 64-bit integer, both far above what an int
  // holds; 'edge' is exactly the largest int and fits. So 'big', 'small', 'max' and 'huge' give
  // the four warnings, and 'edge' none.
  ASSERT_EQ(
      test::execSql(file(),
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value ANY) STRICT, WITHOUT ROWID;"
                    "INSERT INTO prefs VALUES ('big', 1099511627776), ('small', -1099511627776),"
                    "  ('max', 9223372036854775807), ('edge', 2147483647), ('huge', 1e300);"),
      "");
  PrefStore store = PrefStore::open(file());
  EXPECT_EQ(store.getInt("big"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.getInt("small"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.getInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.getInt("edge"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.getFloat("huge"), FLT_MAX);
  EXPECT_EQ(store.getFloat("big", -1.0f), -1.0f);
  // One warning for each value out of range, however often it is read.
  EXPECT_EQ(warningsLogged(), 4u);
  EXPECT_EQ(store.getInt("big"), std::numeric_limits<int>::max());
  EXPECT_EQ(warningsLogged(), 0u);
}

// A file that is not a usable store: it is renamed aside, byte for byte, and a fresh store starts
// with one warning.
TEST_F(PrefStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
  std::vector<uint8_t> good;
  {
    PrefStore store = PrefStore::open(dir / "good.db");
    for (int i = 0; i < 300; ++i) store.setString("key " + std::to_string(i), std::string(40, 'x'));
  }
  good = test::readBytes(dir / "good.db");
  // A balance alone: its record sits at the end of the last page, where a cut file reads zeros.
  std::vector<uint8_t> balance;
  {
    PrefStore store = PrefStore::open(dir / "balance.db");
    store.setInt("coins", 3777);
  }
  balance = test::readBytes(dir / "balance.db");
  ASSERT_GT(good.size(), 20000u);

  const std::string schema =
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value ANY) STRICT, WITHOUT ROWID;"
      "INSERT INTO prefs VALUES ('coins', 1), ('tut', 2), ('HD', 3);";
  struct Case {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
  };
  std::vector<Case> cases = {
      {"not a database",
       [](const auto& f) {
         test::writeBytes(f, {'h', 'e', 'l', 'l', 'o', '\n'});
       }},
      {"random bytes",
       [](const auto& f) {
         Random rng(7);
         std::vector<uint8_t> junk(9000);
         for (auto& b : junk) b = static_cast<uint8_t>(rng.nextU32());
         test::writeBytes(f, junk);
       }},
      {"header only",
       [&](const auto& f) {
         test::writeBytes(f, {good.begin(), good.begin() + 100});
       }},
      {"truncated",
       [&](const auto& f) {
         test::writeBytes(f, {good.begin(), good.begin() + good.size() / 2});
       }},
      {"fails the integrity check",
       [&](const auto& f) {
         // The index's declared columns no longer match what it holds: every row still reads,
         // only PRAGMA integrity_check sees it.
         ASSERT_EQ(test::execSql(f, schema + "CREATE INDEX byValue ON prefs(value);"
                                             "PRAGMA writable_schema=ON;"
                                             "UPDATE sqlite_schema SET sql = "
                                             "'CREATE INDEX byValue ON prefs(key)' "
                                             "WHERE name = 'byValue';"),
                   "");
         ASSERT_NE(test::integrityCheck(f), "ok");
       }},
      {"another program's database",
       [](const auto& f) { ASSERT_EQ(test::execSql(f, "CREATE TABLE scores(x);"), ""); }},
      {"prefs without a value column",
       [](const auto& f) { ASSERT_EQ(test::execSql(f, "CREATE TABLE prefs(key, v);"), ""); }},
      {"a trigger",
       [&](const auto& f) {
         // With this trigger, each insert would empty the table again, so a store that took the
         // file would lose what it saved.
         ASSERT_EQ(test::execSql(f, schema + "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN "
                                             "DELETE FROM prefs; END;"),
                   "");
       }},
      // SQLite reads the missing bytes as zeros, and such a file passes its integrity check.
      {"a page too long",
       [&](const auto& f) {
         auto longer = balance;
         longer.resize(balance.size() + 4096);
         test::writeBytes(f, longer);
       }},
  };
  for (size_t cut = 1; cut <= 6; ++cut) {
    cases.push_back(
        {std::to_string(cut) + " bytes short", [&balance, cut](const auto& f) {
           test::writeBytes(f, {balance.begin(), balance.end() - static_cast<long>(cut)});
         }});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    const auto f = caseDir / PrefStore::kFileName;
    c.make(f);
    const auto bad = test::readBytes(f);
    log::clearCaptured();
    {
      PrefStore store = PrefStore::open(f);
      EXPECT_EQ(warningsLogged(), 1u);
      EXPECT_EQ(store.path(), f);
      EXPECT_TRUE(store.entries().empty());
      EXPECT_EQ(store.getInt("coins", 2500), 2500);
      store.setInt("coins", 10);
    }
    auto aside = caseDir.namesStartingWith("prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(isAsideName(aside[0])) << aside[0];
    EXPECT_EQ(test::readBytes(caseDir / aside[0]), bad);
    EXPECT_EQ(PrefStore::open(f).getInt("coins"), 10);
    EXPECT_EQ(warningsLogged(), 0u);
  }
}

TEST_F(PrefStoreTest, ADamagedStoreTakesItsWalAlongAndEachCopyGetsItsOwnName) {
  {
    PrefStore store = PrefStore::open(file());
    for (int i = 0; i < 300; ++i) store.setInt("key " + std::to_string(i), i);
  }
  const auto size = std::filesystem::file_size(file());
  std::vector<uint8_t> wal;
  {
    // One changed record: the WAL holds only its leaf page, not the header page.
    PrefStore store = PrefStore::open(file());
    store.setInt("key 150", -1);
    ASSERT_TRUE(store.save());
    // Read while the store is open: SQLite folds the WAL into the file and removes it when the
    // last connection closes.
    wal = test::readBytes(file().string() + "-wal");
    ASSERT_FALSE(wal.empty());
  }
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // A run of 'j' has no SQLite header, so the file is damage on its own, while the WAL beside it
    // is a real one with a save in it.
    test::writeBytes(file(), std::vector<uint8_t>(size, 'j'));
    test::writeBytes(file().string() + "-wal", wal);
    test::writeBytes(file().string() + "-shm", {'s', 'h', 'm'});
    PrefStore store = PrefStore::open(file());
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(warningsLogged(), 1u);
  }
  // Three stores with their WALs, under three names.
  const std::vector<std::string> asides = dir.namesStartingWith("prefs.db.corrupt-");
  // Three rounds leave a store and a WAL each, so 6 names; the -shm file is not kept. Rounds
  // within the same second share a time stamp, and then the added "-2" or "-3" has to tell them
  // apart.
  EXPECT_EQ(asides.size(), 6u);
  int stores = 0;
  for (const std::string& name : asides) {
    if (name.ends_with("-wal")) continue;
    ++stores;
    EXPECT_EQ(test::readBytes(dir / name), std::vector<uint8_t>(size, 'j'));
    EXPECT_EQ(test::readBytes(dir / (name + "-wal")), wal) << name;
  }
  EXPECT_EQ(stores, 3);
}

// What a kill leaves (the last save only in the WAL, maybe a frame half written) is no damage;
// a WAL that cannot belong to the file is.
TEST_F(PrefStoreTest, AWalLeftByAKillOpensWholeAndAForeignOneIsDamage) {
  const auto killed = dir / "killed.db";
  {
    PrefStore store = PrefStore::open(file());
    store.setInt("coins", 100);
    ASSERT_TRUE(store.save());
    store.setInt("coins", 3777);
    ASSERT_TRUE(store.save());
    // Copied before the store closes, so the WAL still holds the save of 3777.
    test::copyOpenStore(file(), killed);
  }
  const auto wal = test::readBytes(killed.string() + "-wal");
  ASSERT_GT(wal.size(), 32u);
  const struct {
    const char* name;
    std::function<std::vector<uint8_t>()> wal;
    bool damaged;
  } cases[] = {
      {"as killed", [&] { return wal; }, false},
      {"a frame half written",
       [&] {
         auto w = wal;
         // 100 bytes are too few for a frame, which has a 24-byte header and a whole page. SQLite
         // ignores such a tail, so 3777 must still read.
         w.insert(w.end(), 100, 0xab);
         return w;
       },
       false},
      {"a WAL cut inside its header",
       [&] { return std::vector<uint8_t>(wal.begin(), wal.begin() + 20); }, true},
      {"a WAL without its magic",
       [&] {
         auto w = wal;
         w[0] ^= 0xff;
         return w;
       },
       true},
      {"a WAL of another page size",
       [&] {
         auto w = wal;
         // Bytes 8 to 11 hold the page size, high byte first, so byte 10 goes from 0x10 to 0x30
         // and the WAL disagrees with its database.
         w[10] ^= 0x20;  // 4096 becomes 12288
         return w;
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    const auto f = caseDir / PrefStore::kFileName;
    std::filesystem::copy_file(killed, f);
    test::writeBytes(f.string() + "-wal", c.wal());
    log::clearCaptured();
    PrefStore store = PrefStore::open(f);
    EXPECT_EQ(warningsLogged(), c.damaged ? 1u : 0u);
    EXPECT_EQ(store.getInt("coins", 2500), c.damaged ? 2500 : 3777);
    // Two names: the store and its WAL move together, even though only the WAL was bad.
    EXPECT_EQ(caseDir.namesStartingWith("prefs.db.corrupt-").size(), c.damaged ? 2u : 0u);
  }
}

// A folder the game cannot write to (a read-only disk, another user's folder) still shows the
// progress saved there: the store reads it, says once that nothing will be saved, and never
// touches the files.
TEST_F(PrefStoreTest, AStoreThatCannotBeWrittenIsReadAndLeftAlone) {
  std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
  const auto clean = dir / "clean", killed = dir / "killed", damaged = dir / "damaged";
  for (const auto& d : {clean, killed, damaged}) std::filesystem::create_directory(d);
  {
    // The store closes here, so this folder holds a finished file. "killed" below is copied from
    // an open store instead, with its last save still in the WAL.
    PrefStore store = PrefStore::open(clean / PrefStore::kFileName);
    store.setInt("coins", 3777);
  }
  {
    PrefStore store = PrefStore::open(dir / "live.db");
    store.setInt("coins", 3777);
    ASSERT_TRUE(store.save());
    test::copyOpenStore(dir / "live.db", killed / PrefStore::kFileName);
  }
  test::writeBytes(damaged / PrefStore::kFileName, {'n', 'o', 't', ' ', 'a', ' ', 'd', 'b'});
  // Permission bits do not bind root, so taking away write access only has an effect for an
  // ordinary user.
  if (geteuid() != 0)
    for (const auto& d : {clean, killed, damaged})
      std::filesystem::permissions(d, std::filesystem::perms(0555));

  for (const auto& d : {clean, killed, damaged}) {
    SCOPED_TRACE(d.filename().string());
    // Names and contents are both recorded, so a file added, removed or altered by the open shows
    // when the maps are compared.
    std::map<std::string, std::vector<uint8_t>> before;
    for (const auto& e : std::filesystem::directory_iterator(d))
      before[e.path().filename().string()] = test::readBytes(e.path());
    const bool intact = d != damaged;
    // The checks return a message instead of using EXPECT, since a failure noted in a child
    // process would not reach this one's results. An empty result means success, and one starting
    // with "skip: " skips the test.
    const std::string broken = test::inChild(
        [&]() -> std::string {
          log::clearCaptured();
          PrefStore store = PrefStore::open(d / PrefStore::kFileName);
          const auto lines = log::takeCaptured();
          if (lines.size() != 1) return "expected one warning, got " + std::to_string(lines.size());
          if (lines[0].find("progress will not be saved") == std::string::npos)
            return "the warning does not say so: " + lines[0];
          if (store.getInt("coins", 2500) != (intact ? 3777 : 2500))
            return "coins read as " + std::to_string(store.getInt("coins", 2500));
          store.setInt("coins", 1);
          // From here on it acts like a store in memory: save succeeds, path is empty and no
          // second warning appears.
          if (!store.save() || !store.path().empty() || !log::takeCaptured().empty())
            return "a save of a store that cannot be written complained or claimed a file";
          return {};
        },
        true);
    if (broken.rfind("skip: ", 0) == 0) GTEST_SKIP() << broken.substr(6);
    EXPECT_EQ(broken, "");
    std::map<std::string, std::vector<uint8_t>> after;
    for (const auto& e : std::filesystem::directory_iterator(d))
      after[e.path().filename().string()] = test::readBytes(e.path());
    EXPECT_TRUE(after == before) << "the files changed";
  }
}

// A disk that fills during play: saves fail with the disk named as the cause, once, and what was
// saved before stays.
TEST_F(PrefStoreTest, AFullDiskFailsSavesWithItsCauseOnce) {
  // The child gets its own mount table through unshare, and marking / as private keeps the later
  // mount from spreading to other processes. The 256 KiB tmpfs then covers the test's folder, so
  // filling it leaves the real disk alone.
  const std::string broken = test::inChild([&]() -> std::string {
    // A small file system of our own, visible only to this child.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tidewright-test", dir.path().c_str(), "tmpfs", 0, "size=256k") != 0)
      return "skip: cannot mount a small file system here (needs CAP_SYS_ADMIN)";
    log::clearCaptured();
    {
      PrefStore store = PrefStore::open(file());
      store.setInt("coins", 3777);
      if (!store.save()) return "the first save failed";
      bool failed = false;
      // Each string takes 16 KiB, so sixteen of them already equal the 256 KiB of the disk, before
      // counting the WAL. The limit of 200 only keeps a store that never fails from looping on.
      for (int i = 0; i < 200 && !failed; ++i) {
        store.setString("filler " + std::to_string(i), std::string(16 * 1024, 'f'));
        failed = !store.save();
      }
      if (!failed) return "the disk never filled";
      for (int i = 0; i < 3; ++i) store.save();
      const auto lines = log::takeCaptured();
      if (lines.size() != 1) return "expected one warning, got " + std::to_string(lines.size());
      if (lines[0].find("full") == std::string::npos)
        return "the warning misses the cause: " + lines[0];
      store.close();
    }
    if (PrefStore::open(file()).getInt("coins") != 3777) return "the saved balance was lost";
    return {};
  });
  if (broken.rfind("skip: ", 0) == 0) GTEST_SKIP() << broken.substr(6);
  EXPECT_EQ(broken, "");
}

TEST_F(PrefStoreTest, AnUnreachableFileLeavesAStoreInMemory) {
  PrefStore store = PrefStore::open(dir / "no such folder" / PrefStore::kFileName);
  // The folder is missing, so the store warns once and works from memory. It must not create the
  // folder, which the last check confirms.
  EXPECT_EQ(warningsLogged(), 1u);
  EXPECT_TRUE(store.path().empty());
  store.setInt("coins", 5);
  EXPECT_EQ(store.getInt("coins"), 5);
  EXPECT_TRUE(store.save());
  EXPECT_FALSE(std::filesystem::exists(dir / "no such folder"));
}

TEST_F(PrefStoreTest, AnImageOpensThroughTheSameChecks) {
  {
    PrefStore store = PrefStore::open(file());
    store.setInt("coins", 1234);
    store.setString("language", "spanish");
  }
  const auto bytes = test::readBytes(file());
  PrefStore image = PrefStore::openImage(bytes);
  EXPECT_EQ(image.getInt("coins"), 1234);
  EXPECT_EQ(image.getString("language"), "spanish");
  image.setInt("coins", 1);
  EXPECT_TRUE(image.save());
  EXPECT_TRUE(image.path().empty());
  EXPECT_EQ(warningsLogged(), 0u);

  auto damaged = bytes;
  damaged.resize(damaged.size() / 2);
  // One image is a real store cut in half, the other four letters. With no file to move aside, the
  // result is just an empty store and one warning.
  for (const auto& bad : {damaged, std::vector<uint8_t>{'n', 'o', 'p', 'e'}}) {
    PrefStore store = PrefStore::openImage(bad);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(store.getInt("coins", 2500), 2500);
    EXPECT_EQ(warningsLogged(), 1u);
  }
}

// Flips bytes of a saved store at seeded positions. Every copy opens without a crash and either
// reads back what was saved or is moved aside for a fresh store. SQLite keeps no checksums of
// values, so a flip inside the records themselves can also leave a sound store that holds a
// changed key or value; that may only happen past the first page (header and schema).
TEST_F(PrefStoreTest, FlippedBytesNeverCrashTheOpen) {
  {
    PrefStore store = PrefStore::open(dir / "source.db");
    store.setInt("coins", 2750);
    store.setFloat("musicvalue", 0.25f);
    store.setString("language", "spanish");
    store.setString("LastRewarded", "638712345678901234");
  }
  const auto saved = PrefStore::open(dir / "source.db").entries();
  const auto bytes = test::readBytes(dir / "source.db");
  // A leftover WAL would mean that bytes lacks part of the data, and the flips would then test an
  // incomplete file.
  ASSERT_FALSE(std::filesystem::exists(dir / "source.db-wal"));
  // The header stores the page size in bytes 16 and 17, high byte first: 0x10 and 0x00 give 16 <<
  // 8 | 0 = 4096.
  const size_t pageSize = size_t{bytes[16]} << 8 | bytes[17];
  ASSERT_GE(bytes.size(), 2 * pageSize);

  // Half the flips anywhere, half where the file holds something (most of it is zeros).
  std::vector<size_t> used;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != 0) used.push_back(i);
  }
  Random rng(20261222);
  int same = 0, movedAside = 0, altered = 0;
  for (int i = 0; i < 240; ++i) {
    // Odd rounds pick from the non-zero positions and even ones from the whole file, 120 each.
    // range leaves out its upper bound, so the size itself is never drawn as an index.
    const auto pos = i % 2 ? used[static_cast<size_t>(rng.range(0, static_cast<int>(used.size())))]
                           : static_cast<size_t>(rng.range(0, static_cast<int>(bytes.size())));
    auto copy = bytes;
    // The mask is 1 to 255, never 0, so at least one bit does change.
    copy[pos] ^= static_cast<uint8_t>(rng.range(1, 256));
    const std::string name = "flip" + std::to_string(i) + ".db";
    test::writeBytes(dir / name, copy);
    log::clearCaptured();

    PrefStore store = PrefStore::open(dir / name);
    SCOPED_TRACE("flip at " + std::to_string(pos));
    if (!dir.namesStartingWith(name + ".corrupt-").empty()) {
      ++movedAside;
      EXPECT_TRUE(store.entries().empty());
      EXPECT_EQ(store.getInt("coins", 2500), 2500);
      EXPECT_EQ(warningsLogged(), 1u);
    } else if (store.entries() == saved) {
      ++same;
    } else {
      ++altered;
      // Sound but different entries are allowed only for a flip beyond the first page; after a
      // flip in the header or schema the store must read back unchanged or be moved aside.
      EXPECT_GE(pos, pageSize);
    }
  }
  // Both outcomes must occur, or the flips would not have tried both paths. The altered count is
  // only printed, as nothing guarantees such a case.
  EXPECT_GT(same, 0);
  EXPECT_GT(movedAside, 0);
  std::printf("flips: %d read back, %d moved aside, %d altered records\n", same, movedAside,
              altered);
}

TEST(DataDir, ResolvesTheFolderAndCreatesIt) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string given, xdg, home, expected;
  };
  const std::string d = dir.path().string();
  // The order of precedence: a given folder is used as it is, then an absolute XDG_DATA_HOME, then
  // HOME, the last two with a tidewright folder below them. No case makes its folder first, so
  // missing parents have to be created; the last case meets a folder that the one before has made.
  const std::vector<Case> cases = {
      {"given folder", d + "/given", d + "/xdg", d + "/home", d + "/given"},
      {"XDG_DATA_HOME", "", d + "/xdg", d + "/home", d + "/xdg/tidewright"},
      {"relative XDG_DATA_HOME is ignored", "", "relative", d + "/home",
       d + "/home/.local/share/tidewright"},
      {"no XDG_DATA_HOME", "", "", d + "/home", d + "/home/.local/share/tidewright"},
  };
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied because setenv may invalidate the text that getenv pointed to. The old pointers are
  // used later only to tell whether the variable was set.
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setenv("XDG_DATA_HOME", c.xdg.c_str(), 1);
    setenv("HOME", c.home.c_str(), 1);
    EXPECT_EQ(resolveDataDir(c.given), std::filesystem::path(c.expected));
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  // A variable that was not set is removed again rather than left empty, so later tests in this
  // process see the environment they would have had.
  oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace tw
