// The progress store against real files: reopening, damaged files, files that refuse writes,
// and processes killed in the middle of a group.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/store.h"

namespace bp {
namespace {

namespace fs = std::filesystem;
using Group = std::vector<std::pair<std::string, int>>;
using Values = std::map<std::string, int, std::less<>>;

// Puts the progress store through real files: it writes groups of keys, closes, and checks what a
// fresh Store reads back. Helpers prepare damaged files with plain writes or the SQLite API, and
// tests that need an ordinary user, a resource limit or a sudden death do that part in a forked
// child. The parent then judges the child by its exit status or by the file it left. Each fixture
// test gets a temporary folder of its own, removed at the end.
constexpr uid_t kNobody = 65534;

// n keys k0 … k(n-1), all holding value.
Group uniform(int n, int value) {
  Group g;
  for (int i = 0; i < n; ++i) g.emplace_back("k" + std::to_string(i), value);
  return g;
}

Values merged(std::initializer_list<Group> groups) {
  Values v;
  for (const Group& g : groups)
    for (const auto& [key, value] : g) v.insert_or_assign(key, value);
  return v;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The bytes of a file whatever its mode: made readable for the moment, then put back.
std::string readFileAsOwner(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return "";
  chmod(path.c_str(), st.st_mode | S_IRUSR);
  std::string bytes = readFile(path);
  chmod(path.c_str(), st.st_mode);
  return bytes;
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void runSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// What a fresh Store finds in the file; the open must be clean.
Values reopened(const std::string& path) {
  Store s;
  std::string message;
  EXPECT_TRUE(s.open(path, &message));
  EXPECT_EQ(message, "");
  return s.values();
}

// Runs body in a child process, as an ordinary user when asked (root ignores file modes), and
// returns its exit status: 0 when every expectation in it held.
int inChild(bool asUser, const std::function<void()>& body) {
  // The child inherits unflushed output and would print it a second time when it reports its own
  // failures.
  fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    // The group has to go first: once the user id is dropped, the process may no longer change its
    // group. Status 3 marks that the switch itself failed.
    if (asUser && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
    body();
    // An ordinary return would have the child carry on with the parent's tests and its TearDown(),
    // deleting the folder under the parent.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by signal 9 gives 137, so a crash cannot pass for 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class StoreFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "bloompot_store_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A folder of its own for one case, open to the ordinary user that inChild() may become.
  std::string folder(const std::string& name) {
    std::string f = dir_ + "/" + name;
    fs::create_directories(f);
    if (geteuid() == 0) {
      // mkdtemp() makes the folder for its owner only, so the child could not even pass through
      // dir_ to reach f without owning it as well.
      EXPECT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
      EXPECT_EQ(chown(f.c_str(), kNobody, kNobody), 0);
    }
    return f;
  }
  std::string dir_;
};

TEST(Store, NeverOpenedKeepsValuesInMemory) {
  Store s;
  // Starts non-empty because a write without trouble has to clear the message.
  std::string message = "stale";
  s.write({{"score", 5}, {"score", 6}, {"best", -1}}, &message);
  EXPECT_EQ(message, "");
  EXPECT_EQ(s.values(), (Values{{"score", 6}, {"best", -1}}));
  EXPECT_EQ(s.get("nothing"), 0);
  EXPECT_FALSE(s.has("nothing"));
}

TEST_F(StoreFiles, MissingKeysReadZeroAndWritesSurviveReopening) {
  std::string path = dir_ + "/not/yet/made/progress.db";
  Group first = {{"score", 12}, {"max", INT_MAX}, {"min", INT_MIN}, {"it's a ключ", 5}};
  {
    Store s;
    std::string message;
    ASSERT_TRUE(s.open(path, &message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(s.get("score"), 0);
    EXPECT_FALSE(s.has("score"));
    s.write(first, &message);
    EXPECT_EQ(message, "");
    s.write({{"score", 13}});
    EXPECT_EQ(s.get("score"), 13);
  }
  EXPECT_EQ(reopened(path), merged({first, {{"score", 13}}}));
}

TEST_F(StoreFiles, DefaultPathIsInTheUsersDataFolder) {
  const char* old = getenv("XDG_DATA_HOME");
  // Copied, because the pointer from getenv() may not outlast the setenv() below.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", (dir_ + "/data").c_str(), 1);
  EXPECT_EQ(defaultStorePath(), dir_ + "/data/bloompot/bloompot/progress.db");
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

TEST_F(StoreFiles, ValuesBeyond32BitsAreClampedAndNonIntegersSkipped) {
  std::string path = dir_ + "/progress.db";
  // A TEXT primary key in SQLite still admits NULL, and an INTEGER column keeps 2.5, 'abc' and a
  // blob as they are, so such rows can exist. Those four are skipped; 5000000000 and -5000000000
  // are the two clamped.
  runSql(path,
         "CREATE TABLE progress(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
         "INSERT INTO progress VALUES ('big', 5000000000), ('small', -5000000000), ('fine', 7),"
         "  ('half', 2.5), ('word', 'abc'), ('bytes', x'00'), (NULL, 3);");
  Store s;
  std::string message;
  ASSERT_TRUE(s.open(path, &message));
  EXPECT_EQ(s.values(), (Values{{"big", INT_MAX}, {"small", INT_MIN}, {"fine", 7}}));
  EXPECT_NE(message.find("2 values beyond 32 bits were clamped"), std::string::npos) << message;
  EXPECT_NE(message.find("4 entries that were not integers were skipped"), std::string::npos)
      << message;
  EXPECT_FALSE(fs::exists(path + ".damaged-1"));
}

// Each maker leaves a file at path and returns the bytes it holds.
struct Unusable {
  const char* name;
  std::string (*make)(const std::string& path);
  bool asUser;
  bool movedAside;
};

std::string randomBytes(const std::string& path) {
  std::mt19937 rng(7);
  std::string bytes(4096, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  writeFile(path, bytes);
  return bytes;
}
std::string textFile(const std::string& path) {
  writeFile(path, "score=12\nbest=40\n");
  return readFile(path);
}
std::string otherColumns(const std::string& path) {
  runSql(path,
         "CREATE TABLE progress(name TEXT, score REAL); INSERT INTO progress VALUES('a', 1);");
  return readFile(path);
}
std::string anotherProgramsDatabase(const std::string& path) {
  runSql(path, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('keep me');");
  return readFile(path);
}
// A store big enough to span many pages.
void manyKeys(const std::string& path) {
  Store s;
  s.open(path);
  Group g;
  for (int i = 0; i < 3000; ++i) g.emplace_back("a fairly long key number " + std::to_string(i), i);
  s.write(g);
}
int askInt(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  int answer = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return answer;
}
std::string truncatedStore(const std::string& path) {
  manyKeys(path);
  fs::resize_file(path, fs::file_size(path) / 2);
  return readFile(path);
}
// Every row readable, but the key index that INSERT OR REPLACE relies on is garbage.
std::string brokenKeyIndex(const std::string& path) {
  manyKeys(path);
  size_t root = askInt(path, "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
  size_t pageSize = askInt(path, "PRAGMA page_size");
  EXPECT_GT(root, 1u);
  std::string bytes = readFile(path);
  std::fill_n(bytes.begin() + (root - 1) * pageSize, pageSize, '\x5a');
  writeFile(path, bytes);
  return bytes;
}
std::string emptyFile(const std::string& path) {
  writeFile(path, "");
  return "";
}

TEST_F(StoreFiles, AnUnusableFileIsMovedAsideAndAFreshStoreWorks) {
  const Unusable cases[] = {
      {"random bytes", randomBytes, false, true},
      {"a text file", textFile, false, true},
      {"progress with other columns", otherColumns, false, true},
      {"another program's database", anotherProgramsDatabase, false, true},
      {"a truncated store", truncatedStore, false, true},
      {"a store with a broken key index", brokenKeyIndex, false, true},
      {"a zero-length file", emptyFile, false, false},
  };
  int n = 0;
  for (const Unusable& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = folder("case" + std::to_string(n++)) + "/progress.db";
    auto check = [&] {
      std::string original = c.make(path);
      std::string message;
      {
        Store s;
        ASSERT_TRUE(s.open(path, &message));
        EXPECT_TRUE(s.values().empty());
        s.write({{"fresh", 1}});
      }
      std::string aside = path + ".damaged-1";
      if (c.movedAside) {
        EXPECT_EQ(message, "progress store " + path + " was damaged; moved aside to " + aside +
                               "; starting fresh");
        EXPECT_EQ(readFile(aside), original);
      } else {
        EXPECT_EQ(message, "");
        EXPECT_FALSE(fs::exists(aside));
      }
      EXPECT_EQ(reopened(path), (Values{{"fresh", 1}}));
    };
    if (c.asUser)
      EXPECT_EQ(inChild(true, check), 0);
    else
      check();
  }
}

TEST_F(StoreFiles, DamageAgainTakesTheNextFreeSuffix) {
  std::string path = dir_ + "/progress.db";
  writeFile(path + ".damaged-1", "older damage");
  writeFile(path, "new damage");
  std::string message;
  Store s;
  EXPECT_TRUE(s.open(path, &message));
  EXPECT_NE(message.find("moved aside to " + path + ".damaged-2;"), std::string::npos) << message;
  EXPECT_EQ(readFile(path + ".damaged-1"), "older damage");
  EXPECT_EQ(readFile(path + ".damaged-2"), "new damage");
}

TEST_F(StoreFiles, WithNoUsableFileTheStoreLivesInMemory) {
  writeFile(dir_ + "/plainfile", "x");
  std::string path = dir_ + "/plainfile/progress.db";  // its folder cannot exist
  Store s;
  std::string message;
  EXPECT_FALSE(s.open(path, &message));
  EXPECT_EQ(message, "progress store " + path +
                         " cannot be made: its folder does not exist; progress is kept in memory "
                         "only for this run");
  s.write({{"score", 3}}, &message);
  EXPECT_EQ(message, "");
  EXPECT_EQ(s.get("score"), 3);
  EXPECT_EQ(readFile(dir_ + "/plainfile"), "x");
}

// ---- Stores from outside: schemas that are not the game's ------------------------------------

const Group kProgress = {{"score", 12}, {"lockn", 3}, {"rnc", 6}, {"kgtg", -4}};

std::string sqlOfValues(const Group& g) {
  std::string sql;
  for (const auto& [key, value] : g)
    sql += "INSERT INTO progress VALUES('" + key + "', " + std::to_string(value) + ");";
  return sql;
}

// The game's own store holding kProgress, with `extra` run over it.
void ourStoreAnd(const std::string& path, const std::string& extra) {
  runSql(path,
         (std::string("CREATE TABLE progress(key TEXT PRIMARY KEY, value INTEGER NOT NULL);") +
          sqlOfValues(kProgress) + extra)
             .c_str());
}

struct Hostile {
  const char* name;
  std::string sql;  // run over the game's store holding kProgress
  // Whether the table can be read: its values are kept. Otherwise the file is damaged: moved
  // aside and the store starts empty.
  bool kept;
  int skipped = 0;  // rows whose values are not read
};

void PrintTo(const Hostile& h, std::ostream* os) {
  *os << h.name;
}

const std::string kEndless =
    "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT count(*) FROM r";

const Hostile kHostile[] = {
    {"TriggerThatWipesOnInsert",
     "CREATE TRIGGER wipe AFTER INSERT ON progress BEGIN DELETE FROM progress; END;", true},
    {"TriggerThatWipesOnUpdate",
     "CREATE TRIGGER wipe2 BEFORE UPDATE ON progress BEGIN DELETE FROM progress; END;", true},
    {"UniqueIndexOnValue", "CREATE UNIQUE INDEX one_each ON progress(value);", true},
    {"EndlessRecursiveTrigger",
     "CREATE TRIGGER spin BEFORE INSERT ON progress BEGIN " + kEndless + "; END;", true},
    {"ViewBeside", "CREATE VIEW spin AS " + kEndless + ";", true},
    {"AnotherTable", "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('keep me');", true},
    {"KeyCollatedWithoutCase",
     "ALTER TABLE progress RENAME TO old;"
     "CREATE TABLE progress(key TEXT PRIMARY KEY COLLATE NOCASE, value INTEGER NOT NULL);"
     "INSERT INTO progress SELECT * FROM old; DROP TABLE old;",
     true},
    {"NoPrimaryKey",
     "ALTER TABLE progress RENAME TO old; CREATE TABLE progress(key TEXT, value INTEGER NOT NULL);"
     "INSERT INTO progress SELECT * FROM old; DROP TABLE old;",
     true},
    {"HugeValueInAnotherTable",
     "CREATE TABLE junk(b BLOB); INSERT INTO junk VALUES(zeroblob(50000000));", true},
    {"EndlessViewNamedProgress",
     "ALTER TABLE progress RENAME TO data; CREATE VIEW progress AS SELECT key, (" + kEndless +
         ") AS value FROM data;",
     false},
    {"ComputedValueColumn",
     "ALTER TABLE progress RENAME TO old; CREATE TABLE progress(key TEXT PRIMARY KEY, v INTEGER, "
     "value INTEGER GENERATED ALWAYS AS (v * 2) VIRTUAL);",
     false},
};

class HostileStore : public StoreFiles, public ::testing::WithParamInterface<Hostile> {};

// Nothing of the file runs: its triggers would wipe or hang the save, its index would make
// INSERT OR REPLACE delete rows. The values go into a fresh store of the game's own shape, the
// original is kept byte for byte, and the next start opens the fresh store cleanly.
TEST_P(HostileStore, ItsValuesAreReadIntoAFreshStoreAndNothingOfItRuns) {
  const Hostile& h = GetParam();
  const std::string path = dir_ + "/progress.db", aside = path + ".damaged-1";
  ourStoreAnd(path, h.sql);
  const std::string original = readFile(path);
  std::string message;
  {
    Store s;
    ASSERT_TRUE(s.open(path, &message));
    EXPECT_EQ(s.values(), h.kept ? merged({kProgress}) : Values{}) << message;
    if (h.kept)
      EXPECT_NE(
          message.find("values were copied into a fresh store and the original kept as " + aside),
          std::string::npos)
          << message;
    else
      EXPECT_NE(message.find("was damaged; moved aside to " + aside), std::string::npos) << message;
    s.write({{"score", 13}, {"new", 1}}, &message);
    EXPECT_EQ(message, "");
  }
  EXPECT_EQ(readFile(aside), original) << "the original is kept as it was";
  Values want = h.kept ? merged({kProgress}) : Values{};
  want["score"] = 13;
  want["new"] = 1;
  EXPECT_EQ(reopened(path), want);
  EXPECT_EQ(askInt(path, "SELECT count(*) FROM sqlite_master"), 2) << "the game's table alone";
  EXPECT_FALSE(fs::exists(aside.substr(0, aside.size() - 1) + "2")) << "rebuilt once";
}

INSTANTIATE_TEST_SUITE_P(StoreFiles, HostileStore, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

// A value far beyond anything the game stores, in the game's own table: it is not read (the
// start stays quick; SQLite refuses to read it), and every other value is.
TEST_F(StoreFiles, AHugeEntryIsSkippedAndTheRestRead) {
  for (const char* huge : {"('junk', zeroblob(50000000))", "(CAST(zeroblob(5000000) AS TEXT), 5)",
                           "('text', printf('%.*c', 5000000, 'x'))"}) {
    SCOPED_TRACE(huge);
    const std::string path = folder(std::to_string(std::hash<std::string>()(huge))) + "/p.db";
    ourStoreAnd(path, std::string("INSERT INTO progress VALUES") + huge + ";");
    Store s;
    std::string message;
    ASSERT_TRUE(s.open(path, &message));
    EXPECT_EQ(s.values(), merged({kProgress}));
    EXPECT_NE(message.find("1 entries that were not integers were skipped"), std::string::npos)
        << message;
    s.write({{"score", 13}});
    Store again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.values(), merged({kProgress, {{"score", 13}}}));
  }
}

// ---- Paths that are not a store file, and files that cannot be used ----------------------------

TEST_F(StoreFiles, WhatIsNotARegularFileIsRefusedAndLeftAlone) {
  const std::string folderPath = dir_ + "/folder.db", fifo = dir_ + "/fifo.db";
  fs::create_directories(folderPath);
  writeFile(folderPath + "/inside", "mine");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {folderPath, fifo, std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    Store s;
    std::string message;
    EXPECT_FALSE(s.open(path, &message));
    EXPECT_EQ(message.rfind("progress store " + path + " is "), 0u) << message;
    EXPECT_NE(message.find("left as it is"), std::string::npos) << message;
    s.write({{"score", 1}}, &message);
    EXPECT_EQ(s.get("score"), 1);
    EXPECT_FALSE(fs::exists(path + ".damaged-1"));
    EXPECT_FALSE(fs::exists(path + "-journal"));
  }
  EXPECT_EQ(readFile(folderPath + "/inside"), "mine");
  EXPECT_TRUE(fs::is_fifo(fifo));
}

struct OpenFailure {
  const char* name;
  // Leaves the case at path (in a folder of its own); returns the bytes the file holds, or ""
  // when there is none.
  std::string (*make)(const std::string& path);
  const char* says;  // the part of the message that names the failure
};

void PrintTo(const OpenFailure& f, std::ostream* os) {
  *os << f.name;
}

void fileSizeLimit(rlim_t bytes) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

// A store with a hot journal: the copy of a file and its journal taken in the middle of a
// transaction, as a crash leaves them.
void withHotJournal(const std::string& path) {
  manyKeys(path + ".live");
  sqlite3* db = nullptr;
  sqlite3_open((path + ".live").c_str(), &db);
  sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE progress SET value = value + 1;", nullptr,
               nullptr, nullptr);
  fs::copy_file(path + ".live", path);
  fs::copy_file(path + ".live-journal", path + "-journal");
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  fs::remove(path + ".live");
}

const OpenFailure kOpenFailures[] = {
    {"UnreadableFile",
     [](const std::string& p) {
       manyKeys(p);
       chmod(p.c_str(), 0);
       return readFileAsOwner(p);
     },
     "cannot be opened: permission denied"},
    {"ReadOnlyFileWithAHotJournal",
     [](const std::string& p) {
       withHotJournal(p);
       chmod(p.c_str(), 0444);
       return readFile(p);
     },
     "cannot be opened: permission denied"},
    {"EmptyFileInAReadOnlyFolder",
     [](const std::string& p) {
       writeFile(p, "");
       chmod(fs::path(p).parent_path().c_str(), 0555);
       return std::string();
     },
     "cannot be opened: permission denied"},
    {"NoStoreInAReadOnlyFolder",
     [](const std::string& p) {
       chmod(fs::path(p).parent_path().c_str(), 0555);
       return std::string();
     },
     "cannot be made: permission denied"},
    {"NoStoreOnAFullDisk",
     [](const std::string&) {
       fileSizeLimit(0);
       return std::string();
     },
     "cannot be made: the disk is full"},
    {"NoStoreOnADiskThatFillsUpAfterTheFirstPage",
     [](const std::string&) {
       fileSizeLimit(4096);
       return std::string();
     },
     "cannot be made: the disk is full"},
};

class OpenFails : public StoreFiles, public ::testing::WithParamInterface<OpenFailure> {};

// Named for what it is, and nothing is moved aside or left behind: a second start finds the
// folder as the first did.
TEST_P(OpenFails, IsNamedForWhatItIsAndTouchesNothing) {
  const OpenFailure& f = GetParam();
  const std::string home = folder("case");
  const std::string path = home + "/progress.db";
  const int status = inChild(true, [&] {
    const std::string bytes = f.make(path);
    auto listing = [&] {
      std::vector<std::string> names;
      for (const auto& e : fs::directory_iterator(home)) names.push_back(e.path().string());
      std::sort(names.begin(), names.end());
      return names;
    };
    const std::vector<std::string> before = listing();
    for (int start = 0; start < 2; ++start) {
      Store s;
      std::string message;
      EXPECT_FALSE(s.open(path, &message));
      EXPECT_EQ(message, "progress store " + path + " " + f.says +
                             "; progress is kept in memory only for this run");
      EXPECT_EQ(s.takeNotices(), std::vector<std::string>{message}) << "kept for the window";
      EXPECT_TRUE(s.takeNotices().empty()) << "each once";
      s.write({{"score", 5}});
      EXPECT_EQ(s.get("score"), 5);
    }
    EXPECT_EQ(listing(), before) << "nothing moved aside, nothing left behind";
    if (!bytes.empty()) {
      EXPECT_EQ(readFileAsOwner(path), bytes);
    }
    fs::permissions(home, fs::perms::owner_all, fs::perm_options::add);
  });
  EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(StoreFiles, OpenFails, ::testing::ValuesIn(kOpenFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// Ways a file can refuse a group: before it starts, at its commit, or halfway through.
struct Refusal {
  const char* name;
  void (*block)(const std::string& path, sqlite3** reader);
  void (*unblock)(const std::string& path, sqlite3** reader);
  const char* says;  // why, as the message names it
};

const Refusal kRefusals[] = {
    {"the file is read-only", [](const std::string& p, sqlite3**) { chmod(p.c_str(), 0444); },
     [](const std::string& p, sqlite3**) { chmod(p.c_str(), 0644); }, "permission denied"},
    {"a reader holds the file, so the commit fails",
     [](const std::string& p, sqlite3** reader) {
       sqlite3_open_v2(p.c_str(), reader, SQLITE_OPEN_READONLY, nullptr);
       sqlite3_exec(*reader, "BEGIN; SELECT count(*) FROM progress;", nullptr, nullptr, nullptr);
     },
     [](const std::string&, sqlite3** reader) {
       sqlite3_exec(*reader, "COMMIT", nullptr, nullptr, nullptr);
       sqlite3_close(*reader);
     },
     "it is in use by another program"},
    {"the disk fills up in the middle of the group",
     [](const std::string& p, sqlite3**) {
       signal(SIGXFSZ, SIG_IGN);
       rlimit limit;
       getrlimit(RLIMIT_FSIZE, &limit);
       // Room for a few keys but not for the whole group, so a store that committed key by
       // key would be caught holding half of it.
       limit.rlim_cur = fs::file_size(p) + 32768;
       setrlimit(RLIMIT_FSIZE, &limit);
     },
     [](const std::string&, sqlite3**) {
       rlimit limit;
       getrlimit(RLIMIT_FSIZE, &limit);
       limit.rlim_cur = limit.rlim_max;
       setrlimit(RLIMIT_FSIZE, &limit);
     },
     "the disk is full"},
};

TEST_F(StoreFiles, ARefusedGroupIsKeptWholeReportedOnceAndSavedByTheNextWrite) {
  const Group before = uniform(60, 1);
  Group refused = uniform(60, 2);
  for (int i = 0; i < 3000; ++i) refused.emplace_back("new" + std::to_string(i), 2);
  const Group late = {{"late", 3}}, after = {{"after", 4}};
  int n = 0;
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.name);
    std::string path = folder("case" + std::to_string(n++)) + "/progress.db";
    int status = inChild(true, [&] {
      {
        Store first;
        ASSERT_TRUE(first.open(path));
        first.write(before);
      }
      sqlite3* reader = nullptr;
      r.block(path, &reader);
      Store s;
      std::string message;
      ASSERT_TRUE(s.open(path, &message));
      EXPECT_EQ(message, "");
      s.write(refused, &message);
      EXPECT_NE(message.find("progress store " + path + " cannot be written: " + r.says + ";"),
                std::string::npos)
          << message;
      const std::vector<std::string> refusedNotice = {message};
      s.write(late, &message);
      EXPECT_EQ(message, "") << "a failure streak is reported once";
      EXPECT_EQ(s.takeNotices(), refusedNotice);
      EXPECT_EQ(s.values(), merged({before, refused, late}));
      {
        Store peek;
        peek.open(path);
        EXPECT_EQ(peek.values(), merged({before})) << "the file holds the old set whole";
      }
      r.unblock(path, &reader);
      s.write(after, &message);
      EXPECT_EQ(message, "");
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(reopened(path), merged({before, refused, late, after}));
  }
}

// A child writes generation after generation of one 60-key group and tells us through a pipe
// each generation that write() has returned; we kill it at random moments. The file must hold
// one generation whole, and never one older than the last reported.
TEST_F(StoreFiles, KilledInTheMiddleOfAGroupTheFileHoldsOneGroupWhole) {
  constexpr int kKeys = 60, kKills = 100;
  std::string path = dir_ + "/progress.db";
  {
    Store s;
    ASSERT_TRUE(s.open(path));
    s.write(uniform(kKeys, 0));
  }
  std::mt19937 rng(2024);
  // Microseconds: up to 12 ms, so that kills can fall before, during and between writes.
  std::uniform_int_distribution<int> pause(0, 12000);
  int stored = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      Store s;
      s.open(path);
      for (int g = s.get("k0") + 1; g < INT_MAX; ++g) {
        s.write(uniform(kKeys, g));
        // Reported only after write() has returned, so a number in the pipe is a promise that the
        // group is stored.
        if (::write(fds[1], &g, sizeof g) != sizeof g) break;
      }
      _exit(0);
    }
    // The parent must close its copy of the writing end, or the read loop below would wait forever
    // once the child is dead.
    close(fds[1]);
    usleep(pause(rng));
    ::kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // If the child was killed before reporting anything, the generation from the last round is
    // still the least the file may hold.
    int reported = stored, g = 0;
    while (read(fds[0], &g, sizeof g) == sizeof g) reported = g;
    close(fds[0]);

    Values v = reopened(path);
    ASSERT_EQ(v.size(), static_cast<size_t>(kKeys)) << "kill " << kill;
    stored = v.begin()->second;
    for (const auto& [key, value] : v) ASSERT_EQ(value, stored) << key << ", kill " << kill;
    ASSERT_GE(stored, reported) << "a returned write was lost, kill " << kill;
    // The child can die after the commit and before the report: with 5 reported, 6 may be in the
    // file, but not 7.
    ASSERT_LE(stored, reported + 1) << "kill " << kill;
  }
  EXPECT_GT(stored, 0) << "the children never got a group written";
  // What a killed write leaves behind has to be recovered on opening, not taken for damage.
  EXPECT_FALSE(fs::exists(path + ".damaged-1"));
}

}  // namespace
}  // namespace bp
