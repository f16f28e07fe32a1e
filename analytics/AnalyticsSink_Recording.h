#pragma once
// An analytics sink that keeps every event in memory, for tests and tools.

#include <vector>

#include "analytics/AnalyticsSink.h"

namespace quobble {

class AnalyticsSink_Recording : public AnalyticsSink {
 public:
  void Send(const AnalyticsEvent& event) override { events.push_back(event); }

  std::vector<AnalyticsEvent> events;  // in the order they were sent
};

}  // namespace quobble
