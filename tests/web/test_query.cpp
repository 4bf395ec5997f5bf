#include <gtest/gtest.h>

#include "web/query.h"

namespace bp {
namespace {

const std::string kStore = "/bloompot/progress.db";

TEST(WebQuery, AnEmptyQueryIsTheDesktopDefaults) {
  for (const char* q : {"", "?"}) {
    WebOptions w;
    std::string err;
    ASSERT_TRUE(webOptionsFromQuery(q, kStore, &w, &err)) << err;
    EXPECT_FALSE(w.control);
    EXPECT_FALSE(w.options.headless);
    EXPECT_EQ(w.options.settings.seed, 1u);
    EXPECT_EQ(w.options.settings.screenW, 1080);
    EXPECT_EQ(w.options.settings.screenH, 1920);
    EXPECT_EQ(w.options.ads, AdFill::Fill);
    EXPECT_EQ(w.options.storePath, kStore);
  }
}

TEST(WebQuery, ReadsTheOptionsItMirrors) {
  WebOptions w;
  std::string err;
  ASSERT_TRUE(webOptionsFromQuery("?seed=42&ads=none&screen=540x960&control=1", kStore, &w, &err))
      << err;
  EXPECT_TRUE(w.control);
  EXPECT_TRUE(w.options.headless);  // ads close as headless ones do, so answers match
  EXPECT_EQ(w.options.settings.seed, 42u);
  EXPECT_EQ(w.options.ads, AdFill::None);
  EXPECT_EQ(w.options.settings.screenW, 540);
  EXPECT_EQ(w.options.settings.screenH, 960);
}

TEST(WebQuery, DecodesEscapesAndLeavesOtherKeysAndTheStoreAlone) {
  struct Case {
    const char* query;
    uint64_t seed;
    bool control;
  };
  const Case cases[] = {
      {"se%65d=7", 7, false},                       // an escaped key
      {"seed=%37%38", 78, false},                   // an escaped value
      {"utm_source=x&seed=3&from=home", 3, false},  // keys of others
      {"store=/etc/passwd&seed=4", 4, false},       // no way to move the store
      {"seed=1&seed=9", 9, false},                  // the last one counts, as on a command line
      {"control=0&seed=2", 2, false},               // only 1 asks for the control mode
      {"control=1", 1, true},
      {"control", 1, false},
  };
  for (const Case& c : cases) {
    WebOptions w;
    std::string err;
    ASSERT_TRUE(webOptionsFromQuery(c.query, kStore, &w, &err)) << c.query << ": " << err;
    EXPECT_EQ(w.options.settings.seed, c.seed) << c.query;
    EXPECT_EQ(w.control, c.control) << c.query;
    EXPECT_EQ(w.options.storePath, kStore) << c.query;
  }
}

TEST(WebQuery, ABadValueGivesTheDesktopMessageAndTheDefaults) {
  for (const char* q :
       {"seed=-1", "seed=", "ads=maybe", "screen=12", "screen=0x5", "seed=1%", "screen=540x960+"}) {
    WebOptions w;
    w.control = true;
    std::string err;
    EXPECT_FALSE(webOptionsFromQuery(q, kStore, &w, &err)) << q;
    EXPECT_NE(err.find("bad value for --"), std::string::npos) << q << ": " << err;
    EXPECT_FALSE(w.control) << q;
    EXPECT_EQ(w.options.settings.seed, 1u) << q;
    EXPECT_EQ(w.options.storePath, kStore) << q;
  }
}

}  // namespace
}  // namespace bp
