#pragma once
// An analytics sink that keeps every event in memory, for tests and tools.

#include <memory>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsSink.h"
#include "platform/Scene.h"

namespace quobble {

class AnalyticsSink_Recording : public AnalyticsSink {
 public:
  void Send(const AnalyticsEvent& event) override { events.push_back(event); }

  // Adds an analytics manager that records into a new sink of this kind; the
  // manager owns the sink, the caller reads it.
  static AnalyticsSink_Recording* Install(Scene& scene) {
    SceneObject& object = scene.CreateObject("AnalyticsManager");
    object.SetActive(false);
    auto recorder = std::make_unique<AnalyticsSink_Recording>();
    AnalyticsSink_Recording* events = recorder.get();
    object.AddComponent<AnalyticsManager>()->sink = std::move(recorder);
    object.SetActive(true);
    return events;
  }

  std::vector<AnalyticsEvent> events;  // in the order they were sent
};

}  // namespace quobble
