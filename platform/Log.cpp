#include "platform/Log.h"

#include <array>
#include <cstdio>

namespace quobble {
namespace {

struct LogState {
  struct HookEntry {
    int token;
    Log::Hook hook;
  };
  std::vector<HookEntry> hooks;
  int nextToken = 1;
  bool echo = true;
  std::array<std::size_t, 4> counts{};
};

// The process's one log. Nothing logs during static initialisation.
LogState logState;

LogState& State() { return logState; }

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
  if (state.echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
  // Hooks may remove themselves while being called: walk a copy of the tokens.
  const std::size_t count = state.hooks.size();
  for (std::size_t i = 0; i < count && i < state.hooks.size(); ++i) {
    Hook hook = state.hooks[i].hook;
    hook(type, text);
  }
}

int Log::AddHook(Hook hook) {
  LogState& state = State();
  const int token = state.nextToken++;
  state.hooks.push_back({token, std::move(hook)});
  return token;
}

void Log::RemoveHook(int token) {
  std::erase_if(State().hooks, [token](const LogState::HookEntry& e) { return e.token == token; });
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
