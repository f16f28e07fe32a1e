#pragma once
// Multicast event: handlers are called in the order they subscribed.
//
// Changing the handler list while the event is being raised is safe:
// - a handler subscribed during a raise is first called by the next raise
//   (it waits apart, so the list being walked never moves);
// - a handler unsubscribed during a raise is not called later in that raise.
// Removed entries are compacted after the outermost raise, so raising an event
// never allocates.

#include <cstdint>
#include <cstring>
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
    Add({token, owner, std::move(handler)});
    return token;
  }

  // A member handler is kept without a std::function, so subscribing one (as
  // pooled objects do each time they are enabled) does not allocate.
  template <typename T>
  EventToken Subscribe(T* object, void (T::*method)(Args...)) {
    using Method = void (T::*)(Args...);
    static_assert(sizeof(Method) <= kMethodBytes, "member function pointer too large");
    Entry e{nextToken++, object, {}};
    e.target = object;
    std::memcpy(e.method, &method, sizeof(Method));
    e.thunk = [](void* target, const unsigned char* bytes, Args... args) {
      Method m;
      std::memcpy(&m, bytes, sizeof(Method));
      (static_cast<T*>(target)->*m)(args...);
    };
    const EventToken token = e.token;
    Add(std::move(e));
    return token;
  }

  void Unsubscribe(EventToken token) {
    for (std::vector<Entry>* list : {&entries, &pending})
      for (Entry& e : *list)
        if (e.token == token) e.live = false;
    Compact();
  }

  // Removes every handler subscribed with this owner.
  void Unsubscribe(const void* owner) {
    for (std::vector<Entry>* list : {&entries, &pending})
      for (Entry& e : *list)
        if (e.owner == owner) e.live = false;
    Compact();
  }

  void Raise(Args... args) {
    ++raising;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry& e = entries[i];
      if (!e.live) continue;
      if (e.thunk) {
        e.thunk(e.target, e.method, args...);
      } else {
        e.handler(args...);
      }
    }
    --raising;
    Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const std::vector<Entry>* list : {&entries, &pending})
      for (const Entry& e : *list) n += e.live ? 1 : 0;
    return n;
  }

  void Clear() {
    for (std::vector<Entry>* list : {&entries, &pending})
      for (Entry& e : *list) e.live = false;
    Compact();
  }

 private:
  static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);  // a member function pointer

  struct Entry {
    EventToken token;
    const void* owner;
    Handler handler;  // a plain handler, or empty for a member one
    bool live = true;
    void* target = nullptr;  // a member handler's object
    void (*thunk)(void*, const unsigned char*, Args...) = nullptr;
    alignas(void*) unsigned char method[kMethodBytes] = {};
  };

  // During a raise new handlers wait in `pending`, so the list being walked
  // never moves under a running handler.
  void Add(Entry e) {
    if (raising > 0) {
      pending.push_back(std::move(e));
    } else {
      entries.push_back(std::move(e));
    }
  }

  void Compact() {
    if (raising > 0) return;
    std::erase_if(entries, [](const Entry& e) { return !e.live; });
    for (Entry& e : pending)
      if (e.live) entries.push_back(std::move(e));
    pending.clear();
  }

  std::vector<Entry> entries;
  std::vector<Entry> pending;  // subscribed during a raise
  EventToken nextToken = 1;
  int raising = 0;  // depth of nested raises in progress
};

}  // namespace quobble
