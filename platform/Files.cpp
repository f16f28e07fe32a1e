#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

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

std::optional<std::string> Files::Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

std::optional<fs::path> Files::WriteTemporary(const fs::path& path, std::string_view content) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temporary = path;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Warning("Could not write " + temporary.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  std::size_t written = 0;
  bool ok = true;
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    written += static_cast<std::size_t>(n);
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
  const auto temporary = WriteTemporary(path, content);
  return temporary && Commit(*temporary, path);
}

}  // namespace quobble
