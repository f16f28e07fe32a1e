#pragma once
// The default analytics sink: appends one JSON object per event, one line
// each, to a file, {"event": name, "params": {key: value, ...}} with the
// parameters in the order they were added. Texts go through the JSON writer,
// so names and IDs cannot break a line or its neighbours. The file is never
// followed through a link nor opened when it is not a regular file, and a
// line torn by an earlier failure is ended before the next event.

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
  // warning in the log (one for a run of failures), never the game.
  void Send(const AnalyticsEvent& event) override;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  bool failing = false;  // the last event could not be written (and said so)
};

}  // namespace quobble
