// Places for one test's files. Test processes run side by side (ctest -j, and more than one
// build on a machine), so every name is made of the test's and the process's.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace bp::testing {

// In the temporary folder: "bloompot_<what>_<test>_<pid>", a parameterised test's slashes
// turned into underscores so the name stays one path component.
inline std::string tempName(const std::string& what) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "bloompot_" + what + "_" +
                     (info ? std::string(info->name()) : std::string("x")) + "_" +
                     std::to_string(getpid());
  for (char& c : name)
    if (c == '/') c = '_';
  return ::testing::TempDir() + name;
}

// A fresh folder, empty.
inline std::string freshTempDir(const std::string& what) {
  std::string dir = tempName(what);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A file of this test and process alone; `ext` ends it (".png").
inline std::string tempFile(const std::string& what, const std::string& ext) {
  return tempName(what) + ext;
}

}  // namespace bp::testing
