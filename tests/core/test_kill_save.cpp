// Progress survives a kill at any moment: a process saving the game in a loop is killed at
// random moments, and after every kill the store holds one save whole, never a mix, and never
// less than what a save that had returned wrote.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/game.h"
#include "engine/ads.h"
#include "engine/app_services.h"
#include "engine/store.h"
#include "tests/support/child.h"
#include "tests/support/temp_dir.h"

namespace bp {
namespace {

// Every key of a save carries the save's generation, so a mix of two saves shows.
void saveGeneration(MainC& m, int gen) {
  m.score = gen;
  m.kgtg = gen;
  m.kgad = gen;
  m.kgbk = gen;
  for (int& a : m.amts) a = gen;
  m.savebook();
}

[[noreturn]] void saverChild(const std::string& path, int ackFd) {
  Store store;
  store.open(path);
  LocalAds ads;
  AppServices app;
  Game game(Settings{}, Platform{&store, &ads, nullptr, &app});
  game.start();
  int gen = store.get("score");
  for (;;) {
    saveGeneration(game.main, ++gen);
    // Acknowledge only after the save has returned: from here on it must never be lost.
    if (write(ackFd, &gen, sizeof gen) != sizeof gen) _exit(3);
  }
}

TEST(KillSafety, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewProgressWhole) {
  std::string dir = testing::freshTempDir("kill_save");
  std::string path = dir + "/progress.db";
  sharedContent();  // built once before forking, so each child starts saving at once

  std::mt19937 rng(20261222);
  int acked = 0;
  constexpr int kKills = 500;
  for (int k = 0; k < kKills; ++k) {
    const testing::Child child = testing::forkChild([&](int fd) { saverChild(path, fd); });
    ASSERT_GE(child.pid, 0);
    const pid_t pid = child.pid;
    // Wait for the child's first save, so that every kill lands in the saving loop whatever the
    // machine's load, then kill it a random moment later.
    int gen;
    if (read(child.fd, &gen, sizeof gen) == sizeof gen) acked = gen;
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (read(child.fd, &gen, sizeof gen) == sizeof gen) acked = gen;
    close(child.fd);

    Store check;
    std::string message;
    ASSERT_TRUE(check.open(path, &message)) << message;
    ASSERT_EQ(message, "") << "kill " << k;
    const int stored = check.get("score");
    ASSERT_GE(stored, acked) << "a save that had returned was lost (kill " << k << ")";
    for (const char* key : {"kgtg", "kgad", "kgbk", "amts0", "amts7", "amts12"})
      ASSERT_EQ(check.get(key), stored) << key << " mixes two saves (kill " << k << ")";
    ASSERT_EQ(check.get("rnc"), 2);
    ASSERT_EQ(check.get("rmc"), 46);
    acked = stored;
  }
  EXPECT_GT(acked, kKills) << "too few saves completed for the kills to land inside saves";
}

}  // namespace
}  // namespace bp
