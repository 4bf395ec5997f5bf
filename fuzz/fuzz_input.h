// Shared by the fuzz targets: progress stores made from fuzzer bytes (keys of the game's own key
// set and random ones, any values), and the invariants every frame must keep.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <string>

namespace bp {

struct Game;
class Store;

namespace fuzz {

// A key the game reads or writes, or now and then any text.
std::string storeKey(FuzzedDataProvider& in);
// A value: mostly near the ranges the game uses, sometimes any 32-bit integer.
int storeValue(FuzzedDataProvider& in);
// Writes up to maxPairs key/value pairs, one group per pair count byte.
void fillStore(FuzzedDataProvider& in, Store& store, size_t maxPairs);

// Aborts with a message when the game broke one of its invariants: a state code that is none
// of the game's, too many live objects, a negative score.
void checkInvariants(const Game& g);

// Aborts with a message; the fuzzer records the input.
[[noreturn]] void fault(const std::string& what);

}  // namespace fuzz
}  // namespace bp
