// The progress store on SQLite. The file uses the rollback journal with synchronous=EXTRA:
// FULL syncs the journal and the database before the commit, and EXTRA also syncs the folder
// after the journal is deleted, which is the commit point of this journal mode; without it a
// power cut right after write() returned could bring the journal back and undo the group.
#include "engine/store.h"

#include <SDL.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
// No text or blob the game stores comes near this; a bigger one is refused by SQLite itself
// instead of being read into memory.
constexpr int kMaxLength = 64 * 1024;
constexpr const char* kCreateTable =
    "CREATE TABLE progress(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";

// What opening a file came to. Only `damaged` and `foreign` ever move a file aside, and only a
// regular file that was there before.
enum class Verdict {
  ok,
  damaged,     // not a readable progress store: no SQLite file, or one that fails its check
  foreign,     // a healthy SQLite file holding more or other than the game's one table, or an
               // entry too big to read
  notRegular,  // a folder, a device, a FIFO: never touched
  inUse,       // another program holds a lock on it
  denied,      // permission denied (file, folder, read-only file system)
  full,        // no space left
  missing,     // its folder does not exist and cannot be made
  unusable,    // any other failure (out of memory, an I/O error)
};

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
  // Runs the statement again with a new first parameter.
  void again(sqlite3_int64 first) {
    if (!st_) return;
    sqlite3_reset(st_);
    sqlite3_bind_int64(st_, 1, first);
    rc_ = SQLITE_OK;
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

// What a path holds before anything is opened: nothing, a regular file (through a link too), or
// something that is none of the game's business.
enum class Found { nothing, file, folder, other };

Found found(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return fileExists(path) ? Found::other : Found::nothing;
  if (S_ISREG(st.st_mode)) return Found::file;
  return S_ISDIR(st.st_mode) ? Found::folder : Found::other;
}

// What an SQLite failure means, with the operating system's own answer where SQLite has one.
// A lock is another program at work and a refused permission is the user's setting, never
// damage: moving such a file aside would lose its progress.
Verdict failureOf(int rc, int sysErrno) {
  switch (sysErrno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Verdict::full;
    case EACCES:
    case EPERM:
    case EROFS:
      return Verdict::denied;
    default:
      break;
  }
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Verdict::inUse;
    case SQLITE_FULL:
      return Verdict::full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return Verdict::denied;
    case SQLITE_CANTOPEN:
      return sysErrno == ENOENT || sysErrno == ENOTDIR ? Verdict::missing : Verdict::unusable;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // among others, "malformed database schema"
      return Verdict::damaged;
    default:
      return Verdict::unusable;
  }
}

Verdict failureOf(int rc, sqlite3* db) {
  const int sysErrno = db ? sqlite3_system_errno(db) : 0;
  // SQLite reads errno after its own clean-up, so a failed write often comes back without one:
  // such a write is taken for what it nearly always is, no room left (a full disk, a quota, a
  // file size limit).
  if (db && sqlite3_extended_errcode(db) == SQLITE_IOERR_WRITE && sysErrno == 0)
    return Verdict::full;
  return failureOf(rc, sysErrno);
}

// A file from outside is opened as SQLite advises for files one did not make: no trigger or
// view of it ever runs, no function of its schema is trusted, every cell's size is checked and
// no value bigger than the game's own can be read.
int harden(sqlite3* db) {
  int on = 0;
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &on);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kMaxLength);
  sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, kMaxLength);
  if (on != 1) return SQLITE_MISUSE;
  return sqlite3_exec(db, "PRAGMA trusted_schema=OFF; PRAGMA cell_size_check=ON", nullptr, nullptr,
                      nullptr);
}

bool same(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0;
}

// The schema: the game's own is exactly the table made by kCreateTable and the index SQLite
// makes for its primary key. Anything else (a trigger, an index, a view, another table, other
// columns or constraints) is somebody else's, and INSERT OR REPLACE into it would not do what
// we mean.
struct Shape {
  bool empty = false;   // no schema at all: a new file
  bool ours = false;    // exactly the game's
  bool table = false;   // a plain table "progress" with plain columns key and value
  bool rowids = false;  // that table has rowids
};

int readShape(sqlite3* db, Shape* shape) {
  int rows = 0;
  bool ourTable = false, ourIndex = false;
  {
    Query schema(db, "SELECT type, name, tbl_name, sql FROM sqlite_master");
    while (schema.next()) {
      ++rows;
      const std::string type = schema.text(0), name = schema.text(1), sql = schema.text(3);
      const bool isNull = schema.type(3) == SQLITE_NULL;
      if (type == "table" && name == "progress" && sql == kCreateTable) ourTable = true;
      if (type == "index" && name == "sqlite_autoindex_progress_1" &&
          schema.text(2) == "progress" && isNull)
        ourIndex = true;
      // A plain table of that name, whatever else it has: its values can be read out.
      if (type == "table" && same(name, "progress") && sql.size() >= 12 &&
          same(sql.substr(0, 12), "CREATE TABLE")) {
        shape->table = true;
        shape->rowids =
            sql.find("WITHOUT") == std::string::npos && sql.find("without") == std::string::npos;
      }
    }
    if (schema.rc() != SQLITE_OK) return schema.rc();
  }
  shape->empty = rows == 0;
  if (!shape->table) return SQLITE_OK;
  // Both columns stored, not computed: reading the table then runs nothing of the file's.
  bool key = false, value = false;
  int columns = 0;
  Query info(db, "PRAGMA table_xinfo(progress)");
  while (info.next()) {
    ++columns;
    const std::string name = info.text(1);
    const bool plain = info.integer(6) == 0;
    if (same(name, "key")) key = plain;
    if (same(name, "value")) value = plain;
  }
  if (info.rc() != SQLITE_OK) return info.rc();
  shape->table = key && value;
  shape->ours = ourTable && ourIndex && rows == 2 && columns == 2 && shape->table;
  return SQLITE_OK;
}

// Opens the file and makes sure it is a healthy progress store, creating the table in an empty
// file. *rc holds SQLite's last answer for the message. On `foreign` the connection stays open
// (read only in effect: nothing is written to such a file) so that its values can be read out.
Verdict connect(const std::string& path, int busyMs, Connection& c, int* rc, Shape* shape) {
  *rc = SQLITE_OK;
  *shape = {};
  switch (found(path)) {
    case Found::folder:
    case Found::other:
      return Verdict::notRegular;
    default:
      break;
  }
  *rc = sqlite3_open_v2(path.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (*rc == SQLITE_OK) *rc = harden(c.db);
  if (*rc == SQLITE_OK) {
    sqlite3_busy_timeout(c.db, busyMs);
    *rc = sqlite3_exec(c.db, "PRAGMA synchronous=EXTRA", nullptr, nullptr, nullptr);
  }
  bool healthy = false, oversized = false;
  if (*rc == SQLITE_OK) {
    Query check(c.db, "PRAGMA quick_check");
    healthy = check.next() && check.text(0) == "ok";
    *rc = check.rc();
    // An entry bigger than any of the game's stops the check before it reads it: the file is
    // read like a foreign one, which never reads such an entry, and rebuilt without it.
    if (*rc == SQLITE_TOOBIG) {
      *rc = SQLITE_OK;
      healthy = oversized = true;
    }
  }
  if (*rc == SQLITE_OK && healthy) *rc = readShape(c.db, shape);
  if (oversized) shape->ours = false;
  if (*rc == SQLITE_OK && healthy && shape->empty) {
    *rc = sqlite3_exec(c.db, kCreateTable, nullptr, nullptr, nullptr);
    shape->ours = c.created = *rc == SQLITE_OK;
  }
  if (*rc == SQLITE_OK && healthy && !shape->ours) return Verdict::foreign;
  if (*rc == SQLITE_OK && !healthy) {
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
  const Verdict v = failureOf(*rc, c.db);
  release(c);
  return v;
}

struct Rows {
  std::map<std::string, int, std::less<>> values;
  int clamped = 0;  // integers beyond 32 bits, kept at the nearest end of the range
  int skipped = 0;  // rows whose key is not text or whose value is not an integer
};

void takeRow(const Query& q, Rows* rows) {
  sqlite3_int64 v = q.integer64(1);
  sqlite3_int64 fit = std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX);
  if (fit != v) ++rows->clamped;
  rows->values.insert_or_assign(q.text(0), static_cast<int>(fit));
}

// The table's rows, read straight from the table (NOT INDEXED: no index of the file is
// trusted). A row that is not a text key and an integer value is counted, never read: its
// content may be far bigger than anything the game stores.
int loadRows(sqlite3* db, bool rowids, Rows* rows) {
  {
    Query odd(db,
              "SELECT count(*) FROM progress NOT INDEXED "
              "WHERE typeof(key) <> 'text' OR typeof(value) <> 'integer'");
    if (odd.next()) rows->skipped = odd.integer(0);
    if (odd.rc() != SQLITE_OK) return odd.rc();
  }
  constexpr const char* kWhere = " WHERE typeof(key) = 'text' AND typeof(value) = 'integer'";
  {
    Query q(db, (std::string("SELECT key, value FROM progress NOT INDEXED") + kWhere).c_str());
    while (q.next()) takeRow(q, rows);
    if (q.rc() != SQLITE_TOOBIG || !rowids) return q.rc();
  }
  // A key too big to read: row by row, each of those counted as skipped.
  rows->values.clear();
  rows->clamped = 0;
  std::vector<sqlite3_int64> ids;
  {
    Query list(db, (std::string("SELECT rowid FROM progress NOT INDEXED") + kWhere).c_str());
    while (list.next()) ids.push_back(list.integer64(0));
    if (list.rc() != SQLITE_OK) return list.rc();
  }
  Query row(db, "SELECT key, value FROM progress NOT INDEXED WHERE rowid = ?1");
  for (sqlite3_int64 id : ids) {
    row.again(id);
    if (row.next())
      takeRow(row, rows);
    else if (row.rc() == SQLITE_TOOBIG)
      ++rows->skipped;
    else if (row.rc() != SQLITE_OK)
      return row.rc();
  }
  return SQLITE_OK;
}

// The first free path + ".damaged-N".
std::string freeAsideName(const std::string& path) {
  for (int n = 1; n < 100000; ++n) {
    std::string aside = path + ".damaged-" + std::to_string(n);
    if (!fileExists(aside)) return aside;
  }
  return "";
}

// Renames the file (and any journal beside it) to the first free path + ".damaged-N";
// returns the new name, or "" when it cannot be moved.
std::string moveAside(const std::string& path) {
  std::string aside = freeAsideName(path);
  if (aside.empty() || std::rename(path.c_str(), aside.c_str()) != 0) return "";
  for (const char* side : kSideFiles)
    if (fileExists(path + side)) std::rename((path + side).c_str(), (aside + side).c_str());
  return aside;
}

bool copyBytes(const std::string& from, const std::string& to) {
  std::error_code ec;
  return std::filesystem::copy_file(from, to, ec) && !ec;
}

// The folder's entry for a renamed file is on disk once the folder is synced.
void syncFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
}

// Writes the rows into a new file at `path`; SQLite's last answer.
int writeFresh(const std::string& path, const Rows& rows) {
  Connection c;
  Shape shape;
  int rc = SQLITE_OK;
  if (connect(path, kOpenBusyMs, c, &rc, &shape) != Verdict::ok) {
    release(c);
    return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
  }
  rc = sqlite3_exec(c.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (auto it = rows.values.begin(); rc == SQLITE_OK && it != rows.values.end(); ++it) {
    sqlite3_bind_text(c.insert, 1, it->first.data(), static_cast<int>(it->first.size()),
                      SQLITE_STATIC);
    sqlite3_bind_int(c.insert, 2, it->second);
    int step = sqlite3_step(c.insert);
    sqlite3_reset(c.insert);
    if (step != SQLITE_DONE) rc = step;
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(c.db, "COMMIT", nullptr, nullptr, nullptr);
  release(c);
  return rc;
}

// Rebuilds a store holding foreign parts: its values go into a fresh file, which then takes its
// place in one rename; the original stays as path + ".damaged-N" (a hard link to it, or a copy
// where links cannot be made). At every moment `path` holds either the original or the whole
// rebuilt store. Returns the aside name, or "" with *rc set when it could not be done.
std::string rebuild(const std::string& path, const Rows& rows, int* rc) {
  const std::string fresh = path + ".rebuilt";
  std::remove(fresh.c_str());
  for (const char* side : kSideFiles) std::remove((fresh + side).c_str());
  *rc = writeFresh(fresh, rows);
  std::string aside = *rc == SQLITE_OK ? freeAsideName(path) : "";
  if (*rc == SQLITE_OK &&
      (aside.empty() || (::link(path.c_str(), aside.c_str()) != 0 && !copyBytes(path, aside)))) {
    *rc = SQLITE_CANTOPEN;
    aside.clear();
  }
  if (!aside.empty() && std::rename(fresh.c_str(), path.c_str()) != 0) {
    *rc = SQLITE_CANTOPEN;
    std::remove(aside.c_str());
    aside.clear();
  }
  if (aside.empty()) {
    std::remove(fresh.c_str());
    return "";
  }
  for (const char* side : kSideFiles) std::remove((path + side).c_str());
  syncFolderOf(path);
  return aside;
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

// Why a file cannot be used, in the player's words.
std::string reason(Verdict v, int rc) {
  switch (v) {
    case Verdict::denied:
      return "permission denied";
    case Verdict::full:
      return "the disk is full";
    case Verdict::missing:
      return "its folder does not exist";
    case Verdict::inUse:
      return "it is in use by another program";
    default:
      return sqlite3_errstr(rc);
  }
}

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

// Nobody may ever take them (a page without a notice area): the oldest go first.
constexpr size_t kMaxNotices = 16;

void Store::notice(const std::string& message) {
  if (message.empty()) return;
  if (notices_.size() >= kMaxNotices) notices_.erase(notices_.begin());
  notices_.push_back(message);
}

std::vector<std::string> Store::takeNotices() {
  return std::exchange(notices_, {});
}

bool Store::open(const std::string& path, std::string* message) {
  std::string note;
  const bool ok = openFile(path, &note);
  notice(note);
  if (message) *message = note;
  committed();
  return ok;
}

bool Store::openFile(const std::string& path, std::string* note) {
  if (!unsaved_.empty()) flush(nullptr);
  close();
  values_.clear();
  unsaved_.clear();
  reportedFailure_ = false;
  reconnect_ = false;
  path_ = path;
  const std::string store = "progress store " + path;

  const Found before = found(path);
  if (before == Found::folder || before == Found::other) {
    *note = store + " is " + (before == Found::folder ? "a folder" : "not a regular file") +
            ", not a progress store: it is left as it is; " + kMemoryOnly;
    return false;
  }
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (before == Found::nothing && !parent.empty()) std::filesystem::create_directories(parent, ec);

  Connection c;
  Shape shape;
  Rows rows;
  int rc = SQLITE_OK;
  Verdict v = connect(path, kOpenBusyMs, c, &rc, &shape);
  if ((v == Verdict::ok || v == Verdict::foreign) && shape.table &&
      (rc = loadRows(c.db, shape.rowids, &rows)) != SQLITE_OK) {
    v = failureOf(rc, c.db);
    release(c);
  }
  if (v == Verdict::foreign) release(c);
  if (v == Verdict::foreign && !shape.table) v = Verdict::damaged;  // nothing of ours to read out
  // A file that was not there is never damaged: what a failed first open left is ours to remove.
  if (before == Found::nothing && v != Verdict::ok && v != Verdict::inUse) {
    if (v == Verdict::damaged || v == Verdict::foreign) v = Verdict::unusable;
    // SQLite's last try is a read-only open, which finds no file: the folder says why.
    if (v == Verdict::missing && !parent.empty() && std::filesystem::is_directory(parent, ec))
      v = ::access(parent.c_str(), W_OK | X_OK) == 0 ? Verdict::unusable : Verdict::denied;
    // Whatever it holds (a first page written before the disk filled up), it is not the
    // player's: left there, the next start would take it for a damaged store.
    std::error_code none;
    if (found(path) == Found::file) std::filesystem::remove(path, none);
    for (const char* side : kSideFiles) std::filesystem::remove(path + side, none);
  }

  const std::string why = reason(v, rc);
  switch (v) {
    case Verdict::ok:
      *note = rowsNote(path, rows);
      break;
    case Verdict::foreign:
      if (std::string aside = rebuild(path, rows, &rc); !aside.empty()) {
        *note = store + " held more than the game's progress (a trigger, an index, a view, " +
                "another table or an oversized entry); its " + std::to_string(rows.values.size()) +
                " values were copied into a fresh store and the original kept as " + aside;
        if (rows.clamped + rows.skipped > 0) *note += "; " + rowsNote(path, rows);
        v = connect(path, kOpenBusyMs, c, &rc, &shape);
        if (v != Verdict::ok)
          *note += ", but the fresh store cannot be opened (" + reason(v, rc) + "); " + kMemoryOnly;
      } else {
        v = failureOf(rc, nullptr);
        *note = store + " held more than the game's progress table and cannot be rebuilt (" +
                reason(v == Verdict::damaged ? Verdict::unusable : v, rc) +
                "); it is left as it is and its values are kept in memory only for this run";
        values_ = std::move(rows.values);
        return false;
      }
      break;
    case Verdict::damaged:
      if (std::string aside = moveAside(path); aside.empty()) {
        *note = store + " is damaged and could not be moved aside; " + kMemoryOnly;
      } else {
        *note = store + " was damaged; moved aside to " + aside + "; starting fresh";
        v = connect(path, kOpenBusyMs, c, &rc, &shape);
        if (v != Verdict::ok)
          *note += ", but no fresh store can be made (" + reason(v, rc) + "); " + kMemoryOnly;
      }
      break;
    case Verdict::inUse:
      *note = store + " is in use by another program; " + kMemoryOnly;
      break;
    case Verdict::notRegular:
      *note = store + " is not a regular file, not a progress store: it is left as it is; " +
              kMemoryOnly;
      break;
    default:
      *note = store + (before == Found::nothing ? " cannot be made: " : " cannot be opened: ") +
              why + "; " + kMemoryOnly;
      break;
  }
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
  if (rc == SQLITE_OK) {
    rc = writeUnsaved();
  }
  if (rc == SQLITE_OK) {
    unsaved_.clear();
    reconnect_ = false;
    reportedFailure_ = false;
    committed();
    return true;
  }
  reconnect_ = true;
  if (!reportedFailure_) {
    const std::string text = "progress store " + path_ +
                             " cannot be written: " + reason(static_cast<Verdict>(failure_), rc) +
                             "; progress is kept in memory and saved with the next write that "
                             "succeeds";
    reportedFailure_ = true;
    notice(text);
    if (message) *message = text;
  }
  return false;
}

// A connection that failed is not trusted again: SQLite opens a write-protected file read-only
// and keeps it so, even after the file becomes writable. A file that is no longer the game's
// own (replaced by something else meanwhile) is not written to.
int Store::reconnect() {
  close();
  Connection c;
  Shape shape;
  int rc = SQLITE_OK;
  const Verdict v = connect(path_, kWriteBusyMs, c, &rc, &shape);
  if (v != Verdict::ok) {
    release(c);
    failure_ = static_cast<int>(v);
    return rc != SQLITE_OK ? rc : SQLITE_CORRUPT;
  }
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
  if (rc != SQLITE_OK) failure_ = static_cast<int>(failureOf(rc, db_));  // before the rollback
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
