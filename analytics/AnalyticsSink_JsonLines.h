#pragma once
// The default analytics sink: appends one JSON object per event, one line
// each, to a file, {"event": name, "params": {key: value, ...}} with the
// parameters in the order they were added. Texts go through the JSON writer,
// so names and IDs cannot break a line or its neighbours.

#include <filesystem>
#include <string>

#include "analytics/AnalyticsSink.h"

namespace quobble {

class AnalyticsSink_JsonLines : public AnalyticsSink {
 public:
  explicit AnalyticsSink_JsonLines(std::filesystem::path file) : path(std::move(file)) {}

  // The event as one line of JSON, without the line break.
  static std::string ToJsonLine(const AnalyticsEvent& event);

  // Appends the line; a file that cannot be written costs the event and a
  // warning in the log, never the game.
  void Send(const AnalyticsEvent& event) override;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace quobble
