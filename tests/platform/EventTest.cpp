/*
 * Changes an event's handlers while it is being raised, and removes handlers by owner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Event.h"

namespace quobble {
namespace {

TEST(Event, CallsInSubscriptionOrderAndSurvivesChangesDuringARaise) {
  Event<int> event;
  std::vector<int> calls;
  // Captured by reference, since the token exists only after the later Subscribe call.
  EventToken second = 0;
  event.Subscribe([&](int v) {
    calls.push_back(1 * 100 + v);
    event.Unsubscribe(second);                                  // later handler: not called now
    event.Subscribe([&](int w) { calls.push_back(400 + w); });  // new handler: next raise
  });
  second = event.Subscribe([&](int v) { calls.push_back(200 + v); });
  EventToken self = 0;
  self = event.Subscribe([&](int v) {
    calls.push_back(300 + v);
    event.Unsubscribe(self);  // removing itself mid-call
  });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<int>{101, 301}));
  calls.clear();
  event.Raise(2);
  // The handler added during the first raise now runs. The first handler adds another one in this
  // raise too, but that one has to wait, so 402 appears once.
  EXPECT_EQ(calls, (std::vector<int>{102, 402}));
}

TEST(Event, UnsubscribeByOwnerRemovesAllItsHandlers) {
  struct Listener {
    int hits = 0;
    void Hit(int) { ++hits; }
  } a, b;
  Event<int> event;
  event.Subscribe(&a, &Listener::Hit);
  event.Subscribe(&b, &Listener::Hit);
  event.Subscribe(&a, &Listener::Hit);
  // Matches the owner's address, so both handlers of a go in one call.
  event.Unsubscribe(static_cast<const void*>(&a));
  event.Raise(0);
  EXPECT_EQ(a.hits, 0);
  EXPECT_EQ(b.hits, 1);
  EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace quobble
