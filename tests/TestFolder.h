#pragma once
// A fresh, empty folder for one test, named after the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quobble {

inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / (prefix + "-" + info->name());
  std::filesystem::remove_all(folder);
  return folder;
}

}  // namespace quobble
