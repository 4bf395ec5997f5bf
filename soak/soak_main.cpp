// bloompot_soak: runs the soak (soak/soak.h) and prints its figures. Exit code 0 when every
// invariant held, 1 on the first violation (with a message), 2 for a bad command line.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "soak/soak.h"

namespace {

const char* kUsage =
    "usage: bloompot_soak [--frames N] [--seed S] [--store PATH] [--profile NAME]\n"
    "                     [--keep-odds N] [--max-live N]\n"
    "  --frames N      frames to run (default 1000000)\n"
    "  --seed S        seed of the game and of the input (default 1)\n"
    "  --store PATH    the progress store (default: a new file that is removed afterwards)\n"
    "  --profile NAME  progress written into the store first: fresh, midway, complete, garden\n"
    "  --keep-odds N   one quit in N restarts on the progress it saved (default 2)\n"
    "  --max-live N    the most live scene objects allowed (default 3000)\n";

// Accepts s only if all of it is a decimal number that fits in 64 bits. from_chars takes no sign
// or leading space for an unsigned value, so "-3" fails at once, while "12x" parses 12 but stops
// short of the end.
bool number(std::string_view s, uint64_t* v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

int main(int argc, char** argv) {
  bp::soak::SoakConfig c;
  // Options come in pairs of name and value. --help is tested first because it is the one that
  // stands alone.
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--help") {
      fputs(kUsage, stdout);
      return 0;
    }
    if (i + 1 >= argc) {
      fprintf(stderr, "bloompot_soak: %s needs a value\n%s", argv[i], kUsage);
      return 2;
    }
    // Moves i on to the value, so from here on argv[i - 1] is the option's name in the messages.
    std::string_view v = argv[++i];
    uint64_t n = 0;
    bool good = true;
    if (a == "--frames")
      good = number(v, &c.frames);
    else if (a == "--seed")
      good = number(v, &c.seed);
    else if (a == "--store")
      c.storePath = v;
    else if (a == "--profile") {
      bp::soak::Profile p;
      good = bp::soak::parseProfile(v, &p);
      c.startProfile = p;
    } else if (a == "--keep-odds") {
      // The bounds are checked on the 64-bit number, so the cast to int below cannot cut off an
      // accepted value.
      good = number(v, &n) && n >= 1 && n <= 1000000;
      c.keepOdds = static_cast<int>(n);
    } else if (a == "--max-live") {
      good = number(v, &n);
      c.maxLive = n;
    } else {
      fprintf(stderr, "bloompot_soak: unknown option %s\n%s", argv[i - 1], kUsage);
      return 2;
    }
    if (!good) {
      fprintf(stderr, "bloompot_soak: bad value for %s: '%s'\n", argv[i - 1], argv[i]);
      return 2;
    }
  }

  std::string temp;
  // An empty path, whether by default or from --store "", selects a store of this process's own.
  // The process id keeps parallel runs apart, and a file left under a reused id is removed so that
  // the run starts without progress.
  if (c.storePath.empty()) {
    temp = (std::filesystem::temp_directory_path() /
            ("bloompot-soak-" + std::to_string(getpid()) + ".db"))
               .string();
    std::filesystem::remove(temp);
    c.storePath = temp;
  }
  bp::soak::SoakResult r = bp::soak::runSoak(c);
  fputs(r.report().c_str(), stdout);
  // Runs before the exit code is chosen, so the temporary store goes after a failed run too. A
  // store named by the user leaves temp empty and is kept.
  if (!temp.empty()) {
    std::filesystem::remove(temp);
    std::filesystem::remove(temp + "-journal");
  }
  if (!r.ok()) {
    fprintf(stderr, "bloompot_soak: %s\n", r.failure.c_str());
    return 1;
  }
  return 0;
}
