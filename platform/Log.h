#pragma once
// The application log: one place every message goes through. Hooks see each
// message (the debug overlay and the test fixtures capture it); the default
// sink writes to stderr and can be muted.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quobble {

enum class LogType { Log, Warning, Error, Exception };

const char* LogTypeName(LogType type);

class Log {
 public:
  using Hook = std::function<void(LogType, const std::string&)>;

  static void Write(LogType type, std::string_view message);
  static void Info(std::string_view message) { Write(LogType::Log, message); }
  static void Warning(std::string_view message) { Write(LogType::Warning, message); }
  static void Error(std::string_view message) { Write(LogType::Error, message); }
  static void Exception(std::string_view message) { Write(LogType::Exception, message); }

  // The last messages written are kept, so that a hook added late (the debug
  // overlay, once the scene has come alive) may see the start-up's too.
  static constexpr std::size_t kRecentMessages = 20;

  // Returns a token for RemoveHook.
  static int AddHook(Hook hook);
  // Calls `hook` with each of the last kRecentMessages messages, oldest first.
  static void ReplayRecent(const Hook& hook);
  static void RemoveHook(int token);

  // Whether messages are also printed to stderr (on by default).
  static void SetEcho(bool echo);
  // Messages of each type written since start-up.
  static std::size_t Count(LogType type);
};

// Collects every message written while it lives; tests assert on it.
class LogCapture {
 public:
  struct Entry {
    LogType type;
    std::string message;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& Entries() const { return entries; }
  std::size_t CountOf(LogType type) const;
  bool Contains(std::string_view fragment) const;
  void Clear() { entries.clear(); }

 private:
  std::vector<Entry> entries;
  int token = -1;
};

}  // namespace quobble
