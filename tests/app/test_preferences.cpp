// The preferences file: what it reads, what it writes, and that a write is whole or nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "app/preferences.h"
#include "tests/support/temp_dir.h"

namespace bp {
namespace {

struct ParseCase {
  const char* name;
  const char* text;
  Preferences want;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name;
}

Preferences prefs(Sound s, bool full, bool move, bool catching) {
  Preferences p;
  p.sound = s;
  p.fullScreen = full;
  p.moveHint = move;
  p.catchHint = catching;
  return p;
}

class PreferencesParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PreferencesParse, ReadsWhatItKnowsAndKeepsTheDefaultsForTheRest) {
  EXPECT_EQ(parsePreferences(GetParam().text), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesParse,
    ::testing::Values(
        ParseCase{"Empty", "", Preferences{}},
        ParseCase{"All", "sound=off\nfullscreen=yes\nmove_hint=due\ncatch_hint=due\n",
                  prefs(Sound::Off, true, true, true)},
        ParseCase{"MusicOff", "sound=music-off", prefs(Sound::MusicOff, false, false, false)},
        ParseCase{"CrlfBomAndSpaces", "\xEF\xBB\xBFsound = off \r\nfullscreen=yes\r\n",
                  prefs(Sound::Off, true, false, false)},
        ParseCase{"BadValuesAndUnknownKeys",
                  "sound=loud\nfullscreen=1\nvolume=3\n=on\nnoequals\n# sound=off\n",
                  Preferences{}},
        ParseCase{"TheLastWordWins", "sound=off\nsound=on\nmove_hint=due\nmove_hint=done\n",
                  Preferences{}}),
    [](const ::testing::TestParamInfo<ParseCase>& i) { return std::string(i.param.name); });

TEST(Preferences, WhatIsWrittenReadsBackTheSame) {
  for (Sound s : {Sound::On, Sound::MusicOff, Sound::Off})
    for (int bits = 0; bits < 8; ++bits) {
      Preferences p = prefs(s, bits & 1, bits & 2, bits & 4);
      EXPECT_EQ(parsePreferences(formatPreferences(p)), p) << formatPreferences(p);
    }
}

TEST(Preferences, TheSpeakerCyclesOnMusicOffOffAndBack) {
  EXPECT_EQ(nextSound(Sound::On), Sound::MusicOff);
  EXPECT_EQ(nextSound(Sound::MusicOff), Sound::Off);
  EXPECT_EQ(nextSound(Sound::Off), Sound::On);
  EXPECT_TRUE(musicOn(Sound::On) && effectsOn(Sound::On));
  EXPECT_TRUE(!musicOn(Sound::MusicOff) && effectsOn(Sound::MusicOff));
  EXPECT_TRUE(!musicOn(Sound::Off) && !effectsOn(Sound::Off));
}

TEST(Preferences, TheFileSitsBesideTheStore) {
  EXPECT_EQ(preferencesPath("/home/a/.local/share/bloompot/progress.db"),
            "/home/a/.local/share/bloompot/preferences");
  EXPECT_EQ(preferencesPath("progress.db"), "preferences");
  EXPECT_EQ(preferencesPath(""), "");
}

TEST(Preferences, SavedWholeOverTheOldFileAndLoadedBack) {
  const std::string dir = testing::freshTempDir("prefs");
  const std::string path = dir + "/preferences";
  std::string message;
  EXPECT_EQ(loadPreferences(path, &message), Preferences{});
  EXPECT_EQ(message, "") << "no file yet is no news";
  const Preferences p = prefs(Sound::MusicOff, true, true, false);
  ASSERT_TRUE(savePreferences(path, p, &message)) << message;
  ASSERT_TRUE(savePreferences(path, p, &message)) << "over the old one: " << message;
  EXPECT_EQ(loadPreferences(path, &message), p);
  EXPECT_FALSE(std::filesystem::exists(path + ".new")) << "no temporary file is left";
  // A leftover link at the temporary name is replaced, never followed.
  const std::string victim = dir + "/victim";
  std::ofstream(victim) << "keep";
  std::filesystem::create_symlink(victim, path + ".new");
  ASSERT_TRUE(savePreferences(path, prefs(Sound::Off, false, false, false), &message));
  std::stringstream kept;
  kept << std::ifstream(victim).rdbuf();
  EXPECT_EQ(kept.str(), "keep");
  EXPECT_EQ(loadPreferences(path).sound, Sound::Off);
}

TEST(Preferences, AFolderOrAFifoIsNotReadAndAFolderThatCannotBeWrittenSaysSo) {
  const std::string dir = testing::freshTempDir("prefs_odd");
  std::string message;
  std::filesystem::create_directory(dir + "/preferences");
  EXPECT_EQ(loadPreferences(dir + "/preferences", &message), Preferences{});
  EXPECT_NE(message, "");
  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
  EXPECT_EQ(loadPreferences(dir + "/fifo", &message), Preferences{}) << "and it did not wait";
  EXPECT_NE(message, "");
  EXPECT_FALSE(savePreferences(dir + "/missing/preferences", Preferences{}, &message));
  EXPECT_NE(message, "");
}

}  // namespace
}  // namespace bp
