#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/Log.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebStorage.h"
#endif

namespace quobble {
namespace fs = std::filesystem;

fs::path Files::DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "quobble";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "quobble";
  return fs::path("quobble-data");
}

namespace {

std::optional<std::string> Refuse(std::string* error, std::string reason, int fd = -1) {
  if (fd >= 0) ::close(fd);
  if (error) *error = std::move(reason);
  return std::nullopt;
}

std::string OpenFailure(int number, Files::Links links) {
  if (number == ENOENT) return "it does not exist";
  // O_NOFOLLOW's refusal of a link (ELOOP on Linux, EMLINK on the BSDs).
  if (links == Files::Links::Refuse && (number == ELOOP || number == EMLINK))
    return "it is a symbolic link";
  // A FIFO opened for writing without a reader, or a device.
  if (number == ENXIO || number == ENODEV) return "it is not a regular file";
  return std::strerror(number);
}

// "16 MiB" for a whole number of mebibytes, else "1000 bytes".
std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kMebibyte = 1u << 20;
  if (bytes >= kMebibyte && bytes % kMebibyte == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// A descriptor of the regular file at `path` opened with `flags`, or -1 with
// the reason in `error`. Non-blocking, so that opening a FIFO or a device
// returns at once; the type is checked on the open file, not on the path
// (its status goes to `status` when given, so a reader asks only once).
int OpenRegular(const fs::path& path, int flags, Files::Links links, std::string* error,
                struct stat* status = nullptr) {
  flags |= O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  if (links == Files::Links::Refuse) flags |= O_NOFOLLOW;
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    Refuse(error, OpenFailure(errno, links));
    return -1;
  }
  struct stat own {};
  struct stat& info = status ? *status : own;
  if (::fstat(fd, &info) != 0) {
    Refuse(error, std::strerror(errno), fd);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    Refuse(error, "it is not a regular file", fd);
    return -1;
  }
  if (status) *status = info;
  return fd;
}

// Writes all of `content`, resuming after interruptions and short writes.
bool WriteWhole(int fd, std::string_view content) {
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Clears the way for a new temporary file: a stale one of any kind goes (a
// link itself, never what it points to; a folder with what it holds).
void RemoveStale(const fs::path& temporary) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(temporary, ec);
  if (ec || !fs::exists(status)) return;
  if (fs::is_directory(status))
    fs::remove_all(temporary, ec);
  else
    fs::remove(temporary, ec);
  if (ec)
    Log::Warning("A stale " + temporary.string() + " could not be removed: " + ec.message());
  else
    Log::Info("Removed a stale " + temporary.string());
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path, std::size_t maxBytes,
                                       std::string* error, Links links) {
  struct stat info {};
  const int fd = OpenRegular(path, O_RDONLY, links, error, &info);
  if (fd < 0) return std::nullopt;
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
    return Refuse(error, "it is larger than " + SizeText(maxBytes), fd);
  std::string content(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t length = 0;
  char spare = 0;  // the file may have grown since fstat: one byte more tells
  while (true) {
    char* into = length < content.size() ? content.data() + length : &spare;
    const std::size_t room = length < content.size() ? content.size() - length : 1;
    const ssize_t n = ::read(fd, into, room);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refuse(error, std::strerror(errno), fd);
    if (n == 0) break;
    if (into == &spare) return Refuse(error, "it grew while it was read", fd);
    length += static_cast<std::size_t>(n);
  }
  ::close(fd);
  content.resize(length);
  return content;
}

std::shared_ptr<std::FILE> Files::OpenForReading(const fs::path& path, std::string* error,
                                                 Links links) {
  const int fd = OpenRegular(path, O_RDONLY, links, error);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    Refuse(error, std::strerror(errno), fd);
    return nullptr;
  }
  return std::shared_ptr<std::FILE>(file, [](std::FILE* f) { std::fclose(f); });
}

bool Files::AppendLine(const fs::path& path, std::string_view line, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // Read and write: the last byte is read back to see whether a line was torn.
  const int fd = OpenRegular(path, O_RDWR | O_APPEND | O_CREAT, Links::Refuse, error);
  if (fd < 0) return false;
  struct stat info {};
  char last = '\n';
  if (::fstat(fd, &info) == 0 && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) != 1)
    last = '\n';
  std::string text;
  text.reserve(line.size() + 2);
  if (last != '\n') text += '\n';
  text.append(line);
  text += '\n';
  int reason = WriteWhole(fd, text) ? 0 : errno;
  if (::close(fd) != 0 && reason == 0) reason = errno;
  if (reason != 0) Refuse(error, std::strerror(reason));
  return reason == 0;
}

std::optional<fs::path> Files::WriteTemporary(const fs::path& path, std::string_view content) {
  return WriteTemporaryParts(path, {content});
}

namespace {

fs::path TemporaryOf(const fs::path& path) {
  fs::path temporary = path;
  temporary += ".tmp";
  return temporary;
}

// The temporary of `path` created afresh (O_EXCL: never a file or a link
// that was already there), with its folder; -1 (and a Warning) on failure.
int CreateTemporary(const fs::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  const fs::path temporary = TemporaryOf(path);
  RemoveStale(temporary);
  std::string error;
  const int fd = OpenRegular(temporary, O_WRONLY | O_CREAT | O_EXCL, Files::Links::Refuse, &error);
  if (fd < 0) Log::Warning("Could not write " + temporary.string() + ": " + error);
  return fd;
}

}  // namespace

std::optional<fs::path> Files::WriteTemporaryParts(const fs::path& path,
                                                   const std::vector<std::string_view>& parts) {
  std::error_code ec;
  const fs::path temporary = TemporaryOf(path);
  const int fd = CreateTemporary(path);
  if (fd < 0) return std::nullopt;
  int reason = 0;
  for (std::size_t part = 0; reason == 0 && part < parts.size(); ++part)
    if (!WriteWhole(fd, parts[part])) reason = errno;
  if (reason == 0 && ::fsync(fd) != 0) reason = errno;
  if (::close(fd) != 0 && reason == 0) reason = errno;
  if (reason != 0) {
    Log::Warning("Could not write " + temporary.string() + ": " + std::strerror(reason));
    fs::remove(temporary, ec);
    return std::nullopt;
  }
  return temporary;
}

bool Files::Commit(const fs::path& temporary, const fs::path& path) {
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    Log::Warning("Could not replace " + path.string() + ": " + ec.message());
    fs::remove(temporary, ec);
    return false;
  }
#ifdef __EMSCRIPTEN__
  // In a browser the folder lives in memory until it is written back.
  WebStorage::Flush();
#endif
  return true;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view content) {
  return WriteAtomicParts(path, {content});
}

std::shared_ptr<std::FILE> Files::StartParts(const fs::path& path, std::uintmax_t size) {
  const int fd = CreateTemporary(path);
  if (fd < 0) return nullptr;
  std::FILE* file = ::ftruncate(fd, off_t(size)) == 0 ? ::fdopen(fd, "wb") : nullptr;
  if (!file) {
    Log::Warning("Could not write " + TemporaryOf(path).string() + ": " + std::strerror(errno));
    ::close(fd);
    std::error_code ec;
    fs::remove(TemporaryOf(path), ec);
    return nullptr;
  }
  return std::shared_ptr<std::FILE>(file, [](std::FILE* f) { std::fclose(f); });
}

bool Files::CommitParts(std::shared_ptr<std::FILE> file, const fs::path& path) {
  // The parts are on the disk before the temporary takes the file's place;
  // closing after that cannot lose them.
  const bool written = !std::ferror(file.get()) && std::fflush(file.get()) == 0 &&
                       ::fsync(::fileno(file.get())) == 0;
  const int reason = written ? 0 : errno;
  file.reset();
  if (!written) {
    Log::Warning("Could not write " + TemporaryOf(path).string() + ": " + std::strerror(reason));
    std::error_code ec;
    fs::remove(TemporaryOf(path), ec);
    return false;
  }
  return Commit(TemporaryOf(path), path);
}

bool Files::WriteAtomicParts(const fs::path& path, const std::vector<std::string_view>& parts) {
  const auto temporary = WriteTemporaryParts(path, parts);
  return temporary && Commit(*temporary, path);
}

}  // namespace quobble
