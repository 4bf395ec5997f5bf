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

  // Opens or creates the file. A file that is not a readable progress store is moved aside
  // (renamed with a ".damaged-N" suffix) and the store starts empty; the message says so.
  // Returns false only when no file can be used at all (the store then lives in memory).
  bool open(const std::string& path, std::string* message = nullptr);

  // A missing key reads 0.
  int get(std::string_view key) const;
  bool has(std::string_view key) const;

  // One group of writes = one transaction with full durability: after write() returns nothing
  // is lost; if the process dies inside it, the file holds the old set whole. When the file
  // cannot be written (full disk, read-only), the values stay in memory, the message reports it
  // (once), and the next write() that can also writes what was kept back.
  void write(const std::vector<std::pair<std::string, int>>& group, std::string* message = nullptr);

  const std::map<std::string, int, std::less<>>& values() const { return values_; }
  const std::string& path() const { return path_; }

 private:
  bool flush(std::string* message);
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
};

// Default path of the store file in the per-user data folder.
std::string defaultStorePath();

}  // namespace bp
