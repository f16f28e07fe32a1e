#pragma once
// Multicast event: handlers are called in the order they subscribed.
//
// Changing the handler list while the event is being raised is safe:
// - a handler subscribed during a raise is first called by the next raise;
// - a handler unsubscribed during a raise is not called later in that raise.
// Removed entries are compacted after the outermost raise, so raising an event
// never allocates.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace quobble {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // `owner` lets a subscriber remove all its handlers at once (Unsubscribe(owner)).
  EventToken Subscribe(Handler handler, const void* owner = nullptr) {
    const EventToken token = nextToken++;
    entries.push_back({token, owner, std::move(handler)});
    return token;
  }

  template <typename T>
  EventToken Subscribe(T* object, void (T::*method)(Args...)) {
    return Subscribe([object, method](Args... args) { (object->*method)(args...); }, object);
  }

  void Unsubscribe(EventToken token) {
    for (Entry& e : entries)
      if (e.token == token) e.live = false;
    Compact();
  }

  // Removes every handler subscribed with this owner.
  void Unsubscribe(const void* owner) {
    for (Entry& e : entries)
      if (e.owner == owner) e.live = false;
    Compact();
  }

  void Raise(Args... args) {
    ++raising;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries[i].live) entries[i].handler(args...);
    }
    --raising;
    Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const Entry& e : entries) n += e.live ? 1 : 0;
    return n;
  }

  void Clear() {
    for (Entry& e : entries) e.live = false;
    Compact();
  }

 private:
  struct Entry {
    EventToken token;
    const void* owner;
    Handler handler;
    bool live = true;
  };

  void Compact() {
    if (raising == 0) std::erase_if(entries, [](const Entry& e) { return !e.live; });
  }

  std::vector<Entry> entries;
  EventToken nextToken = 1;
  int raising = 0;  // depth of nested raises in progress
};

}  // namespace quobble
