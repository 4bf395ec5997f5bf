/*
 * Checks the text protocol of Control by handing it command lines directly, without a process or a
 * pipe. Each test builds a ControlFixture, which owns a headless runner on a new store, and looks
 * for fragments in the one-line JSON answers. The frame number in those answers shows whether a
 * command advanced the game.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/control.h"
#include "app/runner.h"
#include "tests/support/temp_dir.h"

namespace bp {
namespace {

// A runner on a fresh store file in a temporary folder.
struct ControlFixture {
  // The folder is named after the seed unless dir is given, so fixtures with the same seed need
  // different dirs to keep their stores apart.
  explicit ControlFixture(uint64_t seed = 7, std::string dir = {}) {
    dir = bp::testing::freshTempDir("control_" + (dir.empty() ? std::to_string(seed) : dir));
    options.headless = true;
    options.control = true;
    options.seed = options.settings.seed = seed;
    options.storePath = dir + "/progress.db";
    runner = std::make_unique<Runner>(options);
    control = std::make_unique<Control>(*runner);
  }
  // Drops the quit flag; a test that needs it calls handle itself.
  std::string run(const std::string& line) {
    bool quit = false;
    return control->handle(line, &quit);
  }
  Options options;
  // Declared before control so that it is destroyed after it, as control refers to the runner.
  std::unique_ptr<Runner> runner;
  std::unique_ptr<Control> control;
};

TEST(ControlProtocol, AnswersEveryCommandWithOneJsonLine) {
  ControlFixture f;
  std::string s = f.run("state");
  EXPECT_EQ(s.front(), '{');
  EXPECT_EQ(s.find('\n'), std::string::npos);
  // The comma closes the number, so frame 0 cannot be mistaken for the start of a longer one.
  EXPECT_NE(s.find("\"frame\":0,"), std::string::npos);
  EXPECT_NE(s.find("\"stage\":0,"), std::string::npos);
  EXPECT_NE(s.find("\"score\":200,"), std::string::npos);
  EXPECT_NE(s.find("\"trgz\":[0,0,0]"), std::string::npos);
  EXPECT_NE(s.find("\"rn\":[0,1]"), std::string::npos);
  EXPECT_NE(s.find("\"quit\":false}"), std::string::npos);

  std::string st = f.run("step 3");
  EXPECT_NE(st.find("\"frame\":3,"), std::string::npos);
  EXPECT_EQ(f.run("tap 0 0"), "{\"ok\":true}");
  EXPECT_EQ(f.run("down 1.5 -2"), "{\"ok\":true}");
  EXPECT_EQ(f.run("up 1.5 -2"), "{\"ok\":true}");
  EXPECT_EQ(f.run("back"), "{\"ok\":true}");
  EXPECT_EQ(f.run("ads skip"), "{\"ok\":true}");
  std::string stepped = f.run("step");
  // A step without a count answers with the state after it, and asking for the state changes
  // nothing.
  EXPECT_EQ(stepped, f.run("state"));

  // The argument is a path prefix: wall02 is listed and bar0 is left out.
  std::string objs = f.run("objects wall0");
  EXPECT_EQ(objs.rfind("{\"objects\":[", 0), 0u);
  EXPECT_NE(objs.find("\"path\":\"wall02\""), std::string::npos);
  EXPECT_NE(objs.find("\"order\":null"), std::string::npos);
  EXPECT_NE(objs.find("\"trigger\":false"), std::string::npos);
  EXPECT_EQ(objs.find("\"path\":\"bar0\""), std::string::npos);
}

TEST(ControlProtocol, MalformedCommandsGetAnErrorAndTheGameGoesOn) {
  ControlFixture f;
  for (const char* bad :
       {"", "jump", "step -1", "step x", "step 1 2", "tap 1", "tap a b", "tap 1 nan", "down 1 2 3",
        "ads maybe", "objects a b", "shot", "state now", "\x01\x02"}) {
    std::string a = f.run(bad);
    EXPECT_EQ(a.rfind("{\"error\":\"", 0), 0u) << bad << " -> " << a;
    EXPECT_EQ(a.back(), '}');
  }
  // Frame 2 after two steps also proves that none of the rejected commands, "step 1 2" among them,
  // moved the game on.
  EXPECT_NE(f.run("step 2").find("\"frame\":2,"), std::string::npos);
}

TEST(ControlProtocol, QuitAnswersOkAndEndsTheSession) {
  ControlFixture f;
  bool quit = false;
  EXPECT_EQ(f.control->handle("quit", &quit), "{\"ok\":true}");
  EXPECT_TRUE(quit);
}

TEST(ControlProtocol, ShotWritesAPng) {
  ControlFixture f;
  std::string path = bp::testing::freshTempDir("shot") + "/shot.png";
  // Removes any earlier file, so the signature read below can only come from this shot.
  std::remove(path.c_str());
  EXPECT_EQ(f.run("shot " + path), "{\"ok\":true}");
  std::ifstream in(path, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG file starts with a byte that is not text, followed by these three letters.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

TEST(ControlProtocol, SameSeedSameStoreSameCommandsGiveIdenticalAnswers) {
  const std::vector<std::string> script = {
      "step 100", "tap 0 0",   "step 50",  "objects", "down 2 3", "step 20", "up 2 3",
      "step 400", "tap -3 -1", "step 300", "back",    "step 5",   "objects", "state"};
  std::string a, b;
  for (std::string* out : {&a, &b}) {
    // Same seed but separate stores, so the second pass does not start from what the first one
    // saved.
    ControlFixture f(99, out == &a ? "det_a" : "det_b");
    for (const std::string& cmd : script) *out += f.run(cmd) + "\n";
  }
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace bp
