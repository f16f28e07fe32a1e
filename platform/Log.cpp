#include "platform/Log.h"

#include <array>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <utility>

namespace quobble {
namespace {

struct LogState {
  struct HookEntry {
    int token;
    Log::Hook hook;
    bool live = true;  // false once removed; dropped when no message is being written
  };
  std::vector<HookEntry> hooks;
  std::vector<HookEntry> pending;  // added while a message was being written
  int writing = 0;                 // depth of nested writes in progress (a hook may log)
  int nextToken = 1;
  bool echo = true;
  std::array<std::size_t, 4> counts{};
  std::deque<std::pair<LogType, std::string>> recent;  // at most Log::kRecentMessages
};

// The process's one log. Nothing logs during static initialisation.
LogState logState;

LogState& State() { return logState; }

// Drops removed hooks and appends the ones added meanwhile, once no write walks
// the list: a hook that removes or adds a hook never makes another miss a message.
void Compact(LogState& state) {
  if (state.writing > 0) return;
  std::erase_if(state.hooks, [](const LogState::HookEntry& e) { return !e.live; });
  for (LogState::HookEntry& e : state.pending)
    if (e.live) state.hooks.push_back(std::move(e));
  state.pending.clear();
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Log::Write(LogType type, std::string_view message) {
  LogState& state = State();
  state.counts[static_cast<std::size_t>(type)]++;
  const std::string text(message);
  state.recent.emplace_back(type, text);
  if (state.recent.size() > kRecentMessages) state.recent.pop_front();
  if (state.echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
  ++state.writing;
  for (LogState::HookEntry& entry : state.hooks)
    if (entry.live) entry.hook(type, text);
  --state.writing;
  Compact(state);
}

int Log::AddHook(Hook hook) {
  LogState& state = State();
  const int token = state.nextToken++;
  (state.writing > 0 ? state.pending : state.hooks).push_back({token, std::move(hook)});
  return token;
}

void Log::ReplayRecent(const Hook& hook) {
  // A copy: the hook may log.
  const std::deque<std::pair<LogType, std::string>> recent = State().recent;
  for (const auto& [type, text] : recent) hook(type, text);
}

void Log::RemoveHook(int token) {
  LogState& state = State();
  for (std::vector<LogState::HookEntry>* list : {&state.hooks, &state.pending})
    for (LogState::HookEntry& e : *list)
      if (e.token == token) e.live = false;
  Compact(state);
}

void Log::SetEcho(bool echo) { State().echo = echo; }

std::size_t Log::Count(LogType type) { return State().counts[static_cast<std::size_t>(type)]; }

LogCapture::LogCapture()
    : token(Log::AddHook([this](LogType type, const std::string& m) {
        entries.push_back({type, m});
      })) {}

LogCapture::~LogCapture() { Log::RemoveHook(token); }

std::size_t LogCapture::CountOf(LogType type) const {
  std::size_t n = 0;
  for (const Entry& e : entries) n += e.type == type ? 1 : 0;
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const Entry& e : entries)
    if (e.message.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace quobble
