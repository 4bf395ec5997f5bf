// The progress store: 32-bit integers under text keys, in one SQLite file
// (table progress(key TEXT PRIMARY KEY, value INTEGER NOT NULL)).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Declared here so that the members below name SQLite's own types, not new ones in bp.
struct sqlite3;
struct sqlite3_stmt;

namespace bp {

class Store {
 public:
  Store() = default;  // an in-memory store that writes nowhere (tests, fuzzers)
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Opens or creates the file. The file is untrusted: it is opened in SQLite's defensive mode
  // and nothing of its schema ever runs. A file that is not a readable progress store is moved
  // aside (renamed with a ".damaged-N" suffix) and the store starts empty; a healthy one with
  // more than the game's one table (a trigger, an index, a view, another table) has its values
  // copied into a fresh store, the original kept as ".damaged-N". Only a regular file that was
  // there is ever moved or copied aside: a folder, a device or a FIFO is refused and left alone,
  // and a file that cannot be opened (permission denied, disk full, no folder, in use) is left
  // as it is, the message naming why. Returns false when no file can be used (the store then
  // lives in memory, with whatever values could be read).
  bool open(const std::string& path, std::string* message = nullptr);

  // A missing key reads 0.
  int get(std::string_view key) const;
  bool has(std::string_view key) const;

  // One group of writes = one transaction with full durability: after write() returns nothing
  // is lost; if the process dies inside it, the file holds the old set whole. When the file
  // cannot be written (full disk, read-only), the values stay in memory, the message reports it
  // (once), and the next write() that can also writes what was kept back.
  void write(const std::vector<std::pair<std::string, int>>& group, std::string* message = nullptr);

  // Every message open() and write() gave since the last call, oldest first: what the player
  // should be shown (a store repaired or refused, a save that failed).
  std::vector<std::string> takeNotices();

  const std::map<std::string, int, std::less<>>& values() const { return values_; }
  const std::string& path() const { return path_; }

 private:
  bool openFile(const std::string& path, std::string* note);
  bool flush(std::string* message);
  void notice(const std::string& message);
  int reconnect();
  int writeUnsaved();
  void close();
  std::map<std::string, int, std::less<>> values_;
  std::map<std::string, int, std::less<>> unsaved_;
  std::string path_;
  struct sqlite3* db_ = nullptr;
  struct sqlite3_stmt* insert_ = nullptr;  // the cached INSERT OR REPLACE of one key
  bool reportedFailure_ = false;
  bool reconnect_ = false;  // a write failed: the next one opens the file afresh first
  int failure_ = 0;         // why the last write failed (a verdict of store.cpp)
  std::vector<std::string> notices_;
};

// Default path of the store file in the per-user data folder.
std::string defaultStorePath();

}  // namespace bp
