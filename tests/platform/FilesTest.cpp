#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/Files.h"
#include "platform/Log.h"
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
  fs::create_directories(dir);
  std::ofstream(dir / "plain") << "a file where a folder should be";
  LogCapture log;
  EXPECT_FALSE(Files::WriteAtomic(dir / "plain" / "save.json", "lost"));
  EXPECT_EQ(log.CountOf(LogType::Warning), 1u);
  EXPECT_FALSE(Files::Read(dir / "missing.json"));
}

// Whatever a stale temporary file is, the write replaces it and the record
// lands in the data folder as a regular file; nothing outside is touched and
// nothing blocks (a FIFO opened for writing would wait for a reader).
TEST_F(FilesTest, AStaleTemporaryOfAnyKindIsReplaced) {
  const fs::path outside = dir / "outside";
  const fs::path data = dir / "data";
  const fs::path save = data / "save.json";
  const fs::path temporary = data / "save.json.tmp";
  const struct {
    const char* kind;
    std::function<void()> make;
  } cases[] = {
      {"file", [&] { std::ofstream(temporary) << "half a record"; }},
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(temporary.c_str(), 0644), 0); }},
      {"folder",
       [&] {
         fs::create_directories(temporary / "inner");
         std::ofstream(temporary / "inner" / "f") << "x";
       }},
      {"link to a file outside", [&] { fs::create_symlink(outside / "victim", temporary); }},
      {"dangling link", [&] { fs::create_symlink(outside / "created", temporary); }},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(outside);
    fs::create_directories(data);
    std::ofstream(outside / "victim") << "theirs";
    c.make();
    EXPECT_TRUE(Files::WriteAtomic(save, "record")) << c.kind;
    EXPECT_EQ(Files::Read(save), "record") << c.kind;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save))) << c.kind;
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary))) << c.kind;
    EXPECT_EQ(Files::Read(outside / "victim"), "theirs") << c.kind;
    EXPECT_FALSE(fs::exists(outside / "created")) << c.kind;
  }
}

// Reads never block and never follow a link unless asked to; a link at the
// file's own path is replaced by the write, never written through.
TEST_F(FilesTest, ReadsRefuseLinksAndSpecialFilesAtOnce) {
  fs::create_directories(dir);
  std::ofstream(dir / "target") << "elsewhere";
  fs::create_symlink(dir / "target", dir / "link");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  std::string error;
  EXPECT_FALSE(Files::Read(dir / "link", Files::kMaxReadBytes, &error));
  EXPECT_EQ(error, "it is a symbolic link");
  EXPECT_EQ(Files::Read(dir / "link", Files::kMaxReadBytes, nullptr, Files::Links::Follow),
            "elsewhere");
  EXPECT_FALSE(Files::Read(dir / "fifo", Files::kMaxReadBytes, &error));
  EXPECT_EQ(error, "it is not a regular file");
  EXPECT_FALSE(Files::OpenForReading(dir / "fifo", &error));
  EXPECT_FALSE(Files::OpenForReading(dir / "link", &error));
  ASSERT_TRUE(Files::WriteAtomic(dir / "link", "mine"));
  EXPECT_EQ(Files::Read(dir / "target"), "elsewhere");
  EXPECT_EQ(Files::Read(dir / "link"), "mine");
}

TEST_F(FilesTest, AnAppendEndsATornLineAndNeverGoesThroughALinkOrBlocks) {
  fs::create_directories(dir);
  const fs::path log = dir / "events.jsonl";
  ASSERT_TRUE(Files::AppendLine(log, "first"));
  std::ofstream(log, std::ios::app) << "torn";  // a write cut short: no line break
  ASSERT_TRUE(Files::AppendLine(log, "second"));
  EXPECT_EQ(Files::Read(log), "first\ntorn\nsecond\n");

  fs::create_symlink(dir / "created", dir / "dangling");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  std::string error;
  EXPECT_FALSE(Files::AppendLine(dir / "dangling", "x", &error));
  EXPECT_EQ(error, "it is a symbolic link");
  EXPECT_FALSE(fs::exists(dir / "created"));
  EXPECT_FALSE(Files::AppendLine(dir / "fifo", "x", &error));
  EXPECT_EQ(error, "it is not a regular file");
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
