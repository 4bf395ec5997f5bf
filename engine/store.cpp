// The progress store on SQLite. The file uses the rollback journal with synchronous=EXTRA:
// FULL syncs the journal and the database before the commit, and EXTRA also syncs the folder
// after the journal is deleted, which is the commit point of this journal mode; without it a
// power cut right after write() returned could bring the journal back and undo the group.
#include "engine/store.h"

#include <SDL.h>
#include <sqlite3.h>
#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace bp {
namespace {

constexpr int kOpenBusyMs = 1000;  // start-up may wait a moment for another reader to finish
constexpr int kWriteBusyMs = 50;   // a write during play must not stall the frame loop for long
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

enum class Verdict { ok, damaged, inUse, unusable };

struct Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
  bool created = false;  // the table was made just now: the file held no progress
};

void release(Connection& c) {
  sqlite3_finalize(c.insert);
  sqlite3_close_v2(c.db);
  c = {};
}

// One statement stepped row by row; rc() is the first error, or SQLITE_OK.
class Query {
 public:
  Query(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &st_, nullptr)) {}
  ~Query() { sqlite3_finalize(st_); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  bool next() {
    if (rc_ == SQLITE_OK || rc_ == SQLITE_ROW) rc_ = sqlite3_step(st_);
    return rc_ == SQLITE_ROW;
  }
  int rc() const { return rc_ == SQLITE_ROW || rc_ == SQLITE_DONE ? SQLITE_OK : rc_; }
  int type(int col) const { return sqlite3_column_type(st_, col); }
  int integer(int col) const { return sqlite3_column_int(st_, col); }
  sqlite3_int64 integer64(int col) const { return sqlite3_column_int64(st_, col); }
  std::string text(int col) const {
    const unsigned char* t = sqlite3_column_text(st_, col);
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st_, col)) : "";
  }

 private:
  sqlite3_stmt* st_ = nullptr;
  int rc_;
};

bool fileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// What an SQLite failure on an existing file means for it. A lock is another program at work,
// never damage: moving its file aside would lose its progress.
Verdict verdictOf(int rc, const std::string& path) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Verdict::inUse;
    case SQLITE_NOMEM:
      return Verdict::unusable;
    default:
      return fileExists(path) ? Verdict::damaged : Verdict::unusable;
  }
}

bool same(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0;
}

// Exactly progress(key TEXT PRIMARY KEY, value INTEGER NOT NULL); anything else is somebody
// else's table, and INSERT OR REPLACE into it would not do what we mean.
int checkShape(sqlite3* db, bool* ours, bool* missing) {
  int columns = 0;
  bool keyOk = false, valueOk = false;
  Query info(db, "PRAGMA table_info(progress)");
  while (info.next()) {
    ++columns;
    std::string name = info.text(1), type = info.text(2);
    bool notNull = info.integer(3) != 0;
    int pk = info.integer(5);
    if (same(name, "key")) keyOk = same(type, "TEXT") && pk == 1;
    if (same(name, "value")) valueOk = same(type, "INTEGER") && notNull && pk == 0;
  }
  if (info.rc() != SQLITE_OK) return info.rc();
  Query tables(
      db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
  int tableCount = tables.next() ? tables.integer(0) : 0;
  if (tables.rc() != SQLITE_OK) return tables.rc();
  *missing = columns == 0 && tableCount == 0;
  *ours = columns == 2 && keyOk && valueOk;
  return SQLITE_OK;
}

// Opens the file and makes sure it is a healthy progress store, creating the table in an empty
// file. *rc holds SQLite's last answer for the message.
Verdict connect(const std::string& path, int busyMs, Connection& c, int* rc) {
  *rc = sqlite3_open_v2(path.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (*rc == SQLITE_OK) {
    sqlite3_busy_timeout(c.db, busyMs);
    *rc = sqlite3_exec(c.db, "PRAGMA synchronous=EXTRA", nullptr, nullptr, nullptr);
  }
  bool healthy = false, ours = false, missing = false;
  if (*rc == SQLITE_OK) {
    Query check(c.db, "PRAGMA quick_check");
    healthy = check.next() && check.text(0) == "ok";
    *rc = check.rc();
  }
  if (*rc == SQLITE_OK && healthy) *rc = checkShape(c.db, &ours, &missing);
  if (*rc == SQLITE_OK && healthy && missing) {
    *rc = sqlite3_exec(c.db, "CREATE TABLE progress(key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
                       nullptr, nullptr, nullptr);
    ours = c.created = *rc == SQLITE_OK;
  }
  if (*rc == SQLITE_OK && !(healthy && ours)) {
    release(c);
    return Verdict::damaged;
  }
  if (*rc == SQLITE_OK) {
    // A file left in WAL mode by some tool goes back to the journal the durability above
    // is reasoned for; if it cannot switch now, WAL with EXTRA is durable too.
    sqlite3_exec(c.db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    *rc = sqlite3_prepare_v2(c.db, "INSERT OR REPLACE INTO progress(key, value) VALUES(?1, ?2)", -1,
                             &c.insert, nullptr);
  }
  if (*rc == SQLITE_OK) return Verdict::ok;
  release(c);
  return verdictOf(*rc, path);
}

struct Rows {
  std::map<std::string, int, std::less<>> values;
  int clamped = 0;  // integers beyond 32 bits, kept at the nearest end of the range
  int skipped = 0;  // rows whose key is not text or whose value is not an integer
};

int loadRows(sqlite3* db, Rows* rows) {
  Query q(db, "SELECT key, value FROM progress");
  while (q.next()) {
    if (q.type(0) != SQLITE_TEXT || q.type(1) != SQLITE_INTEGER) {
      ++rows->skipped;
      continue;
    }
    sqlite3_int64 v = q.integer64(1);
    sqlite3_int64 fit = std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX);
    if (fit != v) ++rows->clamped;
    rows->values.insert_or_assign(q.text(0), static_cast<int>(fit));
  }
  return q.rc();
}

// Renames the file (and any journal beside it) to the first free path + ".damaged-N";
// returns the new name, or "" when it cannot be moved.
std::string moveAside(const std::string& path) {
  for (int n = 1; n < 100000; ++n) {
    std::string aside = path + ".damaged-" + std::to_string(n);
    if (fileExists(aside)) continue;
    if (std::rename(path.c_str(), aside.c_str()) != 0) return "";
    for (const char* side : kSideFiles)
      if (fileExists(path + side)) std::rename((path + side).c_str(), (aside + side).c_str());
    return aside;
  }
  return "";
}

std::string rowsNote(const std::string& path, const Rows& rows) {
  std::string note;
  if (rows.clamped > 0) note = std::to_string(rows.clamped) + " values beyond 32 bits were clamped";
  if (rows.skipped > 0)
    note += (note.empty() ? "" : "; ") + std::to_string(rows.skipped) +
            " entries that were not integers were skipped";
  return note.empty() ? note : "progress store " + path + ": " + note;
}

const char* kMemoryOnly = "progress is kept in memory only for this run";

// In a browser the file lives in memory until the page copies its folder to IndexedDB: after
// each commit, and after opening (which may have moved a damaged copy aside and made a fresh
// store), the page is asked for that copy. It coalesces the requests itself.
void committed() {
#ifdef __EMSCRIPTEN__
  EM_ASM({
    if (Module.onStoreCommit) Module.onStoreCommit();
  });
#endif
}

}  // namespace

Store::~Store() {
  if (!unsaved_.empty()) flush(nullptr);  // one last try for what a failed write kept back
  close();
}

void Store::close() {
  sqlite3_finalize(insert_);
  insert_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Store::open(const std::string& path, std::string* message) {
  if (message) message->clear();
  if (!unsaved_.empty()) flush(nullptr);
  close();
  values_.clear();
  unsaved_.clear();
  reportedFailure_ = false;
  reconnect_ = false;
  path_ = path;

  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);

  Connection c;
  Rows rows;
  int rc = SQLITE_OK;
  Verdict v = connect(path, kOpenBusyMs, c, &rc);
  if (v == Verdict::ok && (rc = loadRows(c.db, &rows)) != SQLITE_OK) {
    release(c);
    v = verdictOf(rc, path);
  }
  std::string note;
  const std::string store = "progress store " + path;
  if (v == Verdict::ok) {
    note = rowsNote(path, rows);
  } else if (v == Verdict::inUse) {
    note = store + " is in use by another program; " + kMemoryOnly;
  } else if (v == Verdict::unusable) {
    note = store + " cannot be opened (" + sqlite3_errstr(rc) + "); " + kMemoryOnly;
  } else if (std::string aside = moveAside(path); aside.empty()) {
    note = store + " is damaged and could not be moved aside; " + kMemoryOnly;
  } else {
    note = store + " was damaged; moved aside to " + aside + "; starting fresh";
    v = connect(path, kOpenBusyMs, c, &rc);
    if (v != Verdict::ok)
      note += ", but no fresh store can be made (" + std::string(sqlite3_errstr(rc)) + "); " +
              kMemoryOnly;
  }
  if (message) *message = note;
  committed();
  if (v != Verdict::ok) return false;
  db_ = c.db;
  insert_ = c.insert;
  values_ = std::move(rows.values);
  sqlite3_busy_timeout(db_, kWriteBusyMs);
  return true;
}

int Store::get(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool Store::has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void Store::write(const std::vector<std::pair<std::string, int>>& group, std::string* message) {
  if (message) message->clear();
  for (const auto& [key, value] : group) values_.insert_or_assign(key, value);
  if (!db_ && !reconnect_) return;  // never opened, or no file could be used
  for (const auto& [key, value] : group) unsaved_.insert_or_assign(key, value);
  flush(message);
}

bool Store::flush(std::string* message) {
  if (unsaved_.empty()) return true;
  int rc = reconnect_ ? reconnect() : SQLITE_OK;
  if (rc == SQLITE_OK) rc = writeUnsaved();
  if (rc == SQLITE_OK) {
    unsaved_.clear();
    reconnect_ = false;
    reportedFailure_ = false;
    committed();
    return true;
  }
  reconnect_ = true;
  if (message && !reportedFailure_) {
    *message = "progress store " + path_ + " cannot be written (" + sqlite3_errstr(rc) +
               "); progress is kept in memory and saved with the next write that succeeds";
    reportedFailure_ = true;
  }
  return false;
}

// A connection that failed is not trusted again: SQLite opens a write-protected file read-only
// and keeps it so, even after the file becomes writable.
int Store::reconnect() {
  close();
  Connection c;
  int rc = SQLITE_OK;
  if (connect(path_, kWriteBusyMs, c, &rc) != Verdict::ok)
    return rc != SQLITE_OK ? rc : SQLITE_CORRUPT;
  if (c.created) unsaved_ = values_;  // the file was replaced by an empty one: all of it is unsaved
  db_ = c.db;
  insert_ = c.insert;
  return SQLITE_OK;
}

int Store::writeUnsaved() {
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (auto it = unsaved_.begin(); rc == SQLITE_OK && it != unsaved_.end(); ++it) {
    sqlite3_bind_text(insert_, 1, it->first.data(), static_cast<int>(it->first.size()),
                      SQLITE_STATIC);
    sqlite3_bind_int(insert_, 2, it->second);
    int step = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    if (step != SQLITE_DONE) rc = step;
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_))
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return rc;
}

std::string defaultStorePath() {
  char* folder = SDL_GetPrefPath("bloompot", "bloompot");
  if (!folder) return "./progress.db";
  std::string path = std::string(folder) + "progress.db";
  SDL_free(folder);
  return path;
}

}  // namespace bp
