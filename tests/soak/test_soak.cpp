// A short soak in the test suite: monkey input over every screen with the game's invariants
// checked each frame (state code, live objects, score) and the store reloaded at every quit and
// at the end; and the determinism check: one seed and one store give the same run frame by
// frame, another seed another run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/mainc.h"
#include "soak/soak.h"
#include "tests/support/temp_dir.h"

namespace bp {
namespace {

using soak::Profile;
using soak::SoakConfig;
using soak::SoakResult;

constexpr uint64_t kFrames = 20000;

// A store file of its own for each run, removed afterwards.
class SoakTest : public ::testing::Test {
 protected:
  SoakResult run(uint64_t seed, std::optional<Profile> profile = {}, bool hashes = false,
                 uint64_t frames = kFrames) {
    // Named after the process too: other builds on the machine may run the same test at once.
    std::string path =
        bp::testing::freshTempDir("soak") + "/run-" + std::to_string(runs_++) + ".db";
    SoakConfig c;
    c.frames = frames;
    c.seed = seed;
    c.storePath = path;
    c.startProfile = profile;
    c.keepFrameHashes = hashes;
    SoakResult r = soak::runSoak(c);
    std::filesystem::remove(path);
    std::filesystem::remove(path + "-journal");
    return r;
  }
  int runs_ = 0;
};

bool visited(const SoakResult& r, int code) {
  return r.framesPerStage.count(code) > 0;
}

TEST_F(SoakTest, FromAFreshStoreEveryInvariantHoldsAndTheStoreReloadsTheSameProgress) {
  SoakResult r = run(11);
  ASSERT_TRUE(r.ok()) << r.failure << "\n" << r.report();
  EXPECT_GE(r.frames, kFrames);
  EXPECT_LE(r.peakLive, SoakConfig{}.maxLive);
  EXPECT_GE(r.reloadChecks, 1u) << "the end reloads the store";
  EXPECT_GT(r.input.presses, 500u);
  for (int code : {code::kOpening, code::kMenu, code::kVersus, code::kBattle})
    EXPECT_TRUE(visited(r, code)) << "state code " << code << "\n" << r.report();
}

// Each profile opens screens a fresh store does not: the late pages, the 48-figure battle, the
// garden.
TEST_F(SoakTest, FromEachPlayersProgressEveryInvariantHolds) {
  for (Profile p : soak::kProfiles) {
    SoakResult r = run(5, p, false, kFrames / 2);
    EXPECT_TRUE(r.ok()) << soak::nameOf(p) << ": " << r.failure << "\n" << r.report();
  }
}

// The monkey finds the gate: one of a few short runs from a garden player's progress gets there
// before a battle takes up the rest of its frames.
TEST_F(SoakTest, TheGardenIsReachedAndKeepsEveryInvariant) {
  bool reached = false;
  for (uint64_t seed = 1; seed <= 6 && !reached; ++seed) {
    SoakResult r = run(seed, Profile::Garden, false, kFrames / 2);
    ASSERT_TRUE(r.ok()) << r.failure << "\n" << r.report();
    reached = visited(r, code::kGarden);
  }
  EXPECT_TRUE(reached);
}

TEST_F(SoakTest, OneSeedAndOneStoreGiveTheSameRunFrameByFrame) {
  SoakResult a = run(23, Profile::Midway, true);
  SoakResult b = run(23, Profile::Midway, true);
  ASSERT_TRUE(a.ok()) << a.failure;
  ASSERT_EQ(a.frameHashes.size(), b.frameHashes.size());
  for (size_t i = 0; i < a.frameHashes.size(); ++i)
    ASSERT_EQ(a.frameHashes[i], b.frameHashes[i]) << "the runs part at frame " << i;
  EXPECT_EQ(a.digest, b.digest);
  EXPECT_EQ(a.report(), b.report());

  SoakResult other = run(24, Profile::Midway, true);
  EXPECT_NE(other.digest, a.digest) << "another seed plays another game";
}

}  // namespace
}  // namespace bp
