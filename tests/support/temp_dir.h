// A fresh folder for one test's files. Test processes run side by side (ctest -j, and more than
// one build on a machine), so the folder is named after the test and the process.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace bp::testing {

inline std::string freshTempDir(const std::string& what) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string dir = ::testing::TempDir() + "bloompot_" + what + "_" +
                    (info ? std::string(info->name()) : std::string("x")) + "_" +
                    std::to_string(getpid());
  for (char& c : dir)
    if (c == '/' && &c > dir.data() + ::testing::TempDir().size()) c = '_';
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A file name of this test and process alone, in the temporary folder; `ext` ends it (".png").
inline std::string tempFile(const std::string& what, const std::string& ext) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return ::testing::TempDir() + "bloompot_" + what + "_" +
         (info ? std::string(info->name()) : std::string("x")) + "_" + std::to_string(getpid()) +
         ext;
}

}  // namespace bp::testing
