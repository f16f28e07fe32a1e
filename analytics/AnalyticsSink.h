#pragma once
// Where analytics events go. Delivery is the sink's concern: the game sends
// each event once and neither checks nor repeats it.

#include "analytics/AnalyticsEvent.h"

namespace quobble {

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Send(const AnalyticsEvent& event) = 0;
};

}  // namespace quobble
