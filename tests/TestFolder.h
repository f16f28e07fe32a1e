#pragma once
// A fresh, empty folder for one test, named after its suite and the test, so
// that ctest can run the tests of one file side by side, and after the
// process, so that two builds' test runs on one machine never share one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace quobble {

inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Parameterised tests have a '/' in their names.
  std::string name = prefix + "-" + info->test_suite_name() + "-" + info->name() + "-" +
                     std::to_string(::getpid());
  std::replace(name.begin(), name.end(), '/', '_');
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(folder);
  return folder;
}

}  // namespace quobble
