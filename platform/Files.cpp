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

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path, std::size_t maxBytes,
                                       std::string* error) {
  // Non-blocking, so that opening a FIFO returns at once; it is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Refuse(error, errno == ENOENT ? "it does not exist" : std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Refuse(error, std::strerror(errno), fd);
  if (!S_ISREG(info.st_mode)) return Refuse(error, "it is not a regular file", fd);
  const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return Refuse(error, tooLarge, fd);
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

std::optional<fs::path> Files::WriteTemporary(const fs::path& path, std::string_view content) {
  return WriteTemporaryParts(path, {content});
}

std::optional<fs::path> Files::WriteTemporaryParts(const fs::path& path,
                                                   const std::vector<std::string_view>& parts) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temporary = path;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Warning("Could not write " + temporary.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  bool ok = true;
  for (std::size_t part = 0; ok && part < parts.size(); ++part) {
    const std::string_view content = parts[part];
    std::size_t written = 0;
    while (written < content.size()) {
      const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = false;
        break;
      }
      written += static_cast<std::size_t>(n);
    }
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    Log::Warning("Could not write " + temporary.string() + ": " + std::strerror(errno));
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

bool Files::WriteAtomicParts(const fs::path& path, const std::vector<std::string_view>& parts) {
  const auto temporary = WriteTemporaryParts(path, parts);
  return temporary && Commit(*temporary, path);
}

}  // namespace quobble
