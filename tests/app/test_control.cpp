#include <gtest/gtest.h>
#include <sys/stat.h>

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

// True when s is well-formed UTF-8, decoded code point by code point.
bool validUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    unsigned cp = n == 1 ? b : b & (0x7f >> n);
    for (int k = 1; k < n; ++k) {
      const unsigned char c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 2) return false;
      cp = cp << 6 | (c & 0x3f);
    }
    const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += n;
  }
  return true;
}

struct HostileLine {
  const char* name;
  std::string line;
  std::string answer;  // a part of the answer
};

void PrintTo(const HostileLine& c, std::ostream* os) {
  *os << c.name;
}

class ControlLine : public ::testing::TestWithParam<HostileLine> {};

TEST_P(ControlLine, IsAnsweredWithValidUtf8Json) {
  ControlFixture f(7, std::string("line_") + GetParam().name);
  const std::string a = f.run(GetParam().line);
  EXPECT_TRUE(validUtf8(a)) << a;
  EXPECT_EQ(a.rfind("{\"error\":\"", 0), 0u) << a;
  EXPECT_EQ(a.back(), '}');
  EXPECT_NE(a.find(GetParam().answer), std::string::npos) << a;
  EXPECT_EQ(f.run("state").find("\"frame\":0,"), 1u) << "nothing ran";
}

// "ж" is two bytes: 39 ASCII letters and one ж are 41 bytes, so a 40-byte cut would split it.
const HostileLine kHostileLines[] = {
    {"InvalidBytes", "\xff\xfe\x80", "unknown command '\\ufffd\\ufffd\\ufffd'"},
    {"Overlong", "\xc0\xaf", "'\\ufffd\\ufffd'"},
    {"Surrogate", "\xed\xa0\x80", "'\\ufffd\\ufffd\\ufffd'"},
    {"CutSequence", "ab\xe2\x82", "'ab\\ufffd\\ufffd'"},
    {"ExcerptEndsOnACharacter", std::string(39, 'a') + "\xd0\xb6tail",
     "'" + std::string(39, 'a') + "'"},
    {"ValidTextKept", "\xd0\xb6\xe2\x82\xac", "'\xd0\xb6\xe2\x82\xac'"},
    {"StepAboveTheBound", "step 100001", "at most 100000"},
    {"StepBeyondAnyInteger", "step 99999999999999999999999", "usage: step"},
    {"ShotWithoutAPath", "shot", "usage: shot"},
    {"BackgroundWithArgument", "background now", "usage: background"},
};

INSTANTIATE_TEST_SUITE_P(ControlProtocol, ControlLine, ::testing::ValuesIn(kHostileLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ControlProtocol, ShotRefusesWhatIsNotARegularFileWithoutWaiting) {
  ControlFixture f;
  const std::string dir = bp::testing::freshTempDir("shot_refused");
  const std::string fifo = dir + "/shot.png";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink(dir + "/nowhere/x.png", dir + "/dangling.png");
  for (const std::string& path : {fifo, dir, std::string("/dev/null"), dir + "/dangling.png"}) {
    const std::string a = f.run("shot " + path);
    EXPECT_EQ(a.rfind("{\"error\":\"cannot write " + path + ": ", 0), 0u) << a;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(ControlProtocol, BackgroundPutsTheGameAwayAndItGoesOn) {
  ControlFixture f;
  f.run("step 472");  // the opening has built the menu
  f.runner->game().main.score = 321;
  const std::string before = f.run("state");
  EXPECT_EQ(f.run("background"), before) << "answered like state, the game where it was";
  EXPECT_EQ(f.runner->store().get("score"), 321) << "the put-away saved";
  EXPECT_NE(f.run("step 1").find("\"frame\":473,"), std::string::npos);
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
