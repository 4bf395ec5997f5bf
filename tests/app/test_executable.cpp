// The executable as a player or a script starts it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/options.h"
#include "tests/support/temp_dir.h"

namespace {

// code is the exit status, or -1 when the command could not be started or did not exit normally.
struct Result {
  int code;
  std::string out;
};

Result run(const std::string& args) {
  // The shell runs this line, so args may hold pipes and redirections. The appended 2>&1 then
  // belongs to the last command alone.
  std::string cmd = std::string(BLOOMPOT_BINARY) + " " + args + " 2>&1";
  Result r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // pclose waits for the command to end and returns a wait status, from which the exit code has to
  // be extracted.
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
  // "--frames 5" is a valid number but is refused here because --headless is absent.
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

// Two runs share the store. The first gets empty input and must print nothing; the second gets
// four commands, the unknown "nope" included, and must answer each with one line. Any stray output
// on stdout would fail the brace checks or the count.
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
    // Text after the last newline still counts as a line; output that ends in a newline leaves the
    // loop by its condition.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  EXPECT_EQ(lines, 4);
}

TEST(Executable, ADamagedStoreIsMovedAsideNotOverwritten) {
  std::string store = tempStore("exe_damaged");
  {
    // The block closes the file before the program opens it.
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

// A game under the control protocol that has answered its first command: it holds its store.
struct RunningGame {
  pid_t pid = -1;
  int in = -1;
  explicit RunningGame(const std::string& store) {
    int toGame[2], fromGame[2];
    if (pipe(toGame) != 0 || pipe(fromGame) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(toGame[0], 0);
      dup2(fromGame[1], 1);
      close(toGame[1]);
      close(fromGame[0]);
      execl(BLOOMPOT_BINARY, BLOOMPOT_BINARY, "--headless", "--control", "--store", store.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toGame[0]);
    close(fromGame[1]);
    in = toGame[1];
    char c = 0;
    if (write(in, "state\n", 6) != 6) return;
    while (read(fromGame[0], &c, 1) == 1 && c != '\n') {
    }
    close(fromGame[0]);
  }
  // Ends as a crash would: no word, no clean-up.
  void kill9() {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(in);
  }
};

TEST(Executable, ASecondCopyOnTheSameStoreSaysSoAndLeavesUntilTheFirstIsGone) {
  const std::string store = tempStore("exe_second_copy");
  RunningGame first(store);
  ASSERT_GT(first.pid, 0);
  Result second = run("--headless --frames 5 --store " + store);
  EXPECT_EQ(second.code, 3) << second.out;
  EXPECT_NE(second.out.find("bloompot: Bloompot is already running"), std::string::npos)
      << second.out;
  Result elsewhere = run("--headless --frames 5 --store " + tempStore("exe_second_copy_other"));
  EXPECT_EQ(elsewhere.code, 0) << "another store is another game: " << elsewhere.out;

  first.kill9();
  Result after = run("--headless --frames 5 --store " + store);
  EXPECT_EQ(after.code, 0) << "a killed game leaves no lock behind: " << after.out;
}

}  // namespace
