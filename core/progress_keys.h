// How lists are kept in the progress store: a count key, and one key per entry made of a prefix
// and the entry's index ("rn" + 12 is the key rn12).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store.h"

namespace bp {

inline std::string listKey(std::string_view prefix, int i) {
  std::string k(prefix);
  k += std::to_string(i);
  return k;
}

using KeyGroup = std::vector<std::pair<std::string, int>>;

// Adds a list to a group of writes: its count under countKey, then prefix+i for each entry.
inline void appendList(KeyGroup& group, std::string_view countKey, std::string_view prefix,
                       const std::vector<int>& list) {
  group.emplace_back(std::string(countKey), static_cast<int>(list.size()));
  for (size_t i = 0; i < list.size(); ++i)
    group.emplace_back(listKey(prefix, static_cast<int>(i)), list[i]);
}

// A list count read from the store. Counts beyond what any list of the game can hold are read
// as empty lists rather than key by key; the values themselves are checked on load.
inline int storedCount(const Store& st, std::string_view countKey) {
  constexpr int kMaxListEntries = 4096;
  int n = st.get(countKey);
  return n < 0 || n > kMaxListEntries ? 0 : n;
}

}  // namespace bp
