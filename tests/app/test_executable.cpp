// The executable as a player or a script starts it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/options.h"
#include "tests/support/temp_dir.h"

namespace {

struct Result {
  int code;
  std::string out;
};

Result run(const std::string& args) {
  std::string cmd = std::string(BLOOMPOT_BINARY) + " " + args + " 2>&1";
  Result r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string tempStore(const char* name) {
  return bp::testing::freshTempDir(name) + "/progress.db";
}

TEST(Executable, RunsHeadlessForAGivenNumberOfFrames) {
  Result r = run("--headless --frames 600 --store " + tempStore("exe_frames"));
  EXPECT_EQ(r.code, 0) << r.out;
}

TEST(Executable, BadOptionsExitWithCode2AndAMessage) {
  for (const char* args : {"--bogus", "--seed x", "--screen 12", "--frames 5", "--ads sometimes"}) {
    Result r = run(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.out.find("bloompot:"), std::string::npos) << args;
  }
}

TEST(Executable, HelpListsTheOptions) {
  Result r = run("--help");
  EXPECT_EQ(r.code, 0);
  for (const char* opt :
       {"--headless", "--seed", "--store", "--screen", "--ads", "--frames", "--shot", "--control"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST(Executable, VersionPrintsTheBuildsVersion) {
  Result r = run("--version");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, bp::versionText() + "\n");
  EXPECT_EQ(r.out.rfind("bloompot ", 0), 0u) << r.out;
}

TEST(Executable, ControlModeWritesOnlyJsonLines) {
  std::string store = tempStore("exe_control");
  Result r = run("--headless --control --store " + store +
                 " < /dev/null; printf 'step 2\\nstate\\nnope\\nquit\\n' | " +
                 std::string(BLOOMPOT_BINARY) + " --headless --control --store " + store);
  EXPECT_EQ(r.code, 0) << r.out;
  int lines = 0;
  size_t start = 0;
  while (start < r.out.size()) {
    size_t end = r.out.find('\n', start);
    std::string line = r.out.substr(start, end - start);
    EXPECT_EQ(line.front(), '{') << line;
    EXPECT_EQ(line.back(), '}') << line;
    ++lines;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  EXPECT_EQ(lines, 4);
}

TEST(Executable, ADamagedStoreIsMovedAsideNotOverwritten) {
  std::string store = tempStore("exe_damaged");
  {
    FILE* f = fopen(store.c_str(), "wb");
    fputs("this is not a database at all, but somebody's precious file", f);
    fclose(f);
  }
  Result r = run("--headless --frames 5 --store " + store);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("damaged"), std::string::npos) << r.out;
  bool movedAside = false;
  for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(store).parent_path()))
    if (e.path().filename().string().find("progress.db.damaged") == 0) movedAside = true;
  EXPECT_TRUE(movedAside);
}

}  // namespace
