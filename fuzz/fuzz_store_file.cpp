// Fuzzes the progress store's file from outside: a store the game wrote, with any of a set of
// hostile schema changes made over it (triggers, indexes, views, tables, other shapes, huge
// entries) and then any bytes of it changed or the file cut short. Opening must never crash,
// hang or move anything but the file aside; a store that opens must keep what is then written;
// and as long as no byte was changed by hand, every value the game had written is still there.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/store.h"
#include "fuzz/fuzz_input.h"

namespace {

namespace fs = std::filesystem;

// In the order they are made, each or not: what adds rows first, the triggers last, so that a
// change made over the store never itself removes a value the game wrote.
const char* const kHostile[] = {
    "INSERT INTO progress VALUES('huge', zeroblob(200000))",
    "INSERT INTO progress VALUES(CAST(zeroblob(100000) AS TEXT), 1)",
    "INSERT INTO progress VALUES('half', 2.5)",
    "ALTER TABLE progress RENAME TO old; CREATE TABLE progress(key TEXT, value INTEGER);"
    "INSERT INTO progress SELECT * FROM old; DROP TABLE old",
    "PRAGMA journal_mode=WAL",
    "ANALYZE",
    "CREATE TABLE notes(body TEXT)",
    "CREATE VIEW v AS WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT i "
    "FROM r",
    "CREATE UNIQUE INDEX u ON progress(value)",
    "CREATE INDEX i2 ON progress(value, key)",
    "CREATE TRIGGER t1 AFTER INSERT ON progress BEGIN DELETE FROM progress; END",
    "CREATE TRIGGER t2 BEFORE UPDATE ON progress BEGIN DELETE FROM progress; END",
    "CREATE TRIGGER t3 BEFORE INSERT ON progress BEGIN WITH RECURSIVE r(i) AS (SELECT 1 UNION "
    "ALL SELECT i + 1 FROM r) SELECT count(*) FROM r; END",
};

using Values = std::map<std::string, int, std::less<>>;

std::string folder() {
  return (fs::temp_directory_path() / ("bloompot_fuzz_store_file_" + std::to_string(getpid())))
      .string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bp;
  FuzzedDataProvider in(data, size);
  const std::string dir = folder();
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  const std::string path = dir + "/progress.db";

  Values written;
  {
    Store s;
    if (!s.open(path)) fuzz::fault("a fresh store cannot be made");
    std::vector<std::pair<std::string, int>> group;
    for (int n = in.ConsumeIntegralInRange(0, 40); n > 0; --n)
      group.emplace_back(fuzz::storeKey(in), fuzz::storeValue(in));
    s.write(group);
    written = s.values();
  }
  {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    for (const char* sql : kHostile)
      if (in.ConsumeBool()) sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  bool bytesChanged = false;
  if (in.ConsumeBool()) {
    std::string bytes;
    {
      std::ifstream f(path, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(f), {});
    }
    for (int n = in.ConsumeIntegralInRange(0, 8); n > 0 && !bytes.empty(); --n)
      bytes[in.ConsumeIntegralInRange<size_t>(0, bytes.size() - 1)] = in.ConsumeIntegral<char>();
    if (in.ConsumeBool()) bytes.resize(in.ConsumeIntegralInRange<size_t>(0, bytes.size()));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    bytesChanged = true;
  }

  Values kept;
  {
    Store s;
    std::string message;
    const bool opened = s.open(path, &message);
    if (!bytesChanged)
      for (const auto& [key, value] : written)
        if (s.values().count(key) == 0 || s.values().at(key) != value)
          fuzz::fault("a value the game wrote is gone: " + key + "\n" + message);
    s.write({{"after", 7}});
    if (!opened) {
      fs::remove_all(dir, ec);
      return 0;
    }
    kept = s.values();
  }
  Store again;
  std::string message;
  if (!again.open(path, &message)) fuzz::fault("the store opened once and then not: " + message);
  if (again.values() != kept) fuzz::fault("what was written is not what loads back: " + message);
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name != "progress.db" && name.rfind("progress.db-", 0) != 0 &&
        name.rfind("progress.db.damaged-", 0) != 0)
      fuzz::fault("a file is left beside the store: " + name);
  }
  fs::remove_all(dir, ec);
  return 0;
}
