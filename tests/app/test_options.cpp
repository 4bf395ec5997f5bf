#include <gtest/gtest.h>

#include <sstream>

#include "app/options.h"

namespace bp {
namespace {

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
  ASSERT_EQ(o.shots.size(), 2u);
  EXPECT_EQ(o.shots[1].frame, 20u);
  EXPECT_EQ(o.shots[1].path, "b.png");
  EXPECT_EQ(o.settings.adChannel, "7");
}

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

}  // namespace
}  // namespace bp
