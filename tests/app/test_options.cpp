#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "tests/support/temp_dir.h"

namespace bp {
namespace {

// Puts a program name in front, as argv has one, so the tests list just the options. args is taken
// by value, which leaves the caller's list unchanged.
bool parse(std::vector<const char*> args, Options* o, std::string* err) {
  args.insert(args.begin(), "bloompot");
  return parseOptions(static_cast<int>(args.size()), args.data(), o, err);
}

TEST(Options, Defaults) {
  Options o;
  std::string err;
  ASSERT_TRUE(parse({}, &o, &err));
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.settings.screenW, 1080);
  EXPECT_EQ(o.settings.screenH, 1920);
  EXPECT_EQ(o.ads, AdFill::Fill);
  EXPECT_EQ(o.settings.adAppKey, "Qm7Tz2RbW9cEx4LpHs6V");
  EXPECT_EQ(o.settings.adChannel, "10053");
  EXPECT_EQ(o.settings.adScene, "Hq3WmZt8Ks1PdYe5Rua");
}

TEST(Options, ParsesEveryOption) {
  Options o;
  std::string err;
  ASSERT_TRUE(parse({"--headless", "--control", "--seed", "42", "--store", "/tmp/x.db", "--screen",
                     "1080x2340", "--ads", "none", "--frames", "600", "--shot", "10:/tmp/a.png",
                     "--shot", "20:b.png", "--ad-channel", "7"},
                    &o, &err))
      << err;
  EXPECT_TRUE(o.headless && o.control);
  EXPECT_EQ(o.settings.seed, 42u);
  EXPECT_EQ(o.storePath, "/tmp/x.db");
  EXPECT_EQ(o.settings.screenH, 2340);
  EXPECT_EQ(o.ads, AdFill::None);
  EXPECT_EQ(*o.frames, 600u);
  // Repeated --shot options add up in the order given. The size is asserted first, so a missing
  // shot ends the test instead of reading past the end of the vector.
  ASSERT_EQ(o.shots.size(), 2u);
  EXPECT_EQ(o.shots[1].frame, 20u);
  EXPECT_EQ(o.shots[1].path, "b.png");
  EXPECT_EQ(o.settings.adChannel, "7");
}

// Covers an unknown name, a missing value, values that are malformed, zero or empty, a settings
// file that does not exist, and --frames and --control without the --headless they come with
// above.
TEST(Options, BadInputIsRejectedWithAMessage) {
  const std::vector<std::vector<const char*>> bad = {{"--nope"},
                                                     {"--seed"},
                                                     {"--seed", "-3"},
                                                     {"--seed", "12x"},
                                                     {"--screen", "1080"},
                                                     {"--screen", "0x5"},
                                                     {"--ads", "maybe"},
                                                     {"--frames", "1"},
                                                     {"--shot", "5"},
                                                     {"--shot", "x:a"},
                                                     {"--control"},
                                                     {"--store", ""},
                                                     {"--settings", "/nonexistent/bloompot.conf"}};
  for (const auto& args : bad) {
    // Fresh for each case, so a message left by an earlier one cannot satisfy the check below.
    Options o;
    std::string err;
    EXPECT_FALSE(parse(args, &o, &err)) << args[0];
    EXPECT_FALSE(err.empty()) << args[0];
  }
}

// The table behind --help and the manual page names only options the parser knows, each with
// an argument exactly when the parser takes one.
TEST(Options, TheOptionTableMatchesTheParser) {
  for (const OptionDoc& row : optionTable()) {
    Options o;
    std::string err;
    bool ok = parse({row.name}, &o, &err);
    EXPECT_EQ(err.find("unknown option"), std::string::npos) << row.name;
    EXPECT_EQ(*row.argument != 0, !ok && err.find("needs a value") != std::string::npos)
        << row.name << ": " << err;
  }
  std::istringstream help(usage());
  std::string line;
  while (std::getline(help, line)) EXPECT_LE(line.size(), 94u) << line;
}

// ---- Settings files and store paths from outside ---------------------------------------------

struct SettingsCase {
  const char* name;
  // Leaves something at path; returns the path to give (path itself, or another).
  std::string (*make)(const std::string& path);
  const char* error;  // a part of the message, or nullptr when the file is read
};

std::string written(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

const SettingsCase kSettingsCases[] = {
    {"BomAndCrlf",
     [](const std::string& p) {
       return written(p, "\xEF\xBB\xBF# ads\r\nad_app_key=abc\r\nad_channel=9\r\n\r\n");
     },
     nullptr},
    {"Folder",
     [](const std::string& p) {
       std::filesystem::create_directories(p);
       return p;
     },
     "is a folder"},
    {"Fifo",
     [](const std::string& p) {
       mkfifo(p.c_str(), 0600);
       return p;
     },
     "is not a regular file"},
    {"EndlessDevice", [](const std::string&) { return std::string("/dev/zero"); },
     "is not a regular file"},
    {"TooBig", [](const std::string& p) { return written(p, std::string(70000, '#')); },
     "is larger than 64 KiB"},
    {"Missing", [](const std::string& p) { return p; }, "cannot read settings file"},
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingsFile : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFile, IsReadOnlyWhenItIsASmallRegularFile) {
  const SettingsCase& c = GetParam();
  const std::string path = c.make(bp::testing::freshTempDir("settings") + "/bloompot.conf");
  Options o;
  std::string err;
  const bool ok = parse({"--settings", path.c_str()}, &o, &err);
  if (!c.error) {
    ASSERT_TRUE(ok) << err;
    EXPECT_EQ(o.settings.adAppKey, "abc");
    EXPECT_EQ(o.settings.adChannel, "9");
  } else {
    EXPECT_FALSE(ok);
    EXPECT_NE(err.find(c.error), std::string::npos) << err;
  }
}

INSTANTIATE_TEST_SUITE_P(Options, SettingsFile, ::testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Options, AStorePathThatIsNotARegularFileIsRefusedAndLeftAlone) {
  const std::string dir = bp::testing::freshTempDir("store_path");
  const std::string folder = dir + "/progress.db", fifo = dir + "/fifo.db";
  std::filesystem::create_directories(folder);
  written(folder + "/keep", "mine");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {folder, fifo, std::string("/dev/null")}) {
    Options o;
    std::string err;
    EXPECT_FALSE(parse({"--store", path.c_str()}, &o, &err)) << path;
    EXPECT_NE(err.find("bad value for --store: " + path + " is "), std::string::npos) << err;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::exists(folder + "/keep"));
  EXPECT_FALSE(std::filesystem::exists(folder + ".damaged-1"));
  Options o;
  std::string err;
  EXPECT_TRUE(parse({"--store", (dir + "/new.db").c_str()}, &o, &err)) << err;
}

}  // namespace
}  // namespace bp
