// Progress a player can have, written into a store before a game starts on it: the soak and the
// frame fuzzer use them to reach the screens that take hours of play to open (the lock
// animation of a late page, the 48-figure battle, the garden).
#pragma once

#include <array>
#include <string_view>

namespace bp {

class Rng;
class Store;

namespace soak {

enum class Profile {
  Fresh,     // the first-run defaults are made again on the next start
  Midway,    // some pages unlocked and won, a few flowers in the book
  Complete,  // every figure owned: the 48-figure battle is open
  Garden,    // every battle kind won eight times: the garden is open
};
constexpr std::array<Profile, 4> kProfiles = {Profile::Fresh, Profile::Midway, Profile::Complete,
                                              Profile::Garden};

const char* nameOf(Profile p);
// Parses a profile name; false when it is none of them.
bool parseProfile(std::string_view name, Profile* out);

// Writes a random progress of that kind, drawn from rng, as one group of writes. The values are
// ones the game itself produces, so the game loads them without repairs.
void writeProfile(Store& store, Rng& rng, Profile p);

}  // namespace soak
}  // namespace bp
