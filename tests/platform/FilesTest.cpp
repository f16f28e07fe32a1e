#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/Resources.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = FreshTestFolder("files"); }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(FilesTest, AtomicWriteInterruptedBeforeRenameLeavesOldFileWhole) {
  const fs::path save = dir / "nested" / "save.json";
  ASSERT_TRUE(Files::WriteAtomic(save, "old"));
  // The process dies after the temporary file is written but before the rename.
  const auto temporary = Files::WriteTemporary(save, "new and longer");
  ASSERT_TRUE(temporary);
  EXPECT_EQ(Files::Read(save), "old");
  // The next save replaces both the stale temporary file and the old content.
  ASSERT_TRUE(Files::WriteAtomic(save, "newest"));
  EXPECT_EQ(Files::Read(save), "newest");
  EXPECT_FALSE(fs::exists(*temporary));
}

TEST_F(FilesTest, FailedWriteReportsFailureAndKeepsTheFile) {
  const fs::path save = dir / "save.json";
  ASSERT_TRUE(Files::WriteAtomic(save, "kept"));
  fs::create_directories(dir / "save.json.tmp");  // the temporary cannot be created
  EXPECT_FALSE(Files::WriteAtomic(save, "lost"));
  EXPECT_EQ(Files::Read(save), "kept");
  EXPECT_FALSE(Files::Read(dir / "missing.json"));
}

TEST_F(FilesTest, ResourcesListAFolderSortedAndFiltered) {
  fs::create_directories(dir / "Patterns" / "sub");
  for (const char* name : {"b.json", "a.json", "c.txt"})
    Files::WriteAtomic(dir / "Patterns" / name, "{}");
  const Resources resources(dir);
  EXPECT_EQ(resources.List("Patterns", ".json"),
            (std::vector<std::string>{"Patterns/a.json", "Patterns/b.json"}));
  EXPECT_EQ(resources.List("Missing").size(), 0u);
}

}  // namespace
}  // namespace quobble
